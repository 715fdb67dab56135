#pragma once
// Los colores de los trabajos en los diagramas: uno por trabajo, el mismo en
// todas las máquinas y en cada dibujo mientras dura el programa, para que un
// trabajo se siga de una máquina a otra. Se eligen al azar la primera vez
// que un trabajo necesita el suyo.

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "core/generador.h"

namespace cronavel {

// Cada canal entre 150 y 200: colores claros, nunca blancos, sobre los que
// se leen los números en negro.
struct ColorRgb {
    int rojo = 0;
    int verde = 0;
    int azul = 0;
    friend bool operator==(const ColorRgb&, const ColorRgb&) = default;
};

class ColoresTrabajos {
public:
    // El color del trabajo. El de un trabajo que aún no lo tiene sale del
    // generador del programa, resembrado antes con una lectura de `reloj`:
    // así dos trabajos seguidos no repiten la secuencia del generador.
    ColorRgb color(int trabajo, Generador& generador, const std::function<std::uint64_t()>& reloj);

private:
    std::unordered_map<int, ColorRgb> colores_;
};

}  // namespace cronavel
