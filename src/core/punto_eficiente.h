#pragma once
// Los puntos eficientes del problema 5: los dos criterios de cada
// planificación hallada y lo necesario para volver a construirla.
//
// Las planificaciones no se guardan: con miles de trabajos y miles de puntos
// ocuparían cientos de megabytes. La construcción que las halla depende solo
// de los trabajos y de la cota de retraso, así que la lista guarda los
// trabajos una vez y la cota de cada punto, y la planificación del punto k se
// rehace cuando se pide (PlanificacionDelPunto y PlanificacionesEficientes,
// solvers/puntos_eficientes.h), idéntica a la hallada.

#include <cstddef>
#include <vector>

#include "core/numeros.h"
#include "core/trabajo.h"

namespace cronavel {

struct PuntoEficiente {
    Entero tmax = 0;   // retraso máximo
    float fmedio = 0;  // tiempo medio de flujo
    int cota = 0;      // la cota de retraso con que se construyó su planificación

    friend bool operator==(const PuntoEficiente&, const PuntoEficiente&) = default;
};

struct PuntosEficientes {
    // Los trabajos con que se hallaron, el trabajo k + 1 en la posición k.
    std::vector<TrabajoUnaMaquina> trabajos;
    // En el orden en que se hallaron, con Tmax estrictamente decreciente.
    std::vector<PuntoEficiente> puntos;

    bool empty() const { return puntos.empty(); }
    std::size_t size() const { return puntos.size(); }
    const PuntoEficiente& operator[](std::size_t k) const { return puntos.at(k); }
    void clear() {
        trabajos.clear();
        puntos.clear();
    }

    friend bool operator==(const PuntosEficientes&, const PuntosEficientes&) = default;
};

}  // namespace cronavel
