#pragma once
// Problema 6, "F2 | | Cmax": taller de flujo de dos máquinas resuelto con la
// regla de Johnson. La primera columna del fichero de datos da los tiempos de
// la máquina 1 y la segunda (las fechas límite) los de la máquina 2.

#include "ui/problemas/ventana_problema.h"

class QLineEdit;
class QPushButton;

namespace cronavel {

class Form6 : public VentanaProblema {
    Q_OBJECT
public:
    explicit Form6(Programa& programa);

public Q_SLOTS:
    void CmdResolver_Click();
    void Cmd1_Click();
    void Cmd2_Click();
    void CmdGrafico_Click();

private:
    void crearControles();

    QLineEdit* Text1;
};

}  // namespace cronavel
