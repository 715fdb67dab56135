/*
 * Solves the single-machine problem of least mean flow time with no late job. The vector overload
 * runs the backward construction over candidates prepared with ties broken by number. The Problema
 * overload reads and checks the jobs, and rejects them when the due-date order already leaves one
 * late. Otherwise it writes the sequence into table A and averages the written times.
 */
#include "solvers/sin_retraso.h"

#include <string>

#include "solvers/candidatos.h"
#include "solvers/pasos_hacia_atras.h"

namespace cronavel {

std::optional<Secuencia> ResolverSinRetraso(const std::vector<TrabajoUnaMaquina>& trabajos,
                                            PasosHaciaAtras* pasos) {
    auto secuencia =
        ConstruirHaciaAtras(trabajos, PrepararCandidatos(trabajos, Desempate::PorNumero), 0, pasos);
    // The tie-break and the delta flag are recorded only when a sequence was built.
    if (pasos && secuencia) {
        pasos->desempate = Desempate::PorNumero;
        pasos->conDelta = false;
    }
    return secuencia;
}

Resultado<MediasSinRetraso> ResolverSinRetraso(Problema& p, PasosHaciaAtras* pasos) {
    // Clearing first means every rejection below returns with pasos empty.
    if (pasos) *pasos = {};
    const std::vector<TrabajoUnaMaquina> trabajos = LeerTrabajos(p);
    if (auto validos = ComprobarTrabajos(trabajos); !validos) return validos.rechazo();
    // No schedule beats the due-date order's lateness, so a positive value rejects before table A
    // is touched.
    if (const int tmax = TmaxOrdenLimite(trabajos); tmax >= 1)
        return Rechazo{"No se puede resolver el problema de bido a queTmax = " +
                       std::to_string(tmax)};
    const auto secuencia = ResolverSinRetraso(trabajos, pasos);
    // El orden por fecha límite no retrasa a nadie: la regla siempre halla
    // candidato. Si no fuera así, nada se ha escrito todavía.
    if (!secuencia) return Rechazo{"No se encontró ninguna planificación sin retrasos."};

    EscribirSecuencia(p, *secuencia);
    double espera = 0;
    double retraso = 0;
    double fin = 0;
    for (int i = 1; i <= p.NumTrabajos(); ++i) {
        const Trabajo& t = p.Trabajos[i];
        // With no gaps from 0, the finish minus the processing time is the start, which is the
        // wait.
        espera += t.fin - t.proceso;
        retraso += t.fin - t.limite;
        fin += t.fin;
    }
    // n is at least 1, because ComprobarTrabajos rejected an empty list.
    const double n = p.NumTrabajos();
    MediasSinRetraso medias{espera / n, retraso / n, fin / n};
    // Early jobs make mean lateness negative. For example, finishes 3 and 5 with due dates 4 and 9
    // give (-1 - 4) / 2 = -2.5, which is reported as 0.
    if (medias.retraso < 0) medias.retraso = 0;
    return medias;
}

}  // namespace cronavel
