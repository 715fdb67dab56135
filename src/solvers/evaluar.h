#pragma once
// La planificación que da una secuencia propuesta, en cada clase de problema,
// con las mismas convenciones que los resolutores: una tabla de trabajos por
// máquina como la deja el resolutor del problema (filas por fin creciente, a
// igual fin por número), tiempos de 16 bits comprobados antes de escribir
// nada, y sus medidas.
//
// - Una máquina (problemas 1 a 5): los trabajos seguidos, sin huecos, desde 0.
// - Talleres de flujo (problemas 6 y 7): todas las máquinas en el mismo orden;
//   cada operación empieza en cuanto su máquina está libre y el trabajo ha
//   salido de la anterior.
// - Taller J2 (problema 8): un orden por máquina; cada operación empieza en
//   cuanto su máquina está libre y, si es la segunda del trabajo, en cuanto
//   ha terminado la primera.
//
// Las secuencias nombran trabajos por su número (1..N) y ya están leídas y
// comprobadas (LeerOrden y compañía): cada función solo rechaza lo que
// depende de los tiempos. Lo que no depende del orden (un tiempo negativo,
// una suma de tiempos que no cabe) no señala ningún dato; lo que otro orden
// podría evitar (un fin o una demora que no caben) deja el foco en la caja de
// la secuencia (Dato::Secuencia): la 1, o en J2 la de la máquina.

#include <vector>

#include "core/medidas.h"
#include "core/resultado.h"
#include "core/trabajo.h"
#include "solvers/jackson.h"
#include "solvers/johnson.h"
#include "solvers/johnson_f3.h"
#include "solvers/una_maquina.h"

namespace cronavel {

struct Planificacion {
    std::vector<TablaTrabajos> maquinas;  // la de la máquina m en maquinas[m - 1]
    Medidas medidas;
};

// Una máquina: tabla {número, proceso, fecha límite, inicio, fin}. Rechaza un
// tiempo de proceso negativo y una suma de tiempos por encima de 32767
// (ComprobarTrabajos), y lo que rechaza Medir. O(N).
Resultado<Planificacion> PlanificarUnaMaquina(const std::vector<TrabajoUnaMaquina>& trabajos,
                                              const std::vector<int>& orden, Precision precision);

// Problema 6: tabla A {número, p1, p2 (la columna de la fecha límite),
// inicio, fin} y tabla B {número, p2, 0, inicio, fin}. Rechaza un tiempo
// negativo y un fin por encima de 32767 en cualquier máquina. O(N log N).
Resultado<Planificacion> PlanificarF2(const std::vector<TiemposF2>& tiempos,
                                      const std::vector<int>& orden);

// Problema 7: tablas A, B y C {número, tiempo de la máquina, 0, inicio, fin}.
// Rechaza como PlanificarF2. O(N log N).
Resultado<Planificacion> PlanificarF3(const std::vector<TiemposTres>& tiempos,
                                      const std::vector<int>& orden);

// Problema 8: `maquina1` y `maquina2` nombran cada una, una vez, los trabajos
// de las rutas que pasan por esa máquina. Tabla A con todos los trabajos
// {número, p1, p2, inicio, fin} (0 y 0 los que no pasan por la máquina 1) y
// tabla B con una fila por trabajo que pasa por la máquina 2 {número, p2, 0,
// inicio, fin} y las demás a cero, como ResolverJackson. Las medidas cuentan
// los trabajos de las rutas. Rechaza un tiempo negativo de una operación, un
// fin por encima de 32767 y dos órdenes que se esperan sin fin: un trabajo
// M2-->M1 que la máquina 1 tiene delante de uno M1-->M2 que la máquina 2
// tiene delante de él (con el foco en la caja de la máquina 1). O(N log N).
Resultado<Planificacion> PlanificarJ2(const std::vector<TiemposF2>& tiempos, const RutasJ2& rutas,
                                      const std::vector<int>& maquina1,
                                      const std::vector<int>& maquina2);

}  // namespace cronavel
