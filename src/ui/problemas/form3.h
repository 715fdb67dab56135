#pragma once
// Problema 3, "1 | | F medio con Tmax = 0": menor tiempo medio de flujo sin
// trabajos retrasados. Muestra las cuatro medias de la planificación. Es la
// única ventana de problema que no responde a Esc.

#include "ui/problemas/ventana_problema.h"

class QComboBox;

namespace cronavel {

class Form3 : public VentanaProblema {
    Q_OBJECT
public:
    explicit Form3(Programa& programa);

public Q_SLOTS:
    void CmdResolver_Click();
    void CmdTexto_Click();
    void CmdGrafico_Click();

protected:
    void problemaCambiado() override;

private:
    void crearControles();

    QComboBox* Combo1;
    // F medio de la última solución, para el título del diagrama.
    QString fmedio_;
};

}  // namespace cronavel
