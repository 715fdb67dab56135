#pragma once
// El diagrama de Gantt de un programa ya resuelto, a partir de sus tablas.

#include <functional>
#include <initializer_list>

#include "core/trabajo.h"

namespace cronavel {

class Programa;

// Si se dibuja la barra del trabajo de una fila en la máquina `maquina` (desde 1).
using FiltroBarras = std::function<bool(int maquina, const Trabajo& trabajo)>;

// Empieza el diagrama con una banda por tabla (la primera es la máquina 1) y
// la escala que hace caber el instante `horizonte`. Recorre las filas
// 1..NumTrabajos y, en cada fila, la barra de cada tabla en orden; con
// `filtro`, solo las que admite. En un diagrama de una máquina, `limites`
// (si se da) tiene en la fila de cada número de trabajo su fecha límite,
// que sustituye a la de la tabla.
void DibujarTablas(Programa& programa, std::initializer_list<const TablaTrabajos*> tablas,
                   Entero horizonte, const FiltroBarras& filtro = {},
                   const TablaTrabajos* limites = nullptr);

}  // namespace cronavel
