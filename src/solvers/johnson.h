#pragma once
// Taller de flujo de dos máquinas (F2 | | Cmax): regla de Johnson.
//
// Regla: la secuencia común se construye por los dos extremos
// (SecuenciaJohnson sobre los pares de tiempos); la máquina 1 la procesa sin
// huecos desde 0 y la máquina 2 toma los trabajos en el orden en que salen de
// la 1, a igual fin por número de trabajo.
// Complejidad: O(N log N).
// Empates: los de SecuenciaJohnson; entre máquinas, el frente.
//
// Todos los tiempos son enteros de 16 bits, así que no toda instancia se puede
// programar: se rechazan, antes de tocar ninguna tabla, las que darían tiempos
// negativos o fuera de rango.

#include <vector>

#include "core/problema.h"
#include "core/resultado.h"
#include "solvers/taller.h"

namespace cronavel {

// Tiempos de proceso de un trabajo en las dos máquinas.
struct TiemposF2 {
    int maquina1 = 0;
    int maquina2 = 0;
};

// Las búsquedas del menor tiempo parten de este valor: los tiempos deben ser menores.
inline constexpr int kTiempoMaximoJohnson = 30000;

// El programa de un taller: el tramo de cada trabajo (posición k, trabajo
// k + 1) en cada máquina, y el instante en que termina todo.
struct ProgramaTaller {
    std::vector<std::vector<Tramo>> maquinas;
    long long cmax = 0;
};

class PasosJohnson;

// Regla de Johnson sobre los tiempos (tiempos[k] son los del trabajo k + 1).
// Rechaza una lista vacía, un tiempo negativo o no menor que 30000, una suma
// de la máquina 1 o un final de la máquina 2 por encima de 32767. Con
// `pasos`, anota en él sus pasos (pasos_johnson.h); si rechaza, lo deja vacío.
Resultado<ProgramaTaller> ReglaJohnson(const std::vector<TiemposF2>& tiempos,
                                       PasosJohnson* pasos = nullptr);

// Los tiempos del problema cargado (tabla A: máquina 1 en `proceso`, máquina
// 2 en `limite`) por número de trabajo, como quedarán tras Restablecer.
std::vector<TiemposF2> TiemposPorNumero(const Problema& p);

// Resuelve el problema cargado (tabla A: máquina 1 en `proceso`, máquina 2
// en `limite`): calcula el programa y, si vale, restablece la tabla A, crea
// la tabla B con los tiempos de la máquina 2, escribe los tiempos de las dos
// máquinas y las deja ordenadas por fin. Devuelve el makespan. Si rechaza la
// instancia no cambia nada. Con `pasos`, como ReglaJohnson.
Resultado<Entero> ResolverJohnson(Problema& p, PasosJohnson* pasos = nullptr);

}  // namespace cronavel
