#pragma once
// El paso a paso de la construcción hacia atrás de Smith (problemas 3 y 4):
// un paso por trabajo colocado, desde el final. ConstruirHaciaAtras anota
// las decisiones y quien la llama dice de qué problema se trata.
//
// Como en la regla de Lawler, los permitidos de cada paso (pendientes cuya
// fecha tope no es anterior a T) no se copian enteros: los trabajos pasan a
// estar permitidos en el orden de `admision` (fecha tope decreciente, el de
// la cola de prioridad del resolutor), y cada paso guarda cuántos lo están
// ya; los permitidos son esos menos los colocados antes.

#include <vector>

#include "solvers/candidatos.h"
#include "solvers/pasos.h"

namespace cronavel {

class PasosHaciaAtras final : public Pasos {
public:
    struct Decision {
        int T = 0;                  // final del tramo sin colocar
        std::size_t elegido = 0;    // la posición del trabajo que termina en T
        std::size_t admitidos = 0;  // admision[0..admitidos) pueden terminar en T
    };

    // Lo que anota ConstruirHaciaAtras.
    std::vector<TrabajoUnaMaquina> trabajos;  // el trabajo k + 1 en la posición k
    int holgura = 0;                          // Delta; 0 en el problema 3
    std::vector<std::size_t> admision;
    std::vector<Decision> decisiones;
    // Lo que pone quien la llama: el desempate y si las fechas tope son la
    // fecha límite más Delta (problema 4) o la propia fecha límite (problema 3).
    Desempate desempate = Desempate::PorNumero;
    bool conDelta = false;

    // Los permitidos en el paso k, como posiciones crecientes.
    std::vector<std::size_t> Permitidos(std::size_t k) const;

    std::size_t cuantos() const override { return decisiones.size(); }
    std::string linea(std::size_t k, char separadorDecimal) const override;
    std::string explicacion(std::size_t k, char separadorDecimal) const override;
    VistaPaso vista(std::size_t k) const override;
};

}  // namespace cronavel
