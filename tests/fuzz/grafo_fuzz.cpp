// El lector del fichero del grafo de precedencia con cualquier entrada, frente
// al modelo del formato (n, al menos 1, y después uno o más pares de nodos de
// 1 a n hasta el final): acepta lo mismo y lee los mismos arcos, y lo mismo
// si el texto le llega a trozos. Además, el motivo de un rechazo se puede
// mostrar, y un grafo aceptado, escrito y leído de nuevo, vuelve igual.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/fichero_grafo.h"
#include "fuentes_prueba.h"
#include "modelo_fichas.h"

namespace {

struct GrafoModelo {
    int nodos = 0;
    std::set<std::pair<int, int>> arcos;
};

std::optional<GrafoModelo> modeloGrafo(std::string_view texto) {
    const auto f = modelo::fichas(texto);
    // Tras n, un número par de fichas y al menos dos.
    if (f.size() < 3 || f.size() % 2 == 0) return std::nullopt;
    GrafoModelo g;
    const auto n = modelo::entero(f[0]);
    if (!n || *n < 1) return std::nullopt;
    g.nodos = *n;
    for (std::size_t i = 1; i < f.size(); i += 2) {
        const auto a = modelo::entero(f[i]);
        const auto b = modelo::entero(f[i + 1]);
        if (!a || !b || *a < 1 || *a > *n || *b < 1 || *b > *n) return std::nullopt;
        g.arcos.insert({*a, *b});
    }
    return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t tamano) {
    using namespace cronavel;
    const std::string_view texto(reinterpret_cast<const char*>(d), tamano);
    // Con muchos nodos el lector hace lo mismo con una matriz mayor, de hasta
    // 128 MB: se dejan, para que el fuzzing pruebe miles de entradas por
    // segundo y no decenas.
    const auto fichas = modelo::fichas(texto);
    if (!fichas.empty() && modelo::entero(fichas[0]).value_or(0) > 1000) return 0;
    const auto grafo = LeerGrafo(texto);

    FuenteATrozos trozos(texto, 1 + tamano % 7);
    const auto aTrozos = LeerGrafo(trozos);
    if (static_cast<bool>(aTrozos) != static_cast<bool>(grafo)) std::abort();
    if (!grafo && aTrozos.rechazo().motivo != grafo.rechazo().motivo) std::abort();
    if (grafo && !(*aTrozos == *grafo)) std::abort();

    const auto esperado = modeloGrafo(texto);
    if (static_cast<bool>(esperado) != static_cast<bool>(grafo)) std::abort();
    if (!grafo) {
        if (!modelo::sinControles(grafo.rechazo().motivo)) std::abort();
        return 0;
    }
    if (grafo->nodos() != esperado->nodos ||
        grafo->numArcos() != static_cast<int>(esperado->arcos.size()))
        std::abort();
    for (const auto& [a, b] : esperado->arcos)
        if (!grafo->arco(a, b)) std::abort();

    // Un grafo sin arcos se escribe solo con n, que no se puede leer; no se
    // acepta ninguno así, porque el lector exige al menos un par.
    const std::string escrito = TextoGrafo(*grafo);
    const auto releido = LeerGrafo(escrito);
    if (!releido || !(*releido == *grafo)) std::abort();
    if (TextoGrafo(*releido) != escrito) std::abort();
    return 0;
}
