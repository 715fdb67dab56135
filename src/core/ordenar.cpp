/*
 * Sorts rows 1..NumTrabajos of a job table through one template that takes a key function. The row
 * count comes from the Problema, not from the table, so rows past it are never touched.
 * Restablecer clears the times and then restores number order.
 */
#include "core/ordenar.h"

#include <algorithm>
#include <stdexcept>

namespace cronavel {

namespace {

template <typename Clave>
void ordenar(const Problema& p, TablaTrabajos& tabla, Clave clave) {
    const int n = p.NumTrabajos();
    // Fewer than two jobs return before the size check, so even an empty table passes.
    if (n < 2) return;
    if (n > tabla.filas()) throw std::out_of_range("la tabla tiene menos filas que trabajos");
    Trabajo* primero = tabla.desde1();
    // Sorts the n rows as one contiguous range starting at row 1, comparing keys with <.
    // stable_sort keeps rows with equal keys in their current order.
    std::stable_sort(primero, primero + n,
                     [&](const Trabajo& a, const Trabajo& b) { return clave(a) < clave(b); });
}

}  // namespace

void OrdenarPorNumero(const Problema& p, TablaTrabajos& tabla) {
    ordenar(p, tabla, [](const Trabajo& t) { return t.numero; });
}

void OrdenarPorFin(const Problema& p, TablaTrabajos& tabla) {
    ordenar(p, tabla, [](const Trabajo& t) { return t.fin; });
}

void OrdenarPorLimite(Problema& p) {
    ordenar(p, p.Trabajos, [](const Trabajo& t) { return t.limite; });
}

void Restablecer(const Problema& p, TablaTrabajos& tabla) {
    for (int i = 1; i <= p.NumTrabajos(); ++i) {
        tabla[i].inicio = 0;
        tabla[i].fin = 0;
    }
    OrdenarPorNumero(p, tabla);
}

}  // namespace cronavel
