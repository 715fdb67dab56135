/*
 * Single-machine helpers around table A. LeerTrabajos turns the table into a vector in number
 * order, which ComprobarTrabajos validates and TmaxOrdenLimite and Medir evaluate in int.
 * EscribirSecuencia writes an already checked sequence back as 16-bit times. GuardarLimites copies
 * due dates into table B by job number, and DevolverLimites restores them while clearing the
 * times.
 */
#include "solvers/una_maquina.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/ordenar.h"
#include "solvers/procesos.h"

namespace cronavel {

std::vector<TrabajoUnaMaquina> LeerTrabajos(const Problema& p) {
    std::vector<Trabajo> cargados;
    for (int i = 1; i <= p.NumTrabajos(); ++i) cargados.push_back(p.Trabajos[i]);
    // Sorting by numero gives number order whatever the current row order of table A is.
    std::stable_sort(cargados.begin(), cargados.end(),
                     [](const Trabajo& a, const Trabajo& b) { return a.numero < b.numero; });
    std::vector<TrabajoUnaMaquina> trabajos;
    for (const Trabajo& t : cargados) trabajos.push_back({t.proceso, t.limite});
    return trabajos;
}

Resultado<> ComprobarTrabajos(const std::vector<TrabajoUnaMaquina>& trabajos) {
    if (trabajos.empty()) return Rechazo{"El problema no tiene trabajos."};
    if (const auto suma = ComprobarProcesosDe(trabajos); !suma) return suma.rechazo();
    return {};
}

int TmaxOrdenLimite(const std::vector<TrabajoUnaMaquina>& trabajos) {
    std::vector<std::size_t> orden(trabajos.size());
    std::iota(orden.begin(), orden.end(), std::size_t{0});
    // The sort is stable, so equal due dates keep number order.
    std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
        return trabajos[a].limite < trabajos[b].limite;
    });
    int fin = 0;
    int tmax = 0;
    for (const std::size_t k : orden) {
        fin += trabajos[k].proceso;
        // tmax starts at 0, so early jobs never make it negative. For example, times 2 and 3 with
        // due dates 4 and 4 end at 2 and 5, giving max(0, -2, 1) = 1.
        tmax = std::max(tmax, fin - trabajos[k].limite);
    }
    return tmax;
}

Medida Medir(const std::vector<TrabajoUnaMaquina>& trabajos, const Secuencia& secuencia) {
    Medida m;
    int fin = 0;
    for (const std::size_t k : secuencia) {
        fin += trabajos[k].proceso;
        m.tmax = std::max(m.tmax, fin - trabajos[k].limite);
        // Each end is added as a float in sequence order, which is also end order.
        m.sumaFin += static_cast<float>(fin);
    }
    return m;
}

void EscribirSecuencia(Problema& p, const Secuencia& secuencia) {
    Restablecer(p, p.Trabajos);
    Entero reloj = 0;
    for (const std::size_t k : secuencia) {
        // Row k + 1 relies on Restablecer having left table A in number order.
        Trabajo& t = p.Trabajos[static_cast<int>(k) + 1];
        t.inicio = reloj;
        // The running sum fits Entero because the sequence's total was checked beforehand.
        reloj = static_cast<Entero>(reloj + t.proceso);
        t.fin = reloj;
    }
}

void GuardarLimites(Problema& p) {
    p.Trabajos2.recrear(p.NumTrabajos());
    for (int i = 1; i <= p.NumTrabajos(); ++i) {
        const Trabajo& t = p.Trabajos[i];
        // Indexing by the job's number, not its row, lets the due date follow the job whatever
        // order table A is in.
        p.Trabajos2[t.numero].limite = t.limite;
    }
}

void DevolverLimites(Problema& p, bool guardadas) noexcept {
    // Bounding by both counts keeps the loop inside table A if it has fewer rows than NumTrabajos.
    const int filas = std::min<int>(p.NumTrabajos(), p.Trabajos.filas());
    for (int i = 1; i <= filas; ++i) {
        Trabajo& t = p.Trabajos[i];
        t.inicio = 0;
        t.fin = 0;
        // A number outside table B's rows keeps its current due date.
        if (guardadas && t.numero >= 1 && t.numero <= p.Trabajos2.filas())
            t.limite = p.Trabajos2[t.numero].limite;
    }
    Trabajo* primero = p.Trabajos.desde1();
    // The cleared rows are sorted back into number order.
    std::stable_sort(primero, primero + filas,
                     [](const Trabajo& a, const Trabajo& b) { return a.numero < b.numero; });
}

}  // namespace cronavel
