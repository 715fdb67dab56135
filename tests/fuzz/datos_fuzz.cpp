// El lector del fichero de datos con cualquier entrada: acepta o rechaza sin
// fallar, el motivo de un rechazo se puede mostrar, y lo que acepta se
// escribe y se vuelve a leer igual.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/fichero_datos.h"

namespace {

// Un motivo sin bytes de control, que un mensaje muestra entero.
bool sinControles(std::string_view motivo) {
    for (const char c : motivo)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace cronavel;
    const auto leidos = LeerDatos(std::string_view(reinterpret_cast<const char*>(datos), tamano));
    if (!leidos) {
        if (!sinControles(leidos.rechazo().motivo)) std::abort();
        return 0;
    }
    Problema escrito;
    CargarProblema(escrito, ProblemaDeDatos(*leidos));
    const auto releidos = LeerDatos(TextoDatos(escrito.Trabajos));
    if (!releidos) std::abort();
    Problema releido;
    CargarProblema(releido, ProblemaDeDatos(*releidos));
    if (releido.NumTrabajos() != escrito.NumTrabajos() || !(releido.Trabajos == escrito.Trabajos))
        std::abort();
    return 0;
}
