#pragma once
// Problema 4, "1 | | F medio con Tmax <= Delta": menor tiempo medio de flujo
// sin que ningún trabajo acabe más de Delta unidades después de su fecha
// límite.
//
// Regla: la construcción hacia atrás de Smith con fechas tope (fecha límite
// más Delta) y el desempate por la fecha tope más tardía
// (Desempate::PorLimite de SeleccionarCandidato). Da la menor suma de fines
// para cualquier Delta que no sea menor que el retraso máximo del orden por
// fecha límite.
// Complejidad: O(N log N) (Candidatos).
// Empates: a igual tiempo, la fecha tope más tardía se coloca después; a
// igualdad de las dos, el menor número.

#include <optional>
#include <string_view>

#include "core/problema.h"
#include "core/resultado.h"
#include "solvers/una_maquina.h"

namespace cronavel {

struct ProgramaDelta {
    Secuencia secuencia;
    int tmax = 0;       // retraso máximo de la planificación
    float sumaFin = 0;  // suma de los fines, en simple precisión
};

class PasosHaciaAtras;

// La planificación de la regla, o std::nullopt si alguna pasada no halla
// candidato (ninguna planificación cumple Tmax <= delta). Con `pasos`, anota
// en él cada elección (pasos_hacia_atras.h); sin planificación, lo deja vacío.
std::optional<ProgramaDelta> ResolverConDelta(const std::vector<TrabajoUnaMaquina>& trabajos,
                                              int delta, PasosHaciaAtras* pasos = nullptr);

struct SolucionDelta {
    Entero tmax = 0;
    float fmedio = 0;  // suma de los fines entre N, en simple precisión
};

// Delta es un real: se compara con su valor y se resuelve con el entero más
// cercano a lo escrito, redondeado desde las cifras como cualquier entero que
// se teclea (leerEntero, al par en un empate): "2.5000000000000000001" se
// resuelve con 3, aunque su valor como double sea 2,5.
struct DeltaEscrito {
    double valor = 0;
    std::optional<Entero> entero;  // nada si no cabe en 16 bits
};

// El Delta escrito por el usuario, con el separador decimal del sistema o
// con punto. Rechaza, con Dato::Delta, una caja vacía y un texto que no es
// un número; su valor lo comprueba ResolverConDelta.
Resultado<DeltaEscrito> LeerDelta(std::string_view texto, char separadorDecimal);

// Resuelve el problema cargado con el Delta escrito por el usuario. Rechaza,
// sin cambiar nada, un Delta negativo (con Dato::Delta), los datos que no
// pasan ComprobarTrabajos, un Delta menor que el retraso máximo del orden por
// fecha límite, y un Delta o una fecha tope que no caben en 16 bits (estos
// dos con Dato::Delta). Si lo acepta, guarda las fechas límite en la tabla B
// (GuardarLimites) y deja en la tabla A el inicio y el fin de cada trabajo,
// en orden de fin, con sus propias fechas límite. Con `pasos`, anota las
// elecciones; si rechaza, lo deja vacío.
Resultado<SolucionDelta> ResolverConDelta(Problema& p, const DeltaEscrito& delta,
                                          PasosHaciaAtras* pasos = nullptr);

}  // namespace cronavel
