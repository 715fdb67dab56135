#pragma once
// El diagrama de Gantt de un programa ya resuelto, a partir de sus tablas.

#include <initializer_list>

#include "core/trabajo.h"

namespace cronavel {

class Programa;

// Borra el diagrama y dibuja una banda por tabla (la primera es la máquina 1)
// con la escala que hace caber el instante `horizonte`. Recorre las filas
// 1..NumTrabajos y, en cada fila, la barra de cada tabla en orden; con
// `omitirSinProceso` salta las filas cuyo tiempo de proceso es 0.
void DibujarTablas(Programa& programa, std::initializer_list<const TablaTrabajos*> tablas,
                   Entero horizonte, bool omitirSinProceso = false);

}  // namespace cronavel
