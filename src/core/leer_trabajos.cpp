/*
 * Turns the process time and due date written for each job into a job table, stopping at the first
 * box that is empty or does not read as a 16-bit integer. leerCaja reads one box and builds its
 * rejection message, and LeerTrabajosEscritos calls it for each job in turn, process time before
 * due date.
 */
#include "core/leer_trabajos.h"

#include <string_view>

#include "core/numeros.h"

namespace cronavel {

namespace {

// An empty box gets the "missing" message; any other text that leerEntero rejects gets the range
// message. Both carry the kind of value and the job number.
Resultado<Entero> leerCaja(std::string_view texto, char separadorDecimal, Dato dato, int trabajo) {
    const bool proceso = dato == Dato::Proceso;
    const std::string numero = std::to_string(trabajo);
    if (texto.empty())
        return Rechazo{(proceso ? "Falta el tiempo de proceso para el trabajo "
                                : "Falta la fecha límite para el trabajo ") +
                           numero,
                       dato, trabajo};
    if (const auto valor = leerEntero(texto, separadorDecimal)) return *valor;
    return Rechazo{
        (proceso ? "El tiempo de proceso del trabajo " : "La fecha límite del trabajo ") + numero +
            " debe ser un número entre -32768 y 32767.",
        dato, trabajo};
}

}  // namespace

Resultado<TablaTrabajos> LeerTrabajosEscritos(const std::vector<TrabajoEscrito>& escritos,
                                              char separadorDecimal) {
    // The table has one row per written job, and rows are 1-based, so row i takes escritos[i - 1]:
    // three entries fill rows 1..3. The first rejection returns at once, and the partly filled
    // table is dropped.
    TablaTrabajos tabla(static_cast<int>(escritos.size()));
    for (int i = 1; i <= tabla.filas(); ++i) {
        const TrabajoEscrito& escrito = escritos[static_cast<std::size_t>(i - 1)];
        const auto proceso = leerCaja(escrito.proceso, separadorDecimal, Dato::Proceso, i);
        if (!proceso) return proceso.rechazo();
        const auto limite = leerCaja(escrito.limite, separadorDecimal, Dato::Limite, i);
        if (!limite) return limite.rechazo();
        tabla[i].numero = static_cast<Entero>(i);
        tabla[i].proceso = *proceso;
        tabla[i].limite = *limite;
    }
    return tabla;
}

}  // namespace cronavel
