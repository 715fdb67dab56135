#pragma once
// Taller de dos máquinas con a lo sumo dos operaciones por trabajo
// (J2 | mj <= 2 | Cmax): regla de Jackson.
//
// Regla: los trabajos M1-->M2 se ordenan por Johnson con la máquina 1
// primero y los M2-->M1 con la máquina 2 primero (SecuenciaJohnson). La
// máquina 1 procesa sin huecos desde 0 el bloque M1-->M2, después los
// trabajos que solo van a ella en el orden dado y después los M2-->M1 en el
// orden en que salen de la máquina 2; la máquina 2, al revés. Cada operación
// empieza en cuanto su máquina está libre y, si es la segunda del trabajo,
// en cuanto ha terminado la primera.
// Complejidad: O(N log N).
// Empates: en cada bloque, los de SecuenciaJohnson sobre la lista; a igual
// fin en la primera máquina, el orden de la lista (OrdenarListaPorFin).
//
// Los trabajos que no figuran en ninguna lista no se programan.

#include <array>
#include <vector>

#include "core/problema.h"
#include "core/resultado.h"
#include "core/rutas.h"
#include "solvers/johnson.h"
#include "solvers/taller.h"

namespace cronavel {

// Reordena `lista` de modo que crezcan los fines de sus trabajos en
// `tramos` (el del trabajo j en tramos[j - 1]); a igual fin se conserva el
// orden de la lista.
void OrdenarListaPorFin(std::vector<Entero>& lista, const std::vector<Tramo>& tramos);

class PasosJackson;

// Las máquinas por las que pasa cada trabajo según sus trayectorias:
// visitas[j - 1][m - 1] dice si el trabajo j (de 1 a n) pasa por la máquina
// m. Un trabajo que no figura en ninguna lista no pasa por ninguna; los
// números fuera de 1..n no cuentan. Distingue un trabajo que no pasa por
// una máquina de uno que pasa con tiempo 0, que las tablas no distinguen.
std::vector<std::array<bool, 2>> MaquinasVisitadas(const RutasJ2& rutas, int n);

// Regla de Jackson (tiempos[k] son los del trabajo k + 1). Rechaza un número
// de trabajo fuera de 1..N o que figure más de una vez, un tiempo negativo
// de una operación de las listas, un tiempo no menor que 30000 de un trabajo
// de los bloques y un final por encima de 32767. Los tramos de un trabajo
// que no pasa por una máquina quedan en {0, 0}. Con `pasos`, anota en él sus
// pasos (pasos_jackson.h); si rechaza, lo deja vacío.
Resultado<ProgramaTaller> ReglaJackson(const std::vector<TiemposF2>& tiempos, RutasJ2 rutas,
                                       PasosJackson* pasos = nullptr);

// Resuelve el problema cargado (tabla A: máquina 1 en `proceso`, máquina 2
// en `limite`) con las rutas dadas: si la instancia no cabe o las rutas no
// valen lo rechaza sin cambiar nada; si no, restablece la tabla A, crea la
// tabla B con una fila por trabajo que pasa por la máquina 2 (la fila j es
// la del trabajo j; las demás, a cero), escribe los tiempos de las dos
// máquinas, las deja ordenadas por fin, guarda las rutas en p.Rutas y
// devuelve el makespan. Con `pasos`, como ReglaJackson.
Resultado<Entero> ResolverJackson(Problema& p, const RutasJ2& rutas, PasosJackson* pasos = nullptr);

}  // namespace cronavel
