#pragma once
// Modelo de los números que escribe el usuario, escrito aparte de
// core/numeros.* y de otra manera, para que los objetivos de fuzzing comparen
// con él: un autómata de cuatro estados reconoce el número y el redondeo se
// hace sumando un medio a las cifras escritas.

#include <optional>
#include <string>
#include <string_view>

namespace modelo {

struct NumeroEscrito {
    bool negativo = false;
    std::string entera;    // cifras delante del separador
    std::string fraccion;  // cifras detrás
};

// Blancos y tabuladores a los lados; signo opcional; cifras con un separador
// decimal como mucho, el del sistema o el punto; al menos una cifra.
inline std::optional<NumeroEscrito> numero(std::string_view t, char separador) {
    const std::size_t desde = t.find_first_not_of(" \t");
    if (desde == std::string_view::npos) return std::nullopt;
    t = t.substr(desde, t.find_last_not_of(" \t") + 1 - desde);
    enum class Estado { Inicio, Signo, Entera, Fraccion } estado = Estado::Inicio;
    NumeroEscrito n;
    for (const char c : t) {
        if (c >= '0' && c <= '9') {
            (estado == Estado::Fraccion ? n.fraccion : n.entera) += c;
            if (estado != Estado::Fraccion) estado = Estado::Entera;
        } else if ((c == '+' || c == '-') && estado == Estado::Inicio) {
            n.negativo = c == '-';
            estado = Estado::Signo;
        } else if ((c == separador || c == '.') && estado != Estado::Fraccion) {
            estado = Estado::Fraccion;
        } else {
            return std::nullopt;
        }
    }
    if (n.entera.empty() && n.fraccion.empty()) return std::nullopt;
    return n;
}

// El entero más cercano, al par en un empate, si cabe en 16 bits: la parte
// entera de x + 0,5 (la primera cifra decimal, si es 5 o más, lleva una
// unidad), y uno menos si era un empate exacto y ha quedado impar.
inline std::optional<int> redondeado(const NumeroEscrito& n) {
    const std::size_t primera = n.entera.find_first_not_of('0');
    const std::string cifras = primera == std::string::npos ? "" : n.entera.substr(primera);
    if (cifras.size() > 6) return std::nullopt;
    long r = 0;
    for (const char c : cifras) r = r * 10 + (c - '0');
    if (!n.fraccion.empty() && n.fraccion[0] >= '5') ++r;
    const bool empate = !n.fraccion.empty() && n.fraccion[0] == '5' &&
                        n.fraccion.find_first_not_of('0', 1) == std::string::npos;
    if (empate && r % 2 != 0) --r;
    const long v = n.negativo ? -r : r;
    if (v < -32768 || v > 32767) return std::nullopt;
    return static_cast<int>(v);
}

// El entero escrito, si la fracción no tiene más que ceros; lo que no cabe en
// 16 bits, justo fuera del rango por su lado.
inline std::optional<int> enteroEscrito(const NumeroEscrito& n) {
    if (n.fraccion.find_first_not_of('0') != std::string::npos) return std::nullopt;
    const std::size_t primera = n.entera.find_first_not_of('0');
    const std::string cifras = primera == std::string::npos ? "" : n.entera.substr(primera);
    long r = 0;
    if (cifras.size() > 6)
        r = 32769;
    else
        for (const char c : cifras) r = r * 10 + (c - '0');
    const long v = n.negativo ? -r : r;
    if (v > 32767) return 32768;
    if (v < -32768) return -32769;
    return static_cast<int>(v);
}

}  // namespace modelo
