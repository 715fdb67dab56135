#pragma once
// Problema 5, "Puntos eficientes en 1 | | (F medio, Tmax)".
//
// Regla: se empieza con una cota de retraso D que ninguna fecha tope hace
// cumplir (la suma P de los tiempos, más el valor absoluto de la menor fecha
// límite si es negativa) y, tras cada planificación, se baja la cota a una
// unidad menos que su retraso máximo. Cada planificación es la de
// ResolverConDelta con Delta = D. Se para cuando la cota cae por debajo de L0
// (el menor retraso del orden por fecha límite, o 0 si es negativo) o cuando
// una cota no se puede cumplir (una pasada sin candidato; esa planificación a
// medias se descarta). La lista es exactamente el conjunto de puntos
// eficientes (F medio, Tmax), uno por punto, con Tmax estrictamente
// decreciente.
// Complejidad: O(N log N) una vez (PrepararCandidatos) y, por punto, una
// construcción de coste casi lineal; a lo sumo D + 1 puntos. Cada punto
// guarda su cota, no su planificación: la memoria es O(N + puntos).
// Empates: los de ResolverConDelta.

#include <functional>
#include <string>
#include <vector>

#include "core/problema.h"
#include "core/resultado.h"
#include "solvers/candidatos.h"
#include "solvers/una_maquina.h"

namespace cronavel {

// Avisa del avance tras cada planificación: `valor` de 0 a `maximo`, la
// primera cota.
using Progreso = std::function<void(int valor, int maximo)>;

class PasosPuntos;

// Los puntos eficientes de los trabajos (el trabajo k + 1 en la posición k),
// que la lista guarda con ellos. Rechaza los datos que no pasan
// ComprobarTrabajos y un retraso máximo que no cabe en 16 bits. Con `pasos`,
// anota en él la cota y los valores de cada punto (pasos_puntos.h); si
// rechaza, lo deja vacío.
Resultado<PuntosEficientes> CalcularPuntosEficientes(const std::vector<TrabajoUnaMaquina>& trabajos,
                                                     const Progreso& progreso = {},
                                                     PasosPuntos* pasos = nullptr);

// Calcula los puntos del problema cargado y, si no los rechaza, restablece la
// tabla A, guarda sus fechas límite en la tabla B (GuardarLimites), deja los
// puntos en Eficientes y la última planificación hallada en la tabla A, en
// orden de fin. Si los rechaza no cambia nada. Con `pasos`, como la anterior.
Resultado<> CalcularPuntosEficientes(Problema& p, const Progreso& progreso = {},
                                     PasosPuntos* pasos = nullptr);

// La planificación que la enumeración construye con la cota `cota`: con la
// de un punto hallado con esos trabajos, exactamente la de ese punto. Lanza
// std::logic_error si ninguna planificación cumple la cota, lo que no ocurre
// con la de un punto. O(N log N).
Secuencia PlanificacionConCota(const std::vector<TrabajoUnaMaquina>& trabajos, int cota);

// La planificación del punto k (desde 0) de una lista: PlanificacionConCota
// con su cota. Para rehacer muchas, PlanificacionesEficientes.
Secuencia PlanificacionDelPunto(const PuntosEficientes& puntos, std::size_t k);

// Los números de los trabajos de una secuencia en el orden en que se
// procesan, cada uno seguido de un blanco: "4 3 2 1 ".
std::string TextoSecuencia(const Secuencia& secuencia);

// Las planificaciones de una lista de puntos, rehechas cuando se piden: el
// orden de los candidatos se prepara una vez, y cada planificación cuesta
// después O(N). Lee la lista, que debe durar y no cambiar mientras se use.
class PlanificacionesEficientes {
public:
    explicit PlanificacionesEficientes(const PuntosEficientes& puntos);
    PlanificacionesEficientes(PuntosEficientes&&) = delete;

    std::size_t size() const { return puntos_.size(); }
    // La del punto k, desde 0.
    Secuencia secuencia(std::size_t k) const;
    // TextoSecuencia de la del punto k.
    std::string texto(std::size_t k) const;

private:
    const PuntosEficientes& puntos_;
    OrdenCandidatos orden_;
};

// Escribe en la tabla A la planificación de un texto de TextoSecuencia
// (números de trabajo seguidos de un blanco), sin huecos desde 0, y la deja
// en orden de fin. Rechaza, sin cambiar nada, un texto que no nombra cada
// trabajo de la tabla exactamente una vez.
Resultado<> ReconstruirPlanificacion(Problema& p, const std::string& secuencia);

}  // namespace cronavel
