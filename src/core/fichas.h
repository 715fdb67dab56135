#pragma once
// Lectura de los ficheros de texto del programa como lista de números:
// blancos, tabuladores, comas y saltos de línea separan las fichas, y cada
// ficha debe ser un entero de 16 bits.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/numeros.h"
#include "core/resultado.h"

namespace cronavel {

class Lector {
public:
    explicit Lector(std::string_view t) : texto_(t) {}

    // La siguiente ficha, o std::nullopt al final del texto.
    std::optional<std::string_view> siguiente();
    // Queda alguna ficha por leer (no solo separadores).
    bool quedan() const;
    // El siguiente número, que es `que` para los mensajes; al final del texto
    // rechaza porque falta.
    Resultado<Entero> leer(const std::string& que);

private:
    std::string_view texto_;
    std::size_t pos_ = 0;
};

// Un número entero de 16 bits, o el rechazo que dice qué ficha falla y qué
// dato (`que`) debía ser.
Resultado<Entero> convertir(std::string_view ficha, const std::string& que);

}  // namespace cronavel
