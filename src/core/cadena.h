#pragma once
// Una cadena del problema 2: trabajos que se procesan seguidos, en el orden
// en que el usuario los escribió.

#include "core/numeros.h"

namespace cronavel {

struct Cadena {
    Entero procesoTotal = 0;  // suma de los tiempos de proceso de sus trabajos
    Entero longitud = 0;      // número de trabajos
    Entero numero = 0;        // número de la cadena (el de su caja)

    friend bool operator==(const Cadena&, const Cadena&) = default;
};

}  // namespace cronavel
