#pragma once
// Lo que una secuencia ya leída debe cumplir además de nombrar cada trabajo
// una vez: las precedencias del grafo del problema 1 y las cadenas enteras
// del problema 2. Cada rechazo dice qué falla con los números de los
// trabajos y deja el foco en la caja.

#include <vector>

#include "core/leer_cadenas.h"
#include "core/leer_secuencia.h"
#include "core/matriz_arcos.h"
#include "core/resultado.h"

namespace cronavel {

// Cada arco a -> b del grafo (el nodo j es el trabajo j) con a antes que b.
// Recorre la secuencia y rechaza el primer trabajo que va después de alguno
// de sus sucesores, nombrando el arco con el de menor número: "el trabajo 4
// debe ir antes que el 2". Un arco de un trabajo a sí mismo, que ninguna
// secuencia cumple, se rechaza antes. `orden` nombra cada nodo 1..n una vez.
// O(n²/64): un trabajo se compara con todos los ya colocados de 64 en 64.
Resultado<> ComprobarPrecedencias(const std::vector<int>& orden, const MatrizArcos& grafo,
                                  const Caja& caja);

// Cada cadena entera, seguida y en su orden interno. `orden` nombra cada
// trabajo una vez y `cadenas` también (LeerCadenas). Rechaza la primera
// cadena que se interrumpe con un trabajo de otra ("la cadena 2 está
// partida") o que no sigue su orden ("la cadena 2 no sigue su orden"). O(N).
Resultado<> ComprobarCadenasEnteras(const std::vector<int>& orden, const CadenasEscritas& cadenas,
                                    const Caja& caja);

}  // namespace cronavel
