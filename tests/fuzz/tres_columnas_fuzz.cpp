// El lector del fichero de tres columnas con cualquier entrada: acepta o
// rechaza sin fallar, el motivo de un rechazo se puede mostrar, y lo que
// acepta, escrito como el fichero de datos (N en su línea y una línea de tres
// números por trabajo), se vuelve a leer igual.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/fichero_tres.h"

namespace {

// Un motivo sin bytes de control, que un mensaje muestra entero.
bool sinControles(std::string_view motivo) {
    for (const char c : motivo)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

std::string escribir(const std::vector<cronavel::TiemposTres>& tiempos) {
    using cronavel::numeroConBlancos;
    std::string s = numeroConBlancos(static_cast<long long>(tiempos.size())) + "\r\n";
    for (const cronavel::TiemposTres& t : tiempos)
        s += numeroConBlancos(t.maquina1) + numeroConBlancos(t.maquina2) +
             numeroConBlancos(t.maquina3) + "\r\n";
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace cronavel;
    const auto leidos =
        LeerTresColumnas(std::string_view(reinterpret_cast<const char*>(datos), tamano));
    if (!leidos) {
        if (!sinControles(leidos.rechazo().motivo)) std::abort();
        return 0;
    }
    const auto releidos = LeerTresColumnas(escribir(*leidos));
    if (!releidos || !(*releidos == *leidos)) std::abort();
    Problema cargado;
    CargarProblema(cargado, ProblemaDeTresColumnas(*releidos));
    if (cargado.NumTrabajos() != static_cast<int>(leidos->size()) ||
        cargado.Trabajos3.filas() != cargado.NumTrabajos())
        std::abort();
    return 0;
}
