#pragma once
// Un punto eficiente del problema 5: una planificación y sus dos criterios.

#include <string>

#include "core/numeros.h"

namespace cronavel {

struct PuntoEficiente {
    // Números de los trabajos en el orden en que se procesan, cada uno
    // seguido de un blanco (el texto acaba en blanco).
    std::string secuencia;
    Entero tmax = 0;   // retraso máximo
    float fmedio = 0;  // tiempo medio de flujo

    friend bool operator==(const PuntoEficiente&, const PuntoEficiente&) = default;
};

}  // namespace cronavel
