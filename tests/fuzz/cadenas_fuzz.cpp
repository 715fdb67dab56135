// La lectura de las cajas de las cadenas con cualquier texto, frente a un
// modelo: acepta lo mismo y da las mismas cadenas. El primer byte da el
// número de trabajos (0 a 19), el segundo el separador decimal, y el resto,
// partido por saltos de línea, son las cajas. Un rechazo se puede mostrar
// entero, por largo o raro que sea lo escrito, y nombra una cadena que existe.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/leer_cadenas.h"
#include "modelo_fichas.h"
#include "modelo_numeros.h"

namespace {

using cronavel::CadenasEscritas;

// Las cajas con todos los trabajos 1..n una vez cada uno; nada si no.
std::optional<CadenasEscritas> modeloCadenas(const std::vector<std::string>& cajas, int n,
                                             char separador) {
    CadenasEscritas cadenas;
    std::vector<bool> visto(static_cast<std::size_t>(n) + 1, false);
    for (const std::string& caja : cajas) {
        cadenas.emplace_back();
        for (std::size_t i = caja.find_first_not_of(" \t"); i != std::string::npos;) {
            const std::size_t fin = caja.find_first_of(" \t", i);
            const auto escrito = modelo::numero(caja.substr(i, fin - i), separador);
            const auto k = escrito ? modelo::redondeado(*escrito) : std::nullopt;
            if (!k || *k < 1 || *k > n || visto[static_cast<std::size_t>(*k)]) return std::nullopt;
            visto[static_cast<std::size_t>(*k)] = true;
            cadenas.back().push_back(*k);
            i = caja.find_first_not_of(" \t", fin);
        }
        if (cadenas.back().empty()) return std::nullopt;
    }
    for (int k = 1; k <= n; ++k)
        if (!visto[static_cast<std::size_t>(k)]) return std::nullopt;
    return cadenas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano < 2) return 0;
    const int n = datos[0] % 20;
    const char separador = datos[1] % 2 == 0 ? ',' : '.';
    std::vector<std::string> cajas(1);
    for (const char c : std::string_view(reinterpret_cast<const char*>(datos) + 2, tamano - 2)) {
        if (c == '\n')
            cajas.emplace_back();
        else
            cajas.back() += c;
    }

    const auto leidas = cronavel::LeerCadenas(cajas, n, separador);
    const auto esperadas = modeloCadenas(cajas, n, separador);
    if (static_cast<bool>(leidas) != static_cast<bool>(esperadas)) std::abort();
    if (leidas) {
        if (*leidas != *esperadas) std::abort();
        return 0;
    }
    const cronavel::Rechazo& r = leidas.rechazo();
    // El mensaje más largo posible: un trozo cortado a 40 caracteres de hasta
    // cuatro bytes, o la lista de los diez primeros trabajos sin cadena.
    if (r.motivo.size() > 300 || !modelo::sinControles(r.motivo)) std::abort();
    if (r.dato != cronavel::Dato::Cadena || r.numero < 1 ||
        r.numero > static_cast<int>(cajas.size()))
        std::abort();
    return 0;
}
