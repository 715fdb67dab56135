// Las reglas numéricas con cualquier texto y cualquier double, frente a un
// modelo: leerNumero, leerEntero y leerEnteroEscrito aceptan lo mismo que el
// autómata del modelo, el real es el que da strtod en la configuración "C",
// el entero el que sale de redondear las cifras escritas y el escrito el de
// las cifras si la fracción no tiene más que ceros; leerNumeroInicial lee lo
// mismo que strtod del tramo de cifras, signos, puntos y exponentes del
// principio; redondearEntero redondea al par en los empates; y
// formatoCentesimas y formatoGeneral escriben textos bien formados que
// vuelven a dar el valor.
// El primer byte elige el separador decimal y el resto es el texto; si hay
// ocho bytes o más detrás, los ocho primeros son además un double.
#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/numeros.h"
#include "modelo_numeros.h"

namespace {

// Una configuración "C" propia para strtod, no la del proceso.
locale_t configuracionC() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// El double más cercano, infinito si se pasa y 0 o un subnormal si se queda
// corto.
double strtodC(const std::string& s) { return strtod_l(s.c_str(), nullptr, configuracionC()); }

// El mismo double; uno por debajo del rango normal (subnormal) también
// puede quedarse en 0.
bool mismoReal(double obtenido, double esperado) {
    return obtenido == esperado || (std::fabs(esperado) < DBL_MIN && obtenido == 0);
}

std::string normal(const modelo::NumeroEscrito& n) {
    return (n.negativo ? "-" : "") + (n.entera.empty() ? "0" : n.entera) + "." + n.fraccion;
}

void comprobarTexto(std::string_view texto, char separador) {
    using namespace cronavel;
    const auto escrito = modelo::numero(texto, separador);
    const auto real = leerNumero(texto, separador);
    if (real.has_value() != escrito.has_value()) std::abort();
    if (escrito && !mismoReal(*real, strtodC(normal(*escrito)))) std::abort();
    const auto entero = leerEntero(texto, separador);
    const auto esperado = escrito ? modelo::redondeado(*escrito) : std::nullopt;
    if (entero.has_value() != esperado.has_value() || (entero && *entero != *esperado))
        std::abort();
    const auto exacto = leerEnteroEscrito(texto, separador);
    if (exacto != (escrito ? modelo::enteroEscrito(*escrito) : std::nullopt)) std::abort();

    // Val: el tramo inicial, tras blancos y tabuladores, de lo que puede ser
    // parte de un número; lo que strtod no lee de él, o infinito, es 0.
    const std::size_t desde = std::min(texto.find_first_not_of(" \t"), texto.size());
    const std::size_t hasta =
        std::min(texto.find_first_not_of("0123456789+-.eE", desde), texto.size());
    const double inicial = strtodC(std::string(texto.substr(desde, hasta - desde)));
    if (!mismoReal(leerNumeroInicial(texto), std::isinf(inicial) ? 0.0 : inicial)) std::abort();
}

// Lo escrito por formatoCentesimas y formatoGeneral, de vuelta a número: en
// long double, que tiene más alcance, porque el mayor double escrito con 15
// cifras ya se pasa del mayor double.
long double releer(std::string s, char separador) {
    for (char& c : s) {
        if (c == separador) c = '.';
        if (c == 'E') c = 'e';
    }
    if (s.starts_with('.') || s.starts_with("-.")) s.insert(s.find('.'), "0");
    char* fin = nullptr;
    const long double v = strtold_l(s.c_str(), &fin, configuracionC());
    if (fin != s.c_str() + s.size()) std::abort();
    return v;
}

double ulp(double v) { return std::nextafter(std::fabs(v), INFINITY) - std::fabs(v); }

void comprobarReal(double v, char separador) {
    using namespace cronavel;
    const auto r = redondearEntero(v);
    std::optional<int> esperado;
    if (std::isfinite(v)) {
        const double suelo = std::floor(v);
        const double resto = v - suelo;
        const double cercano = resto > 0.5   ? suelo + 1
                               : resto < 0.5 ? suelo
                                             : suelo + std::fabs(std::fmod(suelo, 2.0));
        if (cercano >= -32768 && cercano <= 32767) esperado = static_cast<int>(cercano);
    }
    if (r.has_value() != esperado.has_value() || (r && *r != *esperado)) std::abort();

    const std::string centesimas = formatoCentesimas(v, separador);
    const std::string general = formatoGeneral(v, 15, separador);
    if (std::isnan(v)) {
        if (centesimas != "NaN" || general != "NaN") std::abort();
        return;
    }
    if (std::isinf(v)) {
        const char* inf = v < 0 ? "-Inf" : "Inf";
        if (centesimas != inf || general != inf) std::abort();
        return;
    }
    // Centésimas: [-]cifras[,c[c]], sin cero delante de la coma, sin cero
    // al final de los decimales y sin "-0".
    std::string_view c = centesimas;
    if (c.starts_with('-')) c.remove_prefix(1);
    const std::size_t coma = c.find(separador);
    const std::string_view entera = c.substr(0, coma);
    const std::string_view decimales = coma == std::string_view::npos ? "" : c.substr(coma + 1);
    const auto soloCifras = [](std::string_view s) {
        return s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!soloCifras(entera) || !soloCifras(decimales) || decimales.size() > 2) std::abort();
    if (coma != std::string_view::npos && (decimales.empty() || decimales.back() == '0'))
        std::abort();
    if (entera.empty() ? coma == std::string_view::npos : entera.starts_with('0') && c != "0")
        std::abort();
    if (centesimas == "-0") std::abort();
    const long double vuelta = releer(centesimas, separador);
    if (std::fabs(v) >= 0x1p53 ? vuelta != v : std::fabs(vuelta - v) > 0.005 + ulp(v)) std::abort();

    // General: quince cifras significativas, que devuelven el valor con
    // un error relativo de medio en la decimoquinta.
    if (general.find_first_not_of("0123456789-+E" + std::string(1, separador)) != std::string::npos)
        std::abort();
    const long double vueltaGeneral = releer(general, separador);
    if (std::fabs(vueltaGeneral - v) > std::fabs(v) * 1e-14L + DBL_TRUE_MIN) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano < 1) return 0;
    const char separador = datos[0] % 2 == 0 ? ',' : '.';
    const std::string_view texto(reinterpret_cast<const char*>(datos) + 1, tamano - 1);
    comprobarTexto(texto, separador);
    if (const auto v = cronavel::leerNumero(texto, separador)) comprobarReal(*v, separador);
    if (texto.size() >= sizeof(double)) {
        double v = 0;
        std::memcpy(&v, texto.data(), sizeof v);
        comprobarReal(v, separador);
    }
    return 0;
}
