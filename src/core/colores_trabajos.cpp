#include "core/colores_trabajos.h"

#include <cmath>

namespace cronavel {

ColorRgb ColoresTrabajos::color(int trabajo, Generador& generador,
                                const std::function<std::uint64_t()>& reloj) {
    if (const auto it = colores_.find(trabajo); it != colores_.end()) return it->second;
    generador.sembrarReloj(reloj());
    // Al entero más cercano, empates al par, como todo redondeo del programa.
    const auto canal = [&] {
        return static_cast<int>(std::nearbyint(generador.siguiente() * 50.0 + 150));
    };
    ColorRgb nuevo;
    nuevo.rojo = canal();
    nuevo.verde = canal();
    nuevo.azul = canal();
    colores_.emplace(trabajo, nuevo);
    return nuevo;
}

}  // namespace cronavel
