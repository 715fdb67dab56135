#pragma once
// Búsqueda en profundidad sobre el grafo de precedencia y la prueba de que
// no tiene ciclos.

#include <vector>

#include "core/matriz_arcos.h"
#include "core/problema.h"

namespace cronavel {

// Deja Visitado todo a falso y Padre(j) = j para los nodos 1..NumNodos.
void PrepararBusqueda(Problema& p);

// Búsqueda en profundidad desde v que sigue los sucesores en orden creciente:
// marca en Visitado los nodos alcanzados y, cada vez que examina un arco
// w <- u, deja Padre(w) = u. Empezando con PrepararBusqueda, Padre(v) != v al
// final si y solo si algún nodo alcanzado tiene un arco hacia v, es decir, si
// v está en un ciclo; un arco de v a sí mismo, examinado después, lo tapa.
// Iterativa: la profundidad no gasta pila. O(n²/64 + arcos examinados).
void Visitar(Problema& p, Entero v);

// Componentes fuertemente conexas (Tarjan, iterativo). O(n²/64 + arcos).
struct Componentes {
    std::vector<int> de;      // de[v]: componente del nodo v (de[0] no se usa)
    std::vector<int> tamano;  // nodos de cada componente
    // v está en un ciclo de más de un nodo.
    bool enCiclo(int v) const {
        return tamano[static_cast<std::size_t>(de[static_cast<std::size_t>(v)])] > 1;
    }
};
Componentes ComponentesFuertes(const MatrizArcos& grafo);

// El grafo de NumNodos nodos no tiene ciclos, tampoco un arco de un nodo a
// sí mismo. Cambia Visitado y Padre, nada más.
bool GrafoAciclico(Problema& p);

}  // namespace cronavel
