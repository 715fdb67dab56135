#pragma once
// Grafos de precedencia para las pruebas y las medidas: uno con los arcos
// dados, uno sin ciclos al azar y el peor caso de capas que se saltan.

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "core/matriz_arcos.h"

namespace cronavel {

using Arcos = std::vector<std::pair<int, int>>;

inline MatrizArcos grafo(int n, const Arcos& arcos) {
    MatrizArcos g(n);
    for (const auto& [a, b] : arcos) g.fijar(a, b, true);
    return g;
}

// Un grafo sin ciclos al azar con los nodos numerados en cualquier orden:
// arcos solo hacia delante en una permutación de 1..n, cada uno con
// probabilidad `densidad`.
inline MatrizArcos aciclicoAlAzar(int n, double densidad, std::mt19937& azar) {
    std::vector<int> nombre(static_cast<std::size_t>(n));
    std::iota(nombre.begin(), nombre.end(), 1);
    std::shuffle(nombre.begin(), nombre.end(), azar);
    std::bernoulli_distribution arco(densidad);
    MatrizArcos g(n);
    for (std::size_t i = 0; i < nombre.size(); ++i)
        for (std::size_t j = i + 1; j < nombre.size(); ++j)
            if (arco(azar)) g.fijar(nombre[i], nombre[j], true);
    return g;
}

// Una cadena 1 -> 2 -> ... -> n y arcos del nodo 1 a todos los demás: pocos
// arcos, pero cada uno salta todas las capas hasta su destino.
inline MatrizArcos cadenaYAbanico(int n) {
    MatrizArcos g(n);
    for (int v = 2; v <= n; ++v) {
        g.fijar(v - 1, v, true);
        g.fijar(1, v, true);
    }
    return g;
}

}  // namespace cronavel
