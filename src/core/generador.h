#pragma once
// Generador pseudoaleatorio único del programa: valores uniformes de
// simple precisión en [0, 1). Es propio (SplitMix64) para que la misma
// semilla dé los mismos valores con cualquier compilador y biblioteca.

#include <cstdint>

namespace cronavel {

class Generador {
public:
    // Vuelve al estado fijo de arranque.
    void reiniciar() { estado_ = kEstadoInicial; }
    // Resiembra a partir de un número: la misma semilla, los mismos valores.
    void sembrar(std::int64_t semilla);
    // Resiembra con una lectura de un reloj de alta resolución.
    void sembrarReloj(std::uint64_t ticks) { sembrar(static_cast<std::int64_t>(ticks)); }
    // Siguiente valor, con 24 bits de mantisa: 0 <= r < 1 exactamente en float.
    float siguiente();

private:
    static constexpr std::uint64_t kEstadoInicial = 0x2545F4914F6CDD1DULL;
    std::uint64_t estado_ = kEstadoInicial;
};

}  // namespace cronavel
