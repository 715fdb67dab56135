/*
 * Tokenises user data files into 16-bit integers. LectorDatos keeps a view of the text and a
 * cursor. Each leer call skips separators, takes the next run of non-separators and hands it to
 * convertir, which names the value in any rejection. Only a view is held, so the text must outlive
 * the reader.
 */
#include "core/lector_datos.h"

#include <charconv>
#include <optional>

namespace cronavel {

namespace {

bool esSeparador(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// Un número entero de 16 bits, o el rechazo que nombra `que`.
Resultado<Entero> convertir(std::string_view ficha, const std::string& que) {
    std::string_view cifras = ficha;
    // from_chars does not accept a leading '+', so it is dropped first: "+7" reads as 7, while "+"
    // alone leaves an empty view and is rejected.
    if (!cifras.empty() && cifras.front() == '+') cifras.remove_prefix(1);
    long long v = 0;
    const auto [fin, ec] = std::from_chars(cifras.data(), cifras.data() + cifras.size(), v);
    // Out of range still counts as an integer, so "99999" gets the range message rather than "not
    // an integer". A token with trailing characters, such as "3a" or "2.5", is not an integer.
    const bool entero = !cifras.empty() && fin == cifras.data() + cifras.size() &&
                        (ec == std::errc{} || ec == std::errc::result_out_of_range);
    std::string descripcion;
    if (!entero) {
        descripcion.append("\"")
            .append(ficha)
            .append("\" no es un número entero (")
            .append(que)
            .append(").");
        return Rechazo{descripcion};
    }
    // aEntero narrows to 16 bits; 40000 fails there, as does anything from_chars found out of
    // range, and both get the range message.
    const auto corto = ec == std::errc{} ? aEntero(v) : std::nullopt;
    if (!corto) {
        descripcion.append("El número ")
            .append(ficha)
            .append(" (")
            .append(que)
            .append(") está fuera del rango de -32768 a 32767.");
        return Rechazo{descripcion};
    }
    return *corto;
}

}  // namespace

Resultado<Entero> LectorDatos::leer(const std::string& que) {
    while (pos_ < texto_.size() && esSeparador(texto_[pos_])) ++pos_;
    // Reached when only separators remained, or the text was empty: a number was expected and none
    // is there.
    if (pos_ == texto_.size())
        return Rechazo{"El fichero termina antes de tiempo: falta " + que + "."};
    const std::size_t inicio = pos_;
    while (pos_ < texto_.size() && !esSeparador(texto_[pos_])) ++pos_;
    return convertir(texto_.substr(inicio, pos_ - inicio), que);
}

Resultado<Entero> LectorDatos::leerNumTrabajos() {
    const auto n = leer("el número de trabajos");
    // A failed read is passed through unchanged; only a parsed value below 1 gets this message.
    if (n && *n < 1)
        return Rechazo{"El número de trabajos debe ser al menos 1 y el fichero indica " +
                       std::to_string(*n) + "."};
    return n;
}

}  // namespace cronavel
