/*
 * Implements the bit-row arc matrix. The constructor sizes one flat vector of nodos × palabras
 * words. Each node-indexed access goes through comprobar, and Traspuesta builds the reverse graph
 * by walking the set bits of each row.
 */
#include "core/matriz_arcos.h"

#include <stdexcept>
#include <string>

namespace cronavel {

namespace {

int comprobarNodos(int nodos) {
    if (nodos < 0) throw std::invalid_argument("número de nodos negativo");
    return nodos;
}

}  // namespace

// comprobarNodos runs first, so a negative count throws before any sizing. Members initialise in
// declaration order, so palabras_ is ready for bits_. With 100 nodes, each row takes 100/64 + 1 =
// 2 words, and the vector holds 200 zeroed words.
MatrizArcos::MatrizArcos(int nodos)
    : nodos_(comprobarNodos(nodos)),
      palabras_(palabrasPara(nodos)),
      bits_(static_cast<std::size_t>(nodos) * static_cast<std::size_t>(palabras_)) {}

void MatrizArcos::comprobar(int nodo) const {
    if (nodo < 1 || nodo > nodos_)
        throw std::out_of_range("nodo " + std::to_string(nodo) + " fuera de 1.." +
                                std::to_string(nodos_));
}

// Only b is checked here; fila checks a. An index outside 1..n throws std::out_of_range.
bool MatrizArcos::arco(int a, int b) const {
    comprobar(b);
    return bit(fila(a), b);
}

void MatrizArcos::fijar(int a, int b, bool hay) {
    comprobar(b);
    if (hay)
        ponerBit(fila(a), b);
    else
        quitarBit(fila(a), b);
}

// Counts every set bit across all rows at once, with no per-row indexing.
int MatrizArcos::numArcos() const {
    int n = 0;
    for (const Palabra w : bits_) n += std::popcount(w);
    return n;
}

std::span<const Palabra> MatrizArcos::fila(int a) const {
    comprobar(a);
    return std::span<const Palabra>(bits_).subspan(
        static_cast<std::size_t>(a - 1) * static_cast<std::size_t>(palabras_),
        static_cast<std::size_t>(palabras_));
}

std::span<Palabra> MatrizArcos::fila(int a) {
    comprobar(a);
    return std::span<Palabra>(bits_).subspan(
        static_cast<std::size_t>(a - 1) * static_cast<std::size_t>(palabras_),
        static_cast<std::size_t>(palabras_));
}

MatrizArcos Traspuesta(const MatrizArcos& g) {
    const int fin = g.nodos() + 1;
    MatrizArcos t(g.nodos());
    for (int a = 1; a < fin; ++a) {
        const auto fila = g.fila(a);
        // Starting at 1 skips the unused bit 0, and fin = n + 1 stops the scan after node n. Each
        // arc a→b sets bit a in row b of t.
        for (int b = siguienteBit(fila, 1, fin); b < fin; b = siguienteBit(fila, b + 1, fin))
            ponerBit(t.fila(b), a);
    }
    return t;
}

}  // namespace cronavel
