#pragma once
// Problema 8, "J2 | mj <= 2 | Cmax": taller de dos máquinas en que cada
// trabajo sigue una de cuatro trayectorias, resuelto con la regla de
// Jackson. Como en el problema 6, la primera columna del fichero de datos da
// los tiempos de la máquina 1 y la segunda los de la máquina 2; el usuario
// dice cuántos trabajos siguen cada trayectoria y después cuáles son.

#include <array>
#include <optional>
#include <vector>

#include "solvers/jackson.h"
#include "solvers/leer_rutas.h"
#include "ui/problemas/ventana_problema.h"

class QLineEdit;

namespace cronavel {

class Form8 : public VentanaProblema {
    Q_OBJECT
public:
    explicit Form8(Programa& programa);

public Q_SLOTS:
    void CmdResolver_Click();
    void Cmd1_Click();
    void Cmd2_Click();
    void CmdGrafico_Click();

private:
    void crearControles();
    // Los trabajos de cada trayectoria según las cajas Text1..Text4, o nada
    // si alguna no vale (ya avisado, con el foco en ella).
    std::optional<CuentasRutas> leerCuentas();
    // Pregunta los trabajos de cada trayectoria. Una respuesta que no vale se
    // avisa y su pregunta vuelve con ella escrita, para corregirla; las ya
    // aceptadas se quedan. Nada si se cancela (ya avisado).
    std::optional<RutasJ2> pedirTrabajos(const CuentasRutas& cuentas);

    std::array<QLineEdit*, 4> cuentas_{};
    QLineEdit* Text5;
    // Las máquinas por las que pasa cada trabajo en la última solución.
    std::vector<std::array<bool, 2>> visitas_;
};

}  // namespace cronavel
