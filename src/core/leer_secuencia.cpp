/*
 * Parses a sequence box into job numbers in processing order. fichas splits the text with the
 * data-file separators. leerFichas checks each token in turn (integer, in 1..n, admitted, not
 * repeated), marks it in nombrado, and then reports any admitted elements never named. LeerOrden
 * applies that directly. LeerSecuenciaCadenas first decides whether the box lists chains or jobs:
 * a chain order is expanded into its jobs, while a job order is passed to ComprobarCadenasEnteras.
 * Every rejection is built with Caja::rechazo, so focus lands on that box.
 */
#include "core/leer_secuencia.h"

#include <algorithm>
#include <optional>

#include "core/comprobar_orden.h"
#include "core/fichas.h"
#include "core/lista_numeros.h"
#include "core/numeros.h"
#include "core/texto_legible.h"

namespace cronavel {

namespace {

// Los números escritos, separados como en los ficheros de datos.
std::vector<std::string_view> fichas(std::string_view texto) {
    std::vector<std::string_view> r;
    std::size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && esSeparadorDeFichas(texto[i])) ++i;
        const std::size_t inicio = i;
        while (i < texto.size() && !esSeparadorDeFichas(texto[i])) ++i;
        if (i > inicio) r.push_back(texto.substr(inicio, i - inicio));
    }
    return r;
}

// Un número de trabajo o de cadena escrito como entero, con la regla de las
// respuestas del problema 8 (leerEnteroEscrito): "2.0" es el 2, "2.5" no es
// un número entero. La coma separa fichas, así que dentro de una el
// separador decimal solo puede ser el punto. Lo que no cabe en 16 bits queda
// fuera de cualquier rango.
std::optional<int> entero(std::string_view ficha) { return leerEnteroEscrito(ficha, '.'); }

std::string elemento(Elementos que, const std::string& numero) {
    return (que == Elementos::Trabajos ? "el trabajo " : "la cadena ") + numero;
}

std::string rango(Elementos que, int n) {
    const std::string hasta = std::to_string(n);
    return que == Elementos::Trabajos ? "los trabajos van del 1 al " + hasta
                                      : "las cadenas van de la 1 a la " + hasta;
}

// Builds the sentence by count: one missing element is named, and several are counted and listed,
// as in "faltan 2 trabajos: " followed by the abbreviated list.
Rechazo faltan(const std::vector<int>& faltantes, Elementos que, const Caja& caja) {
    const bool trabajos = que == Elementos::Trabajos;
    if (faltantes.size() == 1)
        return caja.rechazo(EnLaCaja(caja) + " falta " +
                            elemento(que, std::to_string(faltantes[0])) + ".");
    return caja.rechazo(EnLaCaja(caja) + " faltan " + std::to_string(faltantes.size()) +
                        (trabajos ? " trabajos: " : " cadenas: ") + ListaAbreviada(faltantes) +
                        ".");
}

Resultado<std::vector<int>> leerFichas(const std::vector<std::string_view>& fs, int n,
                                       Elementos que, const Caja& caja,
                                       const Admitidos& admitidos) {
    // An empty si admits everything. Otherwise si.at(k) is used, so si must reach index n or at()
    // throws std::out_of_range.
    const auto admitido = [&](int k) {
        return admitidos.si.empty() || admitidos.si.at(static_cast<std::size_t>(k));
    };
    // Every per-token message is prefixed with the box name and ends in a full stop.
    const auto rechazo = [&](const std::string& motivo) {
        return caja.rechazo(EnLaCaja(caja) + ", " + motivo + ".");
    };
    // Sized n + 1 so element k indexes it directly, with std::max guarding a negative n.
    std::vector<char> nombrado(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    std::vector<int> orden;
    orden.reserve(fs.size());
    for (const std::string_view f : fs) {
        const auto v = entero(f);
        // The checks run in order: parse, range, admission, repeat. So "0" is reported as
        // nonexistent, and a repeat of a non-admitted element is reported as not admitted.
        if (!v)
            return rechazo(
                std::string("\"").append(textoLegible(f)).append("\" no es un número entero"));
        if (*v < 1 || *v > n)
            return rechazo(elemento(que, textoLegible(f)) + " no existe: " + rango(que, n));
        const int k = *v;
        // motivo is called only for an element within 1..n that si excludes.
        if (!admitido(k)) return rechazo(admitidos.motivo(k));
        char& ya = nombrado[static_cast<std::size_t>(k)];
        if (ya) return rechazo(elemento(que, std::to_string(k)) + " aparece dos veces");
        ya = 1;
        orden.push_back(k);
    }
    std::vector<int> faltantes;
    // Only admitted elements can be missing, so a box restricted by si need not name the excluded
    // ones.
    for (int k = 1; k <= n; ++k)
        if (!nombrado[static_cast<std::size_t>(k)] && admitido(k)) faltantes.push_back(k);
    // The empty-box message below applies only when something was missing, so an empty box with
    // nothing admitted returns an empty order.
    if (faltantes.empty()) return orden;
    // Una caja sin nada, cuando algo debía llevar, se dice así y no con la
    // lista de todo lo que falta.
    if (fs.empty()) return caja.rechazo("La caja \"" + caja.nombre + "\" está vacía.");
    return faltan(faltantes, que, caja);
}

}  // namespace

std::string EnLaCaja(const Caja& caja) { return "En la caja \"" + caja.nombre + "\""; }

Resultado<std::vector<int>> LeerOrden(std::string_view texto, int n, Elementos que,
                                      const Caja& caja, const Admitidos& admitidos) {
    return leerFichas(fichas(texto), n, que, caja, admitidos);
}

Resultado<std::vector<int>> LeerSecuenciaCadenas(std::string_view texto,
                                                 const CadenasEscritas& cadenas, int n,
                                                 const Caja& caja) {
    const std::vector<std::string_view> fs = fichas(texto);
    // c is the number of chains, compared below against both the token values and n.
    const int c = static_cast<int>(cadenas.size());
    // True when no token is an integer above c. Non-integer tokens do not block the chain reading;
    // leerFichas then rejects them as chain tokens.
    const bool soloCadenas = std::none_of(fs.begin(), fs.end(), [c](std::string_view f) {
        const auto v = entero(f);
        return v && *v > c;
    });
    // With 3 chains over 7 jobs, the box "2 1 3" is read as chains, but "2 1 5" is read as jobs
    // because 5 > 3. When c == n (each chain a single job), the job reading always applies.
    if (c < n && fs.size() <= cadenas.size() && soloCadenas) {
        // Empty Admitidos admits every chain, so leerFichas requires each chain 1..c exactly once.
        const auto orden = leerFichas(fs, c, Elementos::Cadenas, caja, {});
        if (!orden) return orden.rechazo();
        std::vector<int> trabajos;
        trabajos.reserve(static_cast<std::size_t>(n));
        // Chain k is cadenas[k - 1], and its jobs are appended in their internal order.
        for (const int k : *orden) {
            const std::vector<int>& cadena = cadenas[static_cast<std::size_t>(k - 1)];
            trabajos.insert(trabajos.end(), cadena.begin(), cadena.end());
        }
        return trabajos;
    }
    // Job reading: each job 1..n exactly once, after which every chain must appear whole,
    // contiguous and in its internal order.
    auto orden = leerFichas(fs, n, Elementos::Trabajos, caja, {});
    if (!orden) return orden.rechazo();
    if (auto enteras = ComprobarCadenasEnteras(*orden, cadenas, caja); !enteras)
        return enteras.rechazo();
    return orden;
}

}  // namespace cronavel
