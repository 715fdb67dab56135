#pragma once
// Ordenaciones estables y ascendentes de las filas 1..NumTrabajos de una tabla.
// Las filas con la misma clave conservan su orden relativo, y una tabla ya
// ordenada no cambia. Coste O(N log N) con std::stable_sort.

#include "core/problema.h"

namespace cronavel {

void OrdenarPorNumero(const Problema& p, TablaTrabajos& tabla);
void OrdenarPorFin(const Problema& p, TablaTrabajos& tabla);
void OrdenarPorLimite(Problema& p);  // siempre la tabla A

// Borra inicio y fin de las filas 1..NumTrabajos y ordena por número.
void Restablecer(const Problema& p, TablaTrabajos& tabla);

}  // namespace cronavel
