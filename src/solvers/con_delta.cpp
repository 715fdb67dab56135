/*
 * Solves problem 4 in two layers. The vector overload runs the backward construction with due
 * dates raised by delta and measures the result. LeerDelta turns the typed text into a value and a
 * rounded integer. The Problema overload runs every check first and touches the tables only
 * afterwards, so any rejection leaves the loaded problem unchanged.
 */
#include "solvers/con_delta.h"

#include <string>

#include "core/ordenar.h"
#include "solvers/candidatos.h"
#include "solvers/pasos_hacia_atras.h"

namespace cronavel {

std::optional<ProgramaDelta> ResolverConDelta(const std::vector<TrabajoUnaMaquina>& trabajos,
                                              int delta, PasosHaciaAtras* pasos) {
    auto secuencia = ConstruirHaciaAtras(
        trabajos, PrepararCandidatos(trabajos, Desempate::PorLimite), delta, pasos);
    if (!secuencia) return std::nullopt;
    // The tie-break and the delta flag are recorded only when a sequence came back.
    if (pasos) {
        pasos->desempate = Desempate::PorLimite;
        pasos->conDelta = true;
    }
    // Tmax and the sum of finishes are measured against the jobs' own due dates, not the due dates
    // raised by delta.
    const Medida m = Medir(trabajos, *secuencia);
    return ProgramaDelta{std::move(*secuencia), m.tmax, m.sumaFin};
}

Resultado<DeltaEscrito> LeerDelta(std::string_view texto, char separadorDecimal) {
    if (texto.empty()) return Rechazo{"Introduzca un valor de delta", Dato::Delta};
    const auto valor = leerNumero(texto, separadorDecimal);
    if (!valor) return Rechazo{"El valor de delta debe ser un número.", Dato::Delta};
    // Only the text is rejected here; a negative or oversized delta is left for ResolverConDelta,
    // so that the negative check comes first.
    return DeltaEscrito{*valor, leerEntero(texto, separadorDecimal)};
}

Resultado<SolucionDelta> ResolverConDelta(Problema& p, const DeltaEscrito& delta,
                                          PasosHaciaAtras* pasos) {
    // Cleared up front so that every rejection below leaves the steps empty.
    if (pasos) *pasos = {};
    if (delta.valor < 0) return Rechazo{"No se admiten valores negativos para delta", Dato::Delta};
    const std::vector<TrabajoUnaMaquina> trabajos = LeerTrabajos(p);
    if (auto validos = ComprobarTrabajos(trabajos); !validos) return validos.rechazo();
    // The comparison uses the real value: with an earliest-due-date Tmax of 5, a delta of 4.9 is
    // rejected even though it would round to 5.
    if (const int menor = TmaxOrdenLimite(trabajos); delta.valor < menor)
        return Rechazo{"No se puede resolver el problema debido a queTmax = " +
                       std::to_string(menor) + "\r\nque es máspequeño que el valor introducido."};
    const auto& entero = delta.entero;
    if (!entero)
        return Rechazo{"El valor de delta no cabe en un entero de 16 bits (hasta " +
                           std::to_string(kEnteroMax) + ").",
                       Dato::Delta};
    // Each raised due date must fit in 16 bits; for example, a due date of 32000 plus a delta of
    // 800 gives 32800, which is past 32767.
    for (std::size_t k = 0; k < trabajos.size(); ++k)
        if (const int tope = trabajos[k].limite + *entero; !aEntero(tope))
            return Rechazo{"La fecha límite del trabajo " + std::to_string(k + 1) + " más delta (" +
                               std::to_string(tope) + ") pasa de " + std::to_string(kEnteroMax) +
                               ".",
                           Dato::Delta};
    const auto programa = ResolverConDelta(trabajos, *entero, pasos);
    // Delta no es menor que el retraso del orden por fecha límite: la regla
    // siempre halla candidato. Si no fuera así, nada se ha escrito todavía.
    if (!programa) return Rechazo{"No se encontró ninguna planificación con ese valor de delta."};

    // The tables are written only after every check has passed.
    GuardarLimites(p);
    EscribirSecuencia(p, programa->secuencia);
    OrdenarPorFin(p, p.Trabajos);
    // The mean flow is computed in float; for example, a sum of 30 over 4 jobs gives 7.5.
    return SolucionDelta{static_cast<Entero>(programa->tmax),
                         programa->sumaFin / static_cast<float>(p.NumTrabajos())};
}

}  // namespace cronavel
