#pragma once
// El paso a paso de la enumeración de puntos eficientes (problema 5): un
// paso por punto hallado, con la cota usada y los dos valores del punto; el
// paso k es el punto k de la lista (desde 0). CalcularPuntosEficientes lo
// llena si se le pasa.
//
// Los pasos no copian las planificaciones: la del paso k se vuelve a
// construir cuando se pide su vista, con la cota anotada y la misma
// construcción con que la lista de puntos rehace las suyas
// (PlanificacionConCota), que da exactamente la del punto.

#include <vector>

#include "solvers/pasos.h"
#include "solvers/una_maquina.h"

namespace cronavel {

class PasosPuntos final : public Pasos {
public:
    struct Punto {
        int cota = 0;  // la cota D de retraso con que se construyó
        int tmax = 0;
        float fmedio = 0;
    };

    // Lo que anota CalcularPuntosEficientes.
    std::vector<TrabajoUnaMaquina> trabajos;  // el trabajo k + 1 en la posición k
    int sumaProcesos = 0;                     // P
    int menorLimite = 0;                      // la menor fecha límite si es negativa, si no 0
    int umbral = 0;                           // L0
    std::vector<Punto> puntos;
    // Cómo terminó: la cota que siguió al último punto, y si quedó por
    // debajo de L0 o, si no, no se pudo cumplir.
    int cotaFinal = 0;
    bool bajoUmbral = true;

    std::size_t cuantos() const override { return puntos.size(); }
    std::string linea(std::size_t k, char separadorDecimal) const override;
    std::string explicacion(std::size_t k, char separadorDecimal) const override;
    // Toda la planificación del punto k, sin barras destacadas, y el punto.
    VistaPaso vista(std::size_t k) const override;
};

}  // namespace cronavel
