#pragma once
// Búsqueda en profundidad sobre el grafo de precedencia y la prueba de que
// no tiene ciclos.

#include <vector>

#include "core/matriz_arcos.h"
#include "core/numeros.h"

namespace cronavel {

// Una búsqueda en profundidad sobre el grafo, con su propio trabajo: Visitado
// y Padre, posiciones 1..n (la 0 no se usa). Empieza con Visitado todo a
// falso y Padre(j) = j.
class Busqueda {
public:
    // El grafo debe durar lo que dure la búsqueda.
    explicit Busqueda(const MatrizArcos& grafo);
    Busqueda(MatrizArcos&&) = delete;

    // Búsqueda desde v que sigue los sucesores en orden creciente: marca en
    // Visitado los nodos alcanzados y, cada vez que examina un arco w <- u,
    // deja Padre(w) = u. En una búsqueda nueva, Padre(v) != v al final si y
    // solo si algún nodo alcanzado tiene un arco hacia v, es decir, si v está
    // en un ciclo; un arco de v a sí mismo, examinado después, lo tapa.
    // Iterativa: la profundidad no gasta pila. O(n²/64 + arcos examinados).
    void Visitar(int v);

    const std::vector<bool>& Visitado() const { return visitado_; }
    const std::vector<Entero>& Padre() const { return padre_; }

private:
    const MatrizArcos& grafo_;
    std::vector<bool> visitado_;
    std::vector<Entero> padre_;
};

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

// El grafo no tiene ciclos, tampoco un arco de un nodo a sí mismo.
bool GrafoAciclico(const MatrizArcos& grafo);

}  // namespace cronavel
