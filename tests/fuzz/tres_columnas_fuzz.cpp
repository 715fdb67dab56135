// El lector del fichero de tres columnas con cualquier entrada, frente al
// modelo del formato: acepta lo mismo y lee los mismos tiempos, y lo mismo si
// el texto le llega a trozos. Además, el motivo de un rechazo se puede
// mostrar, y lo que acepta, escrito como el fichero de datos (N en su línea y
// una línea de tres números por trabajo), se vuelve a leer igual.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/fichero_tres.h"
#include "fuentes_prueba.h"
#include "modelo_fichas.h"

namespace {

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
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    const auto leidos = LeerTresColumnas(texto);

    FuenteATrozos trozos(texto, 1 + tamano % 7);
    const auto aTrozos = LeerTresColumnas(trozos);
    if (static_cast<bool>(aTrozos) != static_cast<bool>(leidos)) std::abort();
    if (!leidos && aTrozos.rechazo().motivo != leidos.rechazo().motivo) std::abort();
    if (leidos && !(*aTrozos == *leidos)) std::abort();

    const auto esperado = modelo::filas(texto, 3);
    if (static_cast<bool>(esperado) != static_cast<bool>(leidos)) std::abort();
    if (!leidos) {
        if (!modelo::sinControles(leidos.rechazo().motivo)) std::abort();
        return 0;
    }
    if (leidos->size() != esperado->size()) std::abort();
    for (std::size_t k = 0; k < leidos->size(); ++k) {
        const TiemposTres& t = (*leidos)[k];
        const std::vector<int>& e = (*esperado)[k];
        if (t.maquina1 != e[0] || t.maquina2 != e[1] || t.maquina3 != e[2]) std::abort();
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
