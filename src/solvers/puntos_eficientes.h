#pragma once
// Problema 5, "Puntos eficientes en 1 | | (F medio, Tmax)".
//
// Regla: se empieza con una cota de retraso D que ninguna fecha tope hace
// cumplir (la suma P de los tiempos, más el valor absoluto de la menor fecha
// límite si es negativa) y, tras cada planificación, se baja la cota a una unidad menos que su
// retraso máximo. Cada planificación es la de ResolverConDelta con Delta = D.
// Se para cuando la cota cae por debajo de L0 (el menor retraso del orden por
// fecha límite, o 0 si es negativo) o cuando una cota no se puede cumplir (una
// pasada sin candidato; esa planificación a medias se descarta). La lista es
// exactamente el conjunto de puntos eficientes (F medio, Tmax), uno por
// punto, con Tmax estrictamente decreciente.
// Complejidad: O(N log N) una vez (PrepararCandidatos) y, por punto, una
// construcción de coste casi lineal y su texto; a lo sumo D + 1 puntos.
// Empates: los de ResolverConDelta.

#include <functional>
#include <string>
#include <vector>

#include "core/problema.h"
#include "core/resultado.h"
#include "solvers/una_maquina.h"

namespace cronavel {

// Avisa del avance tras cada planificación: `valor` de 0 a `maximo`, la
// primera cota.
using Progreso = std::function<void(int valor, int maximo)>;

class PasosPuntos;

// Los puntos eficientes; la secuencia de cada uno nombra al trabajo k + 1
// por la posición k. Rechaza los datos que no pasan ComprobarTrabajos y un
// retraso máximo que no cabe en 16 bits. Con `pasos`, anota en él la cota y
// los valores de cada punto (pasos_puntos.h); si rechaza, lo deja vacío.
Resultado<std::vector<PuntoEficiente>> CalcularPuntosEficientes(
    const std::vector<TrabajoUnaMaquina>& trabajos, const Progreso& progreso = {},
    PasosPuntos* pasos = nullptr);

// Calcula los puntos del problema cargado y, si no los rechaza, restablece la
// tabla A, guarda sus fechas límite en la tabla B (GuardarLimites), deja los
// puntos en Eficientes y la última planificación hallada en la tabla A, en
// orden de fin. Si los rechaza no cambia nada. Con `pasos`, como la anterior.
Resultado<> CalcularPuntosEficientes(Problema& p, const Progreso& progreso = {},
                                     PasosPuntos* pasos = nullptr);

// Escribe en la tabla A la planificación de una secuencia de Eficientes
// (números de trabajo seguidos de un blanco), sin huecos desde 0, y la deja
// en orden de fin. Rechaza, sin cambiar nada, una secuencia que no nombra
// cada trabajo de la tabla exactamente una vez.
Resultado<> ReconstruirPlanificacion(Problema& p, const std::string& secuencia);

}  // namespace cronavel
