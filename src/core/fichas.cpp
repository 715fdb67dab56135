#include "core/fichas.h"

#include <charconv>

#include "core/texto_legible.h"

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
    // Un signo como mucho: std::from_chars admite el menos y el más se quita
    // aquí, salvo delante de un menos ("+-5" no es un número).
    std::string_view cifras = ficha;
    if (cifras.size() > 1 && cifras[0] == '+' && cifras[1] != '-') cifras.remove_prefix(1);
    long long v = 0;
    const auto [fin, ec] = std::from_chars(cifras.data(), cifras.data() + cifras.size(), v);
    const bool entero = !cifras.empty() && fin == cifras.data() + cifras.size() &&
                        (ec == std::errc{} || ec == std::errc::result_out_of_range);
    std::string descripcion;
    if (!entero) {
        descripcion.append("\"")
            .append(textoLegible(ficha))
            .append("\" no es un número entero (")
            .append(que)
            .append(").");
        return Rechazo{descripcion};
    }
    const auto corto = ec == std::errc{} ? aEntero(v) : std::nullopt;
    if (!corto) {
        descripcion.append("El número ")
            .append(textoLegible(ficha))
            .append(" (")
            .append(que)
            .append(") está fuera del rango de -32768 a 32767.");
        return Rechazo{descripcion};
    }
    return *corto;
}

}  // namespace cronavel
