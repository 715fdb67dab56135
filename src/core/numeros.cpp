#include "core/numeros.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>

namespace cronavel {

std::optional<Entero> aEntero(long long valor) {
    if (valor < kEnteroMin || valor > kEnteroMax) return std::nullopt;
    return static_cast<Entero>(valor);
}

std::optional<Entero> redondearEntero(double valor) {
    if (!std::isfinite(valor)) return std::nullopt;
    // El redondeo por defecto del procesador es al más cercano, empates al par.
    const double r = std::nearbyint(valor);
    if (r < kEnteroMin || r > kEnteroMax) return std::nullopt;
    return static_cast<Entero>(r);
}

std::optional<Entero> sumar(Entero a, Entero b) { return aEntero(static_cast<long long>(a) + b); }

namespace {

bool esBlanco(char c) { return c == ' ' || c == '\t'; }

std::string_view recortar(std::string_view t) {
    while (!t.empty() && esBlanco(t.front())) t.remove_prefix(1);
    while (!t.empty() && esBlanco(t.back())) t.remove_suffix(1);
    return t;
}

bool esCifra(char c) { return c >= '0' && c <= '9'; }

// Un número comprobado, sin exponente y sin signo más ("-12.5", "3"), a real.
// std::from_chars no mira la configuración regional: el separador es siempre
// el punto. Fuera del rango de double da, como strtod, infinito si sobra y
// cero si falta.
double convertirDecimal(std::string_view t) {
    double v = 0;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc::result_out_of_range) return v;
    const bool sobra = t.find_first_of("123456789") < t.find('.');
    const double magnitud = sobra ? HUGE_VAL : 0.0;
    return t.front() == '-' ? -magnitud : magnitud;
}

// Un número escrito por el usuario, en sus partes: las cifras de delante del
// separador decimal y las de detrás (una de las dos puede faltar).
struct NumeroEscrito {
    bool negativo = false;
    std::string_view entera;
    std::string_view fraccion;
};

std::optional<NumeroEscrito> analizar(std::string_view texto, char separadorDecimal) {
    std::string_view t = recortar(texto);
    NumeroEscrito n;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        n.negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    std::size_t i = 0;
    while (i < t.size() && esCifra(t[i])) ++i;
    n.entera = t.substr(0, i);
    if (i < t.size() && (t[i] == separadorDecimal || t[i] == '.')) {
        const std::size_t inicio = ++i;
        while (i < t.size() && esCifra(t[i])) ++i;
        n.fraccion = t.substr(inicio, i - inicio);
    }
    if (i < t.size() || (n.entera.empty() && n.fraccion.empty())) return std::nullopt;
    return n;
}

}  // namespace

std::optional<double> leerNumero(std::string_view texto, char separadorDecimal) {
    const auto n = analizar(texto, separadorDecimal);
    if (!n) return std::nullopt;
    std::string normal = n->negativo ? "-" : "";  // std::from_chars no admite el más
    normal.append(n->entera);
    if (!n->fraccion.empty()) normal.append(".").append(n->fraccion);
    return convertirDecimal(normal);
}

std::optional<Entero> leerEntero(std::string_view texto, char separadorDecimal) {
    const auto n = analizar(texto, separadorDecimal);
    if (!n) return std::nullopt;
    // La parte entera, que deja de crecer cuando ya no cabe en 16 bits.
    long magnitud = 0;
    for (const char c : n->entera) magnitud = std::min(magnitud * 10 + (c - '0'), 100000L);
    // La fracción frente a un medio, cifra a cifra: sin ceros a la derecha,
    // "5" es un empate, lo que empieza por más de 5 o por 5 y sigue, más.
    std::string_view f = n->fraccion;
    while (!f.empty() && f.back() == '0') f.remove_suffix(1);
    const bool empate = f == "5";
    const bool pasaDelMedio = !f.empty() && (f[0] > '5' || (f[0] == '5' && !empate));
    if (pasaDelMedio || (empate && magnitud % 2 == 1)) ++magnitud;
    return aEntero(n->negativo ? -magnitud : magnitud);
}

std::optional<int> leerEnteroEscrito(std::string_view texto, char separadorDecimal) {
    const auto n = analizar(texto, separadorDecimal);
    if (!n || n->fraccion.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
    long magnitud = 0;
    for (const char c : n->entera) magnitud = std::min(magnitud * 10 + (c - '0'), 100000L);
    const long valor = n->negativo ? -magnitud : magnitud;
    return static_cast<int>(std::clamp<long>(valor, kEnteroMin - 1, kEnteroMax + 1));
}

double leerNumeroInicial(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size() && esBlanco(texto[i])) ++i;
    std::string normal;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        if (texto[i] == '-') normal += '-';
        ++i;
    }
    int cifras = 0;
    while (i < texto.size() && esCifra(texto[i])) normal += texto[i++], ++cifras;
    if (i < texto.size() && texto[i] == '.') {
        normal += texto[i++];
        while (i < texto.size() && esCifra(texto[i])) normal += texto[i++], ++cifras;
    }
    if (cifras == 0) return 0.0;
    if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponente = "e";
        if (j < texto.size() && (texto[j] == '+' || texto[j] == '-')) exponente += texto[j++];
        const std::size_t inicio = j;
        while (j < texto.size() && esCifra(texto[j])) exponente += texto[j++];
        if (j > inicio) normal += exponente;
    }
    double v = 0;
    const auto [fin, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), v);
    // Fuera del rango de double, por arriba o por abajo, queda en 0.
    return ec == std::errc{} && std::isfinite(v) ? v : 0.0;
}

std::string formatoGeneral(double valor, int cifras, char separadorDecimal) {
    if (std::isnan(valor)) return "NaN";
    if (std::isinf(valor)) return valor < 0 ? "-Inf" : "Inf";
    if (valor == 0) return "0";  // también -0
    // Como "%.*G" de printf en la configuración "C", que es lo que std::to_chars
    // promete: sin ceros sobrantes y con al menos dos cifras de exponente.
    // Con 17 cifras cualquier double vuelve a ser el mismo: no hacen falta más.
    assert(cifras >= 1 && cifras <= std::numeric_limits<double>::max_digits10);
    char buf[64];
    const auto [fin, ec] =
        std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, cifras);
    assert(ec == std::errc{});
    std::string s(buf, fin);
    for (char& c : s) {
        if (c == '.') c = separadorDecimal;
        if (c == 'e') c = 'E';
    }
    return s;
}

std::string formatoCentesimas(double valor, char separadorDecimal) {
    if (!std::isfinite(valor)) return formatoGeneral(valor, 7, separadorDecimal);
    // El mayor double tiene 309 cifras delante del punto; con el punto y dos
    // decimales, cualquiera cabe.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 4> buf;
    const auto [fin, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(valor),
                                         std::chars_format::fixed, 2);
    assert(ec == std::errc{});
    std::string s(buf.data(), fin);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s.empty()) return "0";
    if (s.starts_with("0.")) s.erase(0, 1);
    for (char& c : s)
        if (c == '.') c = separadorDecimal;
    return (valor < 0 && s != "0" ? "-" : "") + s;
}

std::string formatoPorcentaje(double porcentaje, char separadorDecimal) {
    if (!std::isfinite(porcentaje)) return formatoGeneral(porcentaje, 7, separadorDecimal) + " %";
    char buf[64];
    const auto escrito =
        std::to_chars(buf, buf + sizeof buf, std::fabs(porcentaje), std::chars_format::fixed, 1);
    std::string s = porcentaje > 0 ? "+" : porcentaje < 0 ? "-" : "";
    for (const char* c = buf; c != escrito.ptr; ++c) s += *c == '.' ? separadorDecimal : *c;
    return s + " %";
}

std::string numeroConBlancos(long long valor) {
    char buf[24];
    char* fin = std::to_chars(buf, buf + sizeof buf, valor).ptr;
    std::string s = valor < 0 ? std::string() : std::string(1, ' ');
    s.append(buf, fin).push_back(' ');
    return s;
}

}  // namespace cronavel
