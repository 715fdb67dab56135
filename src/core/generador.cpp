#include "core/generador.h"

namespace cronavel {

namespace {
std::uint64_t mezclar(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

void Generador::sembrar(std::int64_t semilla) {
    // La semilla se combina con el estado actual, de modo que sembrar tras
    // reiniciar depende solo de la semilla.
    estado_ = mezclar(estado_ ^ static_cast<std::uint64_t>(semilla));
}

float Generador::siguiente() {
    estado_ += 0x9E3779B97F4A7C15ULL;
    const std::uint64_t z = mezclar(estado_);
    return static_cast<float>(z >> 40) / 16777216.0f;
}

}  // namespace cronavel
