#pragma once
// La comprobación común de los problemas de una máquina: todo el programa
// cabe entre 0 y la suma de los tiempos de proceso, así que basta con que
// ninguno sea negativo y la suma quepa en 16 bits.

#include <vector>

#include "core/resultado.h"

namespace cronavel {

// Tiempos de proceso, el del trabajo k + 1 en la posición k. Rechaza uno
// negativo (nombra el trabajo) y una suma por encima de 32767; si valen,
// devuelve la suma. Un tiempo 0 es un trabajo válido.
Resultado<int> ComprobarProcesos(const std::vector<int>& procesos);

// Lo mismo sobre cualquier lista de trabajos con su campo `proceso`.
template <typename T>
Resultado<int> ComprobarProcesosDe(const std::vector<T>& trabajos) {
    std::vector<int> procesos;
    procesos.reserve(trabajos.size());
    for (const T& t : trabajos) procesos.push_back(t.proceso);
    return ComprobarProcesos(procesos);
}

}  // namespace cronavel
