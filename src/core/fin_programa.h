#pragma once
// Medidas de un programa ya resuelto que muestran sus diagramas: el instante
// en que acaba, que es el horizonte del diagrama de Gantt, y el tiempo medio
// de flujo.

#include <initializer_list>

#include "core/problema.h"

namespace cronavel {

// El mayor fin de las filas 1..NumTrabajos de las tablas dadas (una por
// máquina), o 0 sin trabajos. Una tabla sin alguna de esas filas lanza
// std::out_of_range.
Entero FinDelPrograma(const Problema& p, std::initializer_list<const TablaTrabajos*> tablas);

// La media de los fines de las filas 1..NumTrabajos de `tabla` (todos los
// trabajos llegan en el instante 0, así que es el tiempo medio de flujo), en
// doble precisión; 0 sin trabajos.
double FlujoMedio(const Problema& p, const TablaTrabajos& tabla);

}  // namespace cronavel
