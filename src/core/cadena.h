#pragma once
// Una cadena del problema 2: trabajos que se procesan seguidos, en el orden
// en que el usuario los escribió.

#include "core/numeros.h"

namespace cronavel {

// Mayor número de cadenas de un problema: con más, el alto de su ventana en
// twips ya no cabe en 16 bits.
inline constexpr int kMaxCadenas = 78;

struct Cadena {
    Entero procesoTotal = 0;  // suma de los tiempos de proceso de sus trabajos
    Entero longitud = 0;      // número de trabajos
    Entero numero = 0;        // número de la cadena (el de su caja)

    friend bool operator==(const Cadena&, const Cadena&) = default;
};

}  // namespace cronavel
