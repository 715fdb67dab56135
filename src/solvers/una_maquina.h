#pragma once
// Piezas comunes de los problemas de una máquina con fechas límite (3, 4 y
// 5): los datos de cada trabajo tal como los leen los resolutores, su
// comprobación, el retraso máximo del orden por fecha límite, la medida de
// una secuencia y su escritura en la tabla A.
//
// Los resolutores cuentan en enteros de 32 bits, donde nada se desborda, y
// solo escriben en las tablas valores ya comprobados que caben en 16 bits.

#include <cstddef>
#include <vector>

#include "core/problema.h"
#include "core/resultado.h"

namespace cronavel {

// Posiciones de los trabajos (la posición k es el trabajo k + 1) en el orden
// en que se procesan, sin huecos desde el instante 0.
using Secuencia = std::vector<std::size_t>;

// Los trabajos de la tabla A en orden de número: el trabajo k + 1 en la
// posición k.
std::vector<TrabajoUnaMaquina> LeerTrabajos(const Problema& p);

// Rechaza una lista vacía, un tiempo de proceso negativo (nombra el trabajo)
// y una suma de tiempos que pasa de 32767. Un tiempo 0 es un trabajo válido.
Resultado<> ComprobarTrabajos(const std::vector<TrabajoUnaMaquina>& trabajos);

// Retraso máximo del orden por fecha límite (estable: a igual fecha, por
// número), o 0 si ningún trabajo llega tarde. Ninguna planificación tiene
// menos. O(N log N).
int TmaxOrdenLimite(const std::vector<TrabajoUnaMaquina>& trabajos);

// Lo que mide cada problema de una secuencia: su retraso máximo (0 si ningún
// trabajo llega tarde) y la suma de los fines en simple precisión, sumados en
// orden de fin.
struct Medida {
    int tmax = 0;
    float sumaFin = 0;
};
Medida Medir(const std::vector<TrabajoUnaMaquina>& trabajos, const Secuencia& secuencia);

// Restablece la tabla A y escribe el inicio y el fin de cada trabajo de la
// secuencia, que ya se ha comprobado. La tabla queda en orden de número.
void EscribirSecuencia(Problema& p, const Secuencia& secuencia);

// Problemas 4 y 5: la tabla B, creada de nuevo, guarda la fecha límite de
// cada trabajo de la tabla A en la fila de su número.
void GuardarLimites(Problema& p);

// Restablece la tabla A y, con `guardadas`, devuelve a cada trabajo la fecha
// límite guardada en la tabla B; un número sin fila en la tabla B conserva la
// suya. No lanza excepciones: se usa al cerrar una ventana.
void DevolverLimites(Problema& p, bool guardadas) noexcept;

}  // namespace cronavel
