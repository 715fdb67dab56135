#pragma once
// Lo que el dibujo del grafo de precedencia enseña de una solución del
// problema 1: en qué posición de la secuencia va cada trabajo y cuáles
// terminan tarde.

#include <vector>

#include "core/trabajo.h"
#include "solvers/lawler.h"

namespace cronavel {

struct MarcaNodo {
    int posicion = 0;  // 1.. en la secuencia; 0 si el trabajo no está en ella
    bool retrasado = false;

    friend bool operator==(const MarcaNodo&, const MarcaNodo&) = default;
};

// Las marcas de los nodos 1..nodos (marcas[j - 1] es el nodo j) según la
// tabla A resuelta, cuya fila i es el trabajo que va en la posición i.
// Retrasado es un trabajo de coste mayor que 0 con Tmax o Lmax, los que
// terminan después de su fecha límite; con Cmax o Fmax las fechas no
// cuentan y no se marca ninguno. Una fila cuyo número no es un nodo del
// grafo no marca nada.
std::vector<MarcaNodo> MarcasDelOrden(const TablaTrabajos& tabla, int nodos, FuncionCoste tipo);

}  // namespace cronavel
