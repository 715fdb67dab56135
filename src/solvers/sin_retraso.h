#pragma once
// Problema 3, "1 | | F medio con Tmax = 0": menor tiempo medio de flujo sin
// ningún trabajo retrasado.
//
// Regla: construcción hacia atrás de Smith. Con T el final del bloque aún sin
// programar (al principio, la suma de los tiempos), el trabajo que termina en
// T es, entre los pendientes cuya fecha límite no es anterior a T, el de
// mayor tiempo de proceso.
// Complejidad: O(N log N) (Candidatos).
// Empates: a igual tiempo de proceso, el de menor número se coloca después.
//
// Solo hay planificación si el orden por fecha límite no retrasa ningún
// trabajo; entonces la regla nunca se queda sin candidato.

#include <optional>

#include "core/problema.h"
#include "core/resultado.h"
#include "solvers/una_maquina.h"

namespace cronavel {

class PasosHaciaAtras;

// La secuencia de la regla, o std::nullopt si alguna pasada no halla
// candidato (algún trabajo llegaría tarde en cualquier planificación). Con
// `pasos`, anota en él cada elección (pasos_hacia_atras.h); sin secuencia,
// lo deja vacío.
std::optional<Secuencia> ResolverSinRetraso(const std::vector<TrabajoUnaMaquina>& trabajos,
                                            PasosHaciaAtras* pasos = nullptr);

// Las cuatro medias de la ventana del problema 3.
struct MediasSinRetraso {
    double espera = 0;   // W medio: inicios
    double retraso = 0;  // L medio: fin menos fecha límite, 0 si sale negativo
    double fin = 0;      // C medio y F medio: todos llegan en el instante 0
};

// Resuelve el problema cargado: si el orden por fecha límite no retrasa
// ningún trabajo, restablece la tabla A y escribe el inicio y el fin de cada
// trabajo, dejándola en orden de número. Si no, rechaza con el retraso máximo
// de ese orden y no cambia nada; también rechaza los datos que no pasan
// ComprobarTrabajos. Con `pasos`, anota las elecciones; si rechaza, lo deja
// vacío.
Resultado<MediasSinRetraso> ResolverSinRetraso(Problema& p, PasosHaciaAtras* pasos = nullptr);

}  // namespace cronavel
