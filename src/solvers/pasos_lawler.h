#pragma once
// El paso a paso de la regla de Lawler (problema 1): un paso por trabajo
// programado, desde el final. ReglaLawler lo llena si se le pasa.
//
// Cada paso guarda el final T del tramo sin programar, el trabajo elegido y
// su coste (el menor). El conjunto de los elegibles (pendientes sin
// sucesores pendientes) no se copia entero en cada paso, que con un grafo
// sin arcos serían N² números: se guarda como lo hace crecer el resolutor,
// los iniciales y, tras cada paso, los que acaba de liberar. Los costes de
// los elegibles son los de Coste en el T del paso, la función que la regla
// comparó.

#include <vector>

#include "solvers/lawler.h"
#include "solvers/pasos.h"

namespace cronavel {

class PasosLawler final : public Pasos {
public:
    struct Decision {
        long long T = 0;            // final del tramo sin programar
        int elegido = 0;            // número del trabajo que termina en T
        long long coste = 0;        // su coste en T, el menor entre los elegibles
        std::size_t elegibles = 0;  // cuántos había
        std::size_t liberados = 0;  // los liberados hasta este paso: liberados[0..este)
    };

    // Lo que anota ReglaLawler.
    std::vector<TiemposUnaMaquina> trabajos;  // el trabajo k + 1 en la posición k
    FuncionCoste tipo = FuncionCoste::Tmax;
    std::vector<int> iniciales;  // elegibles antes del primer paso
    std::vector<int> liberados;  // los que pasan a ser elegibles, en el orden en que lo hacen
    std::vector<Decision> decisiones;

    // Los elegibles en el paso k, por número.
    std::vector<int> Elegibles(std::size_t k) const;

    std::size_t cuantos() const override { return decisiones.size(); }
    std::string linea(std::size_t k, char separadorDecimal) const override;
    std::string explicacion(std::size_t k, char separadorDecimal) const override;
    VistaPaso vista(std::size_t k) const override;
};

}  // namespace cronavel
