// El lector del fichero de datos con cualquier entrada, frente al modelo del
// formato: acepta lo mismo y lee los mismos números, y lo mismo si el texto
// le llega a trozos. Además, el motivo de un rechazo se puede mostrar y lo
// que acepta se escribe y se vuelve a leer igual.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/fichero_datos.h"
#include "fuentes_prueba.h"
#include "modelo_fichas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace cronavel;
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    const auto leidos = LeerDatos(texto);

    FuenteATrozos trozos(texto, 1 + tamano % 7);
    const auto aTrozos = LeerDatos(trozos);
    if (static_cast<bool>(aTrozos) != static_cast<bool>(leidos)) std::abort();
    if (!leidos && aTrozos.rechazo().motivo != leidos.rechazo().motivo) std::abort();
    if (leidos && !(*aTrozos == *leidos)) std::abort();

    const auto esperado = modelo::filas(texto, 2);
    if (static_cast<bool>(esperado) != static_cast<bool>(leidos)) std::abort();
    if (!leidos) {
        if (!modelo::sinControles(leidos.rechazo().motivo)) std::abort();
        return 0;
    }
    if (leidos->size() != esperado->size()) std::abort();
    for (std::size_t k = 0; k < leidos->size(); ++k) {
        const Trabajo& t = (*leidos)[k];
        if (t.numero != static_cast<int>(k) + 1 || t.proceso != (*esperado)[k][0] ||
            t.limite != (*esperado)[k][1] || t.inicio != 0 || t.fin != 0)
            std::abort();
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
