#pragma once
// El paso a paso del taller de flujo de dos máquinas (problema 6): un paso
// por trabajo colocado, en el orden de la regla tal como se enseña
// (pasos_dos_extremos.h). ReglaJohnson lo llena si se le pasa.

#include <vector>

#include "solvers/johnson.h"
#include "solvers/pasos.h"
#include "solvers/pasos_dos_extremos.h"

namespace cronavel {

class PasosJohnson final : public Pasos {
public:
    // Lo que anota ReglaJohnson.
    std::vector<TiemposF2> tiempos;         // los del trabajo k + 1 en la posición k
    std::vector<PasoJohnson> construccion;  // sobre los pares (máquina 1, máquina 2)
    ProgramaTaller programa;                // el programa resuelto

    std::size_t cuantos() const override { return construccion.size(); }
    std::string linea(std::size_t k, char separadorDecimal) const override;
    std::string explicacion(std::size_t k, char separadorDecimal) const override;
    VistaPaso vista(std::size_t k) const override;
};

// Piezas que comparten los talleres de flujo (problemas 6 y 7), donde la
// posición k es el trabajo k + 1.

// Los trabajos colocados por los pasos 0..k de la construcción, con sus
// barras del programa resuelto en todas las máquinas; destacadas las del
// colocado en el paso k. Con k = -1, nada colocado todavía.
VistaPaso VistaTaller(const ProgramaTaller& programa, const std::vector<PasoJohnson>& construccion,
                      std::ptrdiff_t k);

// "Ocupa la máquina 1 de 54 a 66 y la máquina 2 de 66 a 69." para la
// posición k; y tras el último paso, la secuencia completa y su final.
std::string FraseTramos(const ProgramaTaller& programa, std::size_t posicion);
std::string FraseFinal(const ProgramaTaller& programa,
                       const std::vector<PasoJohnson>& construccion);

}  // namespace cronavel
