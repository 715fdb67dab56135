#pragma once
// La elección de la construcción hacia atrás de los problemas 3, 4 y 5.
//
// Regla (SeleccionarCandidato): el trabajo que ocupa el final del bloque aún
// sin programar, que acaba en T, es, entre los pendientes cuya fecha tope
// (fecha límite más la holgura) no es anterior a T, el de mayor tiempo de
// proceso. Es la regla de Smith: da la menor suma de fines entre las
// planificaciones que cumplen todas las fechas tope, y si alguna las cumple
// nunca se queda sin candidato.
// Empates: con Desempate::PorNumero gana el de menor número (problema 3);
// con Desempate::PorLimite gana la fecha tope más tardía y, a igualdad de
// las dos cosas, el menor número (problemas 4 y 5), de modo que el retraso
// máximo es el menor posible entre las planificaciones de menor suma. Un
// trabajo de tiempo 0 es un candidato como otro cualquiera.
// Complejidad: O(log N) amortizado por elección. En lugar de recorrer la
// tabla en cada pasada, un montículo guarda los trabajos cuya fecha tope ya
// alcanza T: como T solo baja, cada trabajo entra una vez, en el orden de
// OrdenLimiteDecreciente, y el mejor sale el primero. La elección es la misma
// que la del recorrido de la tabla con la regla de arriba.

#include <optional>
#include <queue>
#include <vector>

#include "solvers/una_maquina.h"

namespace cronavel {

enum class Desempate { PorNumero, PorLimite };

class Candidatos {
public:
    // `porLimite` es OrdenLimiteDecreciente(trabajos), que no depende de la
    // holgura y se calcula una vez para todas las construcciones.
    Candidatos(const std::vector<TrabajoUnaMaquina>& trabajos,
               const std::vector<std::size_t>& porLimite, int holgura, Desempate desempate);
    // El montículo compara a través de esta instancia: no se copia.
    Candidatos(const Candidatos&) = delete;
    Candidatos& operator=(const Candidatos&) = delete;

    // El trabajo que termina en T, que desde ese momento deja de estar
    // pendiente, o std::nullopt si ningún pendiente puede terminar en T. T no
    // puede subir de una llamada a la siguiente.
    std::optional<std::size_t> SeleccionarCandidato(int T);

private:
    struct Menor {
        const Candidatos* c;
        bool operator()(std::size_t a, std::size_t b) const;
    };

    const std::vector<TrabajoUnaMaquina>& trabajos_;
    const std::vector<std::size_t>& porLimite_;
    int holgura_;
    Desempate desempate_;
    std::size_t siguiente_ = 0;
    std::priority_queue<std::size_t, std::vector<std::size_t>, Menor> listos_;
};

// La construcción entera: N elecciones desde T = suma de los tiempos; cada
// trabajo elegido acaba en T y T baja en su tiempo. std::nullopt si alguna
// pasada no halla candidato: entonces ninguna planificación cumple las fechas
// tope. O(N log N).
std::optional<Secuencia> ConstruirHaciaAtras(const std::vector<TrabajoUnaMaquina>& trabajos,
                                             const std::vector<std::size_t>& porLimite, int holgura,
                                             Desempate desempate);

}  // namespace cronavel
