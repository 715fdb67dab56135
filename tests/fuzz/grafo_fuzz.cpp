// Lector del fichero del grafo de precedencia con entradas arbitrarias: no
// debe fallar nunca, y un grafo aceptado, escrito y leído de nuevo, vuelve
// igual arco por arco.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/fichero_grafo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
    const std::string_view texto(reinterpret_cast<const char*>(d), n);
    const auto grafo = cronavel::LeerGrafo(texto);
    if (!grafo) return 0;
    const std::string escrito = cronavel::TextoGrafo(*grafo);
    const auto releido = cronavel::LeerGrafo(escrito);
    // Un grafo sin arcos se escribe solo con n, que no se puede leer; no se
    // acepta ninguno así, porque el lector exige al menos un par.
    if (!releido || !(*releido == *grafo)) std::abort();
    if (cronavel::TextoGrafo(*releido) != escrito) std::abort();
    return 0;
}
