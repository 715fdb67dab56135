#pragma once
// Problema 7, "F3 | | Cmax con máquina dominada": taller de flujo de tres
// máquinas resuelto con la regla de Johnson sobre sumas de tiempos cuando la
// máquina intermedia está dominada. Lee su propio fichero de tres columnas,
// que sustituye al problema cargado en todo el programa.

#include "ui/plataforma/plataforma.h"
#include "ui/problemas/ventana_problema.h"

class QLineEdit;

namespace cronavel {

class Form7 : public VentanaProblema {
    Q_OBJECT
public:
    explicit Form7(Programa& programa);

public Q_SLOTS:
    void CmdAbrir_Click();
    void CmdIntroducir_Click();
    void CmdResolver_Click();
    void Cmd1_Click();
    void Cmd2_Click();
    void Cmd3_Click();
    void CmdGrafico_Click();

protected:
    // Las tablas ya no son las del fichero leído en esta ventana.
    void problemaCambiado() override;

private:
    void crearControles();

    QLineEdit* Text1;
    DialogoFichero CommonDialog1;
    // Las tablas tienen el fichero de tres columnas leído en esta ventana.
    bool FicheroCargado = false;
};

}  // namespace cronavel
