#pragma once
// Modelo de los ficheros de números del programa, escrito aparte de los
// lectores y de otra manera, para que los objetivos de fuzzing comparen lo que
// estos aceptan y leen con lo que deberían: el texto entero se parte de una
// vez en fichas con find_first_of, y cada ficha se juzga entera. Los lectores
// en cambio leen byte a byte, a trozos y sin guardar las fichas.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace modelo {

// Las fichas del texto, sin la marca de orden de bytes inicial.
inline std::vector<std::string_view> fichas(std::string_view texto) {
    if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
    constexpr std::string_view kSeparadores = " \t,\r\n";
    std::vector<std::string_view> r;
    for (std::size_t i = texto.find_first_not_of(kSeparadores); i != std::string_view::npos;) {
        const std::size_t fin = texto.find_first_of(kSeparadores, i);
        r.push_back(texto.substr(i, fin - i));
        i = texto.find_first_not_of(kSeparadores, fin);
    }
    return r;
}

// Una ficha que es un entero de 16 bits: signo opcional y solo cifras; su
// valor sin contar los ceros de delante.
inline std::optional<int> entero(std::string_view f) {
    const bool negativo = f.starts_with('-');
    if (f.starts_with('+') || negativo) f.remove_prefix(1);
    if (f.empty() || !std::all_of(f.begin(), f.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    f.remove_prefix(std::min(f.find_first_not_of('0'), f.size()));
    if (f.size() > 5) return std::nullopt;
    int magnitud = 0;
    for (const char c : f) magnitud = magnitud * 10 + (c - '0');
    const int v = negativo ? -magnitud : magnitud;
    if (v < -32768 || v > 32767) return std::nullopt;
    return v;
}

// Un fichero de trabajos: N, al menos 1, y `columnas` enteros por trabajo;
// lo que siga no cuenta. Los números de cada trabajo, o nada si no se acepta.
inline std::optional<std::vector<std::vector<int>>> filas(std::string_view texto, int columnas) {
    const auto f = fichas(texto);
    const auto n = f.empty() ? std::nullopt : entero(f[0]);
    if (!n || *n < 1) return std::nullopt;
    const std::size_t necesarias = 1 + static_cast<std::size_t>(*n * columnas);
    if (f.size() < necesarias) return std::nullopt;
    std::vector<std::vector<int>> r(static_cast<std::size_t>(*n));
    for (std::size_t i = 1; i < necesarias; ++i) {
        const auto v = entero(f[i]);
        if (!v) return std::nullopt;
        r[(i - 1) / static_cast<std::size_t>(columnas)].push_back(*v);
    }
    return r;
}

// Un texto que un mensaje puede mostrar entero: sin bytes de control.
inline bool sinControles(std::string_view motivo) {
    return std::none_of(motivo.begin(), motivo.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace modelo
