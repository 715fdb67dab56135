/*
 * Loads a new problem into p. It moves in the main table, replaces the second and third tables
 * only when they are given, sets HayDatos only when asked (never clearing it), and always resets
 * Rutas.
 */
#include "core/problema.h"

#include <cassert>

namespace cronavel {

void CargarProblema(Problema& p, ProblemaNuevo nuevo) {
    assert(nuevo.trabajos.filas() <= kEnteroMax);
    p.Trabajos = std::move(nuevo.trabajos);
    if (nuevo.trabajos2) p.Trabajos2 = std::move(*nuevo.trabajos2);
    if (nuevo.trabajos3) p.Trabajos3 = std::move(*nuevo.trabajos3);
    if (nuevo.fijaHayDatos) p.HayDatos = true;
    p.Rutas.reset();
}

}  // namespace cronavel
