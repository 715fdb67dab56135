/*
 * Prepares the orders that the backward construction needs once per instance, then runs that
 * construction. PrepararCandidatos ranks jobs by preference and lists their entries by due date,
 * latest first. ConstruirHaciaAtras fills the sequence from the last slot to the first. At each
 * slot it asks a Candidatos for the preferred pending job that may end at T. The OrdenCandidatos
 * must outlive the Candidatos built on it, and T only falls between calls.
 */
#include "solvers/candidatos.h"

#include <algorithm>
#include <numeric>

#include "solvers/pasos_hacia_atras.h"

namespace cronavel {

OrdenCandidatos PrepararCandidatos(const std::vector<TrabajoUnaMaquina>& trabajos,
                                   Desempate desempate) {
    OrdenCandidatos orden;
    orden.porPreferencia.resize(trabajos.size());
    std::iota(orden.porPreferencia.begin(), orden.porPreferencia.end(), std::size_t{0});
    // Estable: a igualdad de lo que se compara, el menor número delante.
    std::stable_sort(orden.porPreferencia.begin(), orden.porPreferencia.end(),
                     [&](std::size_t a, std::size_t b) {
                         const TrabajoUnaMaquina& x = trabajos[a];
                         const TrabajoUnaMaquina& y = trabajos[b];
                         // Longer processing time first. With PorNumero, equal times compare
                         // equal, so the stable sort keeps the lower index ahead.
                         if (x.proceso != y.proceso) return x.proceso > y.proceso;
                         return desempate == Desempate::PorLimite && x.limite > y.limite;
                     });
    // Each entry keeps its job's lugar in porPreferencia, which is the bit Candidatos sets when
    // the job is admitted.
    for (std::size_t lugar = 0; lugar < orden.porPreferencia.size(); ++lugar)
        orden.entradas.push_back({trabajos[orden.porPreferencia[lugar]].limite, lugar});
    // Entran cuando T baja hasta su fecha tope: la más tardía, la primera.
    std::sort(orden.entradas.begin(), orden.entradas.end(),
              [](const auto& a, const auto& b) { return a.limite > b.limite; });
    return orden;
}

Candidatos::Candidatos(const OrdenCandidatos& orden, int holgura)
    : orden_(orden),
      holgura_(holgura),
      listos_(palabras(orden.entradas.size())),
      resumen_(palabras(listos_.size())) {}

std::optional<Secuencia> ConstruirHaciaAtras(const std::vector<TrabajoUnaMaquina>& trabajos,
                                             const OrdenCandidatos& orden, int holgura,
                                             PasosHaciaAtras* pasos) {
    // T starts at the total processing time, the end of the whole block. For example, times 3 and
    // 5 give T = 8, and the last slot ends at 8.
    int T = 0;
    for (const TrabajoUnaMaquina& t : trabajos) T += t.proceso;
    if (pasos) {
        *pasos = {};
        pasos->trabajos = trabajos;
        pasos->holgura = holgura;
        for (const OrdenCandidatos::Entrada& e : orden.entradas)
            pasos->admision.push_back(orden.porPreferencia[e.lugar]);
    }
    Candidatos candidatos(orden, holgura);
    Secuencia secuencia(trabajos.size());
    // puesto-- > 0 walks puesto from N - 1 down to 0. With no jobs the loop never runs, and an
    // empty sequence is returned.
    for (std::size_t puesto = trabajos.size(); puesto-- > 0;) {
        const auto elegido = candidatos.SeleccionarCandidato(T);
        if (!elegido) {
            // Clearing pasos on failure leaves no partial trace behind.
            if (pasos) *pasos = {};
            return std::nullopt;
        }
        if (pasos) pasos->decisiones.push_back({T, *elegido, candidatos.admitidos()});
        secuencia[puesto] = *elegido;
        T -= trabajos[*elegido].proceso;
    }
    return secuencia;
}

}  // namespace cronavel
