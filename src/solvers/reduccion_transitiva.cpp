/*
 * Computes the transitive reduction of a MatrizArcos. A Kahn topological order both detects cycles
 * and fixes the visiting order. Nodes are then processed from last to first, so each successor's
 * descendant row is complete before any predecessor reads it.
 */
#include "solvers/reduccion_transitiva.h"

#include <algorithm>
#include <vector>

namespace cronavel {

namespace {

// Orden topológico (Kahn), o vacío si hay un ciclo: los nodos de un ciclo
// nunca se quedan sin antecesores pendientes.
std::vector<int> OrdenTopologico(const MatrizArcos& g) {
    const int n = g.nodos();
    // Nodes are numbered from 1 to n, so the vectors have n + 1 slots and slot 0 is unused.
    const int fin = n + 1;
    std::vector<int> entrantes(static_cast<std::size_t>(fin), 0);
    for (int a = 1; a <= n; ++a) {
        const auto fila = g.fila(a);
        for (int b = siguienteBit(fila, 1, fin); b < fin; b = siguienteBit(fila, b + 1, fin))
            ++entrantes[static_cast<std::size_t>(b)];
    }
    std::vector<int> orden;
    orden.reserve(static_cast<std::size_t>(n));
    for (int v = 1; v <= n; ++v)
        if (entrantes[static_cast<std::size_t>(v)] == 0) orden.push_back(v);
    // orden grows while it is scanned and serves as the queue.
    for (std::size_t i = 0; i < orden.size(); ++i) {
        const auto fila = g.fila(orden[i]);
        for (int b = siguienteBit(fila, 1, fin); b < fin; b = siguienteBit(fila, b + 1, fin))
            if (--entrantes[static_cast<std::size_t>(b)] == 0) orden.push_back(b);
    }
    // A self-loop or a cycle keeps its nodes' counts above zero, so fewer than n nodes are output.
    if (orden.size() != static_cast<std::size_t>(n)) orden.clear();
    return orden;
}

}  // namespace

Resultado<MatrizArcos> ReduccionTransitiva(const MatrizArcos& grafo) {
    const int n = grafo.nodos();
    const int fin = n + 1;
    const std::vector<int> orden = OrdenTopologico(grafo);
    if (orden.size() != static_cast<std::size_t>(n))
        return Rechazo{"El grafo tiene ciclos: no se pueden ocultar los arcos implícitos."};
    std::vector<int> posicion(static_cast<std::size_t>(fin), 0);
    for (std::size_t i = 0; i < orden.size(); ++i)
        posicion[static_cast<std::size_t>(orden[i])] = static_cast<int>(i);

    MatrizArcos reducido(n);
    MatrizArcos descendientes(n);
    std::vector<int> sucesores;
    for (auto v = orden.rbegin(); v != orden.rend(); ++v) {
        const auto fila = grafo.fila(*v);
        sucesores.clear();
        for (int b = siguienteBit(fila, 1, fin); b < fin; b = siguienteBit(fila, b + 1, fin))
            sucesores.push_back(b);
        // Sorting by topological position puts a successor that reaches another one ahead of it.
        std::sort(sucesores.begin(), sucesores.end(), [&](int x, int y) {
            return posicion[static_cast<std::size_t>(x)] < posicion[static_cast<std::size_t>(y)];
        });
        const auto alcanza = descendientes.fila(*v);
        for (const int w : sucesores) {
            // Already reachable through a kept successor, so the arc is implicit. Example: with
            // a->b, b->c and a->c, b is kept first and adds c, so a->c is dropped.
            if (bit(alcanza, w)) continue;
            reducido.fijar(*v, w, true);
            ponerBit(alcanza, w);
            const auto deW = descendientes.fila(w);
            // Merges w's descendants into v's row, which its predecessors read later.
            for (std::size_t i = 0; i < alcanza.size(); ++i) alcanza[i] |= deW[i];
        }
    }
    return reducido;
}

}  // namespace cronavel
