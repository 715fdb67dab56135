#pragma once
// Problema 6, "F2 | | Cmax": taller de flujo de dos máquinas resuelto con la
// regla de Johnson. La primera columna del fichero de datos da los tiempos de
// la máquina 1 y la segunda (las fechas límite) los de la máquina 2.
//
// Es el modelo de las ventanas de problema: "&Resolver" comprueba los datos y
// llama al resolutor de src/solvers, que rechaza la instancia sin tocar nada o
// deja las tablas resueltas; después se habilitan los botones de resultados:
// una tabla por máquina en la ventana de datos y el diagrama de Gantt.

#include "ui/ventana_problema.h"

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

protected:
    void problemaCambiado() override;

private:
    void crearControles();

    QLineEdit* Text1;
    QPushButton* Cmd1;
    QPushButton* Cmd2;
    QPushButton* CmdGrafico;
};

}  // namespace cronavel
