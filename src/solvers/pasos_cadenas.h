#pragma once
// El paso a paso de las cadenas (problema 2): un paso por cadena con su
// total, su longitud y su cociente; uno con el orden de las cadenas por
// cociente; y uno por cadena en ese orden, que coloca sus trabajos seguidos.
// ResolverCadenas lo llena si se le pasa.

#include <vector>

#include "core/cadena.h"
#include "core/leer_cadenas.h"
#include "solvers/pasos.h"
#include "solvers/taller.h"

namespace cronavel {

class PasosCadenas final : public Pasos {
public:
    // Lo que anota ResolverCadenas.
    std::vector<int> proceso;       // el del trabajo k en la posición k - 1
    CadenasEscritas cadenas;        // los trabajos de la cadena j, en cadenas[j - 1]
    std::vector<Cadena> porNumero;  // total y longitud de la cadena j, en j - 1
    std::vector<float> cocientes;   // el de la cadena j en j - 1, tal como se comparó
    std::vector<Cadena> orden;      // las cadenas en el orden en que se procesan
    std::vector<Tramo> tramos;      // el del trabajo k en la posición k - 1

    std::size_t cuantos() const override;
    std::string linea(std::size_t k, char separadorDecimal) const override;
    std::string explicacion(std::size_t k, char separadorDecimal) const override;
    VistaPaso vista(std::size_t k) const override;
};

}  // namespace cronavel
