#include "core/fichas.h"

#include <charconv>

namespace cronavel {

namespace {

bool esSeparador(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::string_view> Lector::siguiente() {
    while (pos_ < texto_.size() && esSeparador(texto_[pos_])) ++pos_;
    if (pos_ == texto_.size()) return std::nullopt;
    const std::size_t inicio = pos_;
    while (pos_ < texto_.size() && !esSeparador(texto_[pos_])) ++pos_;
    return texto_.substr(inicio, pos_ - inicio);
}

bool Lector::quedan() const {
    for (std::size_t i = pos_; i < texto_.size(); ++i)
        if (!esSeparador(texto_[i])) return true;
    return false;
}

Resultado<Entero> Lector::leer(const std::string& que) {
    const auto ficha = siguiente();
    if (!ficha) return Rechazo{"El fichero termina antes de tiempo: falta " + que + "."};
    return convertir(*ficha, que);
}

Resultado<Entero> convertir(std::string_view ficha, const std::string& que) {
    std::string_view cifras = ficha;
    if (!cifras.empty() && cifras.front() == '+') cifras.remove_prefix(1);
    long long v = 0;
    const auto [fin, ec] = std::from_chars(cifras.data(), cifras.data() + cifras.size(), v);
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

}  // namespace cronavel
