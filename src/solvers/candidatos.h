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
// Complejidad: la preferencia entre dos trabajos no depende de T ni de la
// holgura, así que se ordenan una vez por preferencia y por fecha límite,
// O(N log N) (PrepararCandidatos). Después, cada construcción es una cola de
// prioridad sobre ese orden: como T solo baja, cada trabajo entra una vez,
// cuando su fecha tope alcanza T, y el preferido sale el primero; con un bit
// por trabajo y un bit por cada 64, entrar cuesta O(1) y salir O(N / 4096),
// unas pocas palabras para los tamaños del programa. La elección es la misma
// que la de recorrer la tabla en cada pasada con la regla de arriba.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "solvers/una_maquina.h"

namespace cronavel {

enum class Desempate { PorNumero, PorLimite };

// Lo que la elección necesita de los trabajos y no depende de la holgura: se
// prepara una vez para todas las construcciones de una instancia.
struct OrdenCandidatos {
    // Un trabajo que pasa a poder acabar en T: su fecha límite y su lugar en
    // porPreferencia.
    struct Entrada {
        int limite = 0;
        std::size_t lugar = 0;
    };
    std::vector<Entrada> entradas;            // por fecha límite decreciente
    std::vector<std::size_t> porPreferencia;  // posiciones, la preferida la primera
};
OrdenCandidatos PrepararCandidatos(const std::vector<TrabajoUnaMaquina>& trabajos,
                                   Desempate desempate);

class Candidatos {
public:
    // `orden` es el de PrepararCandidatos y debe durar lo que dure esta
    // instancia.
    Candidatos(const OrdenCandidatos& orden, int holgura);
    Candidatos(OrdenCandidatos&&, int) = delete;

    // El trabajo que termina en T, que desde ese momento deja de estar
    // pendiente, o std::nullopt si ningún pendiente puede terminar en T. T no
    // puede subir de una llamada a la siguiente.
    std::optional<std::size_t> SeleccionarCandidato(int T);

    // Cuántas entradas (por fecha límite decreciente) pueden ya terminar en
    // el último T pedido, elegidas o no.
    std::size_t admitidos() const { return siguiente_; }

private:
    static constexpr std::size_t kBits = 64;
    static std::size_t palabras(std::size_t bits) { return (bits + kBits - 1) / kBits; }

    const OrdenCandidatos& orden_;
    int holgura_;
    std::size_t siguiente_ = 0;  // la próxima de las entradas
    // Los que ya pueden acabar en T, por su lugar de preferencia: un bit por
    // trabajo y un bit de resumen por cada palabra que tiene alguno.
    std::vector<std::uint64_t> listos_;
    std::vector<std::uint64_t> resumen_;
};

// En la cabecera para que se expanda dentro del bucle que la llama: devolver
// el std::optional por la pila costaba más que la propia elección.
inline std::optional<std::size_t> Candidatos::SeleccionarCandidato(int T) {
    const std::vector<OrdenCandidatos::Entrada>& entradas = orden_.entradas;
    for (; siguiente_ < entradas.size() && entradas[siguiente_].limite + holgura_ >= T;
         ++siguiente_) {
        const std::size_t lugar = entradas[siguiente_].lugar;
        listos_[lugar / kBits] |= std::uint64_t{1} << (lugar % kBits);
        resumen_[lugar / kBits / kBits] |= std::uint64_t{1} << (lugar / kBits % kBits);
    }
    const auto conAlguno =
        std::find_if(resumen_.begin(), resumen_.end(), [](std::uint64_t r) { return r != 0; });
    if (conAlguno == resumen_.end()) return std::nullopt;
    const std::size_t palabra = static_cast<std::size_t>(conAlguno - resumen_.begin()) * kBits +
                                static_cast<std::size_t>(std::countr_zero(*conAlguno));
    std::uint64_t& bits = listos_[palabra];
    const std::size_t lugar = palabra * kBits + static_cast<std::size_t>(std::countr_zero(bits));
    bits &= bits - 1;
    if (bits == 0) *conAlguno &= *conAlguno - 1;
    return orden_.porPreferencia[lugar];
}

class PasosHaciaAtras;

// La construcción entera: N elecciones desde T = suma de los tiempos; cada
// trabajo elegido acaba en T y T baja en su tiempo. std::nullopt si alguna
// pasada no halla candidato: entonces ninguna planificación cumple las fechas
// tope. Con `pasos`, anota en él cada elección (pasos_hacia_atras.h), salvo
// el desempate y el problema, que pone quien llama; sin planificación, lo
// deja vacío.
std::optional<Secuencia> ConstruirHaciaAtras(const std::vector<TrabajoUnaMaquina>& trabajos,
                                             const OrdenCandidatos& orden, int holgura,
                                             PasosHaciaAtras* pasos = nullptr);

}  // namespace cronavel
