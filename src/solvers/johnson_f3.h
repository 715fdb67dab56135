#pragma once
// Taller de flujo de tres máquinas con la máquina intermedia dominada
// (F3 | | Cmax): regla de Johnson sobre sumas de tiempos.
//
// Regla: si ningún tiempo de la máquina 2 pasa del menor de la máquina 1, o
// ninguno pasa del menor de la máquina 3, la secuencia de Johnson de los
// pares (p1 + p2, p2 + p3) es óptima. La máquina 1 la procesa sin huecos
// desde 0; las máquinas 2 y 3 toman los trabajos en el orden en que salen de
// la anterior, a igual fin por número de trabajo.
// Complejidad: O(N log N).
// Empates: los de SecuenciaJohnson; entre los dos extremos, el frente.
//
// Se rechazan, antes de tocar ninguna tabla, las instancias que no caben en
// los enteros de 16 bits o en los valores de partida de las búsquedas.

#include <vector>

#include "core/fichero_tres.h"
#include "core/problema.h"
#include "core/resultado.h"
#include "solvers/johnson.h"

namespace cronavel {

// Las búsquedas del menor tiempo de la prueba de dominancia parten de este
// valor: los tiempos deben ser menores.
inline constexpr int kTiempoMaximoDominancia = 20000;

class PasosJohnsonF3;

// Prueba de dominancia: el mayor tiempo de la máquina 2 no pasa del menor de
// la máquina 1 o del menor de la máquina 3. Rechaza una lista vacía y los
// tiempos negativos o no menores que 20000. Con `pasos`, lo vacía y anota en
// él los tres valores comparados y su respuesta (pasos_johnson_f3.h).
Resultado<bool> MaquinaIntermediaDominada(const std::vector<TiemposTres>& tiempos,
                                          PasosJohnsonF3* pasos = nullptr);

// Regla de Johnson sobre las sumas (tiempos[k] son los del trabajo k + 1).
// Rechaza una lista vacía, un tiempo negativo o no menor que 30000, una suma
// p1 + p2 o p2 + p3 no menor que 30000, una suma de la máquina 1 o un final
// de las máquinas 2 y 3 por encima de 32767. No mira la dominancia. Con
// `pasos`, anota en él las sumas y sus pasos, y conserva la prueba que ya
// tuviera; si rechaza, no anota nada.
Resultado<ProgramaTaller> ReglaJohnsonF3(const std::vector<TiemposTres>& tiempos,
                                         PasosJohnsonF3* pasos = nullptr);

// Resuelve el problema de tres columnas cargado (tablas A, B y C, una por
// máquina, con el tiempo en `proceso`): si la instancia no cabe lo rechaza
// sin cambiar nada; si la máquina intermedia no está dominada restablece las
// tres tablas y lo rechaza con Dato::MaquinaIntermedia (no es de los números
// sino del problema: la regla no vale para él); si no, restablece las
// tablas, escribe los tiempos de las tres máquinas, las deja ordenadas por
// fin y devuelve el makespan. Con `pasos`, anota la prueba y la regla; si
// rechaza, lo deja vacío.
Resultado<Entero> ResolverJohnsonF3(Problema& p, PasosJohnsonF3* pasos = nullptr);

}  // namespace cronavel
