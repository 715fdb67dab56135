#pragma once
// El paso a paso del taller de flujo de tres máquinas (problema 7): la
// prueba de dominancia con los tres valores que compara, las sumas de cada
// trabajo y los pasos de Johnson sobre ellas, uno por trabajo colocado.
// MaquinaIntermediaDominada anota la prueba y ReglaJohnsonF3 lo demás.

#include <optional>
#include <vector>

#include "solvers/johnson_f3.h"
#include "solvers/pasos.h"
#include "solvers/pasos_dos_extremos.h"

namespace cronavel {

class PasosJohnsonF3 final : public Pasos {
public:
    // Los extremos que halló la prueba (números de trabajo desde 1; a igual
    // tiempo, el primero).
    struct Dominancia {
        int mayor2 = 0;
        int conMayor2 = 0;
        int menor1 = 0;
        int conMenor1 = 0;
        int menor3 = 0;
        int conMenor3 = 0;
        bool dominada = false;
    };

    std::optional<Dominancia> dominancia;   // de MaquinaIntermediaDominada
    std::vector<TiemposTres> tiempos;       // de ReglaJohnsonF3, como los demás
    std::vector<PasoJohnson> construccion;  // sobre los pares (p1 + p2, p2 + p3)
    ProgramaTaller programa;                // el programa resuelto

    // La prueba (si se anotó), las sumas (si hay construcción) y un paso
    // por trabajo colocado.
    std::size_t cuantos() const override;
    std::string linea(std::size_t k, char separadorDecimal) const override;
    std::string explicacion(std::size_t k, char separadorDecimal) const override;
    VistaPaso vista(std::size_t k) const override;

private:
    std::size_t previos() const;  // los pasos antes de la construcción
};

}  // namespace cronavel
