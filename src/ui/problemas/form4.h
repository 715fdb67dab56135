#pragma once
// Problema 4, "1 | | F medio con Tmax <= Delta": menor tiempo medio de flujo
// con el retraso máximo acotado por el Delta que escribe el usuario, tantas
// veces como quiera.

#include "ui/problemas/ventana_problema.h"

class QLineEdit;

namespace cronavel {

class Form4 : public VentanaProblema {
    Q_OBJECT
public:
    explicit Form4(Programa& programa);

public Q_SLOTS:
    void CmdResolver_Click();
    void CmdTexto_Click();
    void CmdGrafico_Click();

protected:
    void alCancelar() override;
    void problemaCambiado() override;

private:
    void crearControles();

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    // La tabla B guarda las fechas límite que esta ventana debe devolver al
    // cancelar: solo tras resolver, y mientras no se cargue otro problema.
    bool limitesGuardados_ = false;
};

}  // namespace cronavel
