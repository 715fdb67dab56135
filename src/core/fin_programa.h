#pragma once
// El instante en que acaba un programa ya resuelto, que es el horizonte de su
// diagrama de Gantt.

#include <initializer_list>

#include "core/problema.h"

namespace cronavel {

// El mayor fin de las filas 1..NumTrabajos de las tablas dadas (una por
// máquina), o 0 sin trabajos. Una tabla sin alguna de esas filas lanza
// std::out_of_range.
Entero FinDelPrograma(const Problema& p, std::initializer_list<const TablaTrabajos*> tablas);

}  // namespace cronavel
