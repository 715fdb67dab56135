#pragma once
// Taller de flujo de dos máquinas (F2 | | Cmax): regla de Johnson.
//
// Todos los tiempos son enteros de 16 bits, así que no toda instancia se puede
// programar: la comprobación rechaza, antes de tocar ninguna tabla, las que
// darían tiempos negativos o fuera de rango.

#include <optional>
#include <string>
#include <vector>

#include "core/problema.h"

namespace cronavel {

// Tiempos de proceso de un trabajo en las dos máquinas.
struct TiemposF2 {
    int maquina1 = 0;
    int maquina2 = 0;
};

// Las búsquedas del menor tiempo parten de este valor: los tiempos deben ser menores.
inline constexpr int kTiempoMaximoJohnson = 30000;

// Motivo, en castellano, por el que la regla no puede programar estos tiempos
// (tiempos[k] son los del trabajo k + 1), o std::nullopt si puede: algún
// tiempo negativo o no menor que 30000, la suma de la máquina 1 o algún final
// en la máquina 2 por encima de 32767.
std::optional<std::string> ComprobarJohnson(const std::vector<TiemposF2>& tiempos);

// Regla de Johnson sobre las tablas preparadas: fila i de Trabajos y de
// Trabajos2 con el trabajo i, tiempo de la máquina 1 en `proceso` de Trabajos
// y el de la máquina 2 en `proceso` de Trabajos2. Escribe inicio y fin en las
// dos tablas y deja ambas ordenadas por fin. Requiere tiempos aceptados por
// ComprobarJohnson: con otros lanza std::out_of_range o std::overflow_error
// antes que leer una fila que no existe o escribir un tiempo desbordado.
void ReglaJohnson(Problema& p);

// Resolver completo desde el problema cargado (tabla A: máquina 1 en
// `proceso`, máquina 2 en `limite`): comprueba los tiempos y, si valen,
// restablece la tabla A, crea la tabla B con los tiempos de la máquina 2 y
// aplica ReglaJohnson. Si los rechaza devuelve el motivo y no cambia nada.
std::optional<std::string> ResolverJohnson(Problema& p);

}  // namespace cronavel
