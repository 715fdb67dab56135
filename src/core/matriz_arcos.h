#pragma once
// Matriz de arcos de un grafo dirigido de nodos 1..n, guardada por filas de
// bits: un grafo de n nodos ocupa unos n²/8 bytes, y los algoritmos recorren
// los sucesores de un nodo de 64 en 64. Todo acceso por nodo comprueba el
// índice, como las tablas de trabajos.

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace cronavel {

using Palabra = std::uint64_t;
inline constexpr int kBitsPalabra = 64;

// Palabras de una fila de bits 0..n (el bit 0 no se usa: el bit b es el nodo b).
constexpr int palabrasPara(int nodos) { return nodos / kBitsPalabra + 1; }

inline bool bit(std::span<const Palabra> fila, int b) {
    return (fila[static_cast<std::size_t>(b / kBitsPalabra)] >> (b % kBitsPalabra)) & 1U;
}
inline void ponerBit(std::span<Palabra> fila, int b) {
    fila[static_cast<std::size_t>(b / kBitsPalabra)] |= Palabra{1} << (b % kBitsPalabra);
}
inline void quitarBit(std::span<Palabra> fila, int b) {
    fila[static_cast<std::size_t>(b / kBitsPalabra)] &= ~(Palabra{1} << (b % kBitsPalabra));
}

// Primer bit b >= desde con la palabra de `a` Y la de `b` a uno, o `fin` si
// no hay ninguno antes de `fin`.
inline int siguienteComun(std::span<const Palabra> a, std::span<const Palabra> b, int desde,
                          int fin) {
    if (desde >= fin) return fin;
    std::size_t i = static_cast<std::size_t>(desde / kBitsPalabra);
    Palabra w = (a[i] & b[i]) & (~Palabra{0} << (desde % kBitsPalabra));
    while (w == 0) {
        if (++i >= a.size()) return fin;
        w = a[i] & b[i];
    }
    const int encontrado = static_cast<int>(i) * kBitsPalabra + std::countr_zero(w);
    return encontrado < fin ? encontrado : fin;
}

// Primer bit b >= desde a uno en `fila`, o `fin` si no hay ninguno antes de `fin`.
inline int siguienteBit(std::span<const Palabra> fila, int desde, int fin) {
    return siguienteComun(fila, fila, desde, fin);
}

class MatrizArcos {
public:
    MatrizArcos() = default;
    // n nodos, sin ningún arco.
    explicit MatrizArcos(int nodos);

    int nodos() const { return nodos_; }
    bool arco(int a, int b) const;
    void fijar(int a, int b, bool hay);
    int numArcos() const;

    // Fila de bits del nodo a: el bit b está a uno si hay arco de a a b.
    std::span<const Palabra> fila(int a) const;
    std::span<Palabra> fila(int a);
    // Todas las filas seguidas, para los recorridos que no pueden pagar una
    // comprobación por paso: la fila a empieza en (a - 1) × palabrasPorFila().
    std::span<const Palabra> palabras() const { return bits_; }
    int palabrasPorFila() const { return palabras_; }

    friend bool operator==(const MatrizArcos&, const MatrizArcos&) = default;

private:
    void comprobar(int nodo) const;

    int nodos_ = 0;
    int palabras_ = palabrasPara(0);
    std::vector<Palabra> bits_;
};

// La matriz de los arcos al revés: la fila b de la traspuesta son los
// nodos con arco hacia b. O(n²/64 + arcos).
MatrizArcos Traspuesta(const MatrizArcos& g);

}  // namespace cronavel
