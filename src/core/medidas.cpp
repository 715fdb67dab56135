/*
 * Computes the measures of a schedule in one pass over its jobs in finish order. It keeps exact
 * integer sums alongside float sums accumulated in that same order, so simple-precision means
 * round the way the problem's solvers do. TextoCriterio then formats each criterion using the
 * precision stored in Medidas: 15 significant digits for double, 7 for simple.
 * CriteriosDelProblema picks which criteria a problem shows, and NombreCriterio gives their
 * labels.
 */
#include "core/medidas.h"

#include <algorithm>

#include "core/numeros.h"

namespace cronavel {

Resultado<Medidas> Medir(const std::vector<TrabajoTerminado>& enOrdenDeFin, Precision precision) {
    if (enOrdenDeFin.empty()) return Rechazo{"La planificación no tiene trabajos."};
    Medidas m;
    m.precision = precision;
    m.trabajos = static_cast<int>(enOrdenDeFin.size());
    long long sumaEspera = 0;
    long long sumaDemora = 0;
    // These float sums are accumulated job by job in list order; a different order can round
    // differently.
    float finSimple = 0;
    float esperaSimple = 0;
    float demoraSimple = 0;
    bool primero = true;
    for (const TrabajoTerminado& t : enOrdenDeFin) {
        const int demora = t.fin - t.limite;
        m.cmax = std::max(m.cmax, t.fin);
        // lmax starts from the first job's lateness rather than 0, so a schedule where every job
        // is early keeps a negative lmax. For example, fin 3 and limite 10 give -7.
        m.lmax = primero ? demora : std::max(m.lmax, demora);
        primero = false;
        if (demora > 0) {
            m.retrasoTotal += demora;
            ++m.retrasados;
        }
        m.sumaFin += t.fin;
        sumaEspera += t.fin - t.proceso;
        sumaDemora += demora;
        finSimple += static_cast<float>(t.fin);
        esperaSimple += static_cast<float>(t.fin - t.proceso);
        demoraSimple += static_cast<float>(demora);
    }
    // Only the upper bound is checked, because lateness grows past 16 bits when due dates are very
    // negative. For example, fin 100 and limite -32768 give 32868, which is rejected.
    if (m.lmax > kEnteroMax)
        return Rechazo{"El retraso máximo de la planificación (" + std::to_string(m.lmax) +
                       ") pasa de " + std::to_string(kEnteroMax) + "."};
    // Tmax is Lmax clipped at 0, so early schedules report no tardiness.
    m.tmax = std::max(m.lmax, 0);
    // Double precision divides the exact long long sums; simple precision divides the float sums
    // by a float count.
    if (precision == Precision::Doble) {
        const double n = m.trabajos;
        m.fMedio = static_cast<double>(m.sumaFin) / n;
        m.wMedio = static_cast<double>(sumaEspera) / n;
        m.lMedio = static_cast<double>(sumaDemora) / n;
    } else {
        const float n = static_cast<float>(m.trabajos);
        m.fMedio = finSimple / n;
        m.wMedio = esperaSimple / n;
        m.lMedio = demoraSimple / n;
    }
    // Every job arrives at time 0, so mean completion equals mean flow.
    m.cMedio = m.fMedio;
    // The clamp is applied after the division in either precision. A float mean widened to double
    // stays exact, so the clamp cannot change its simple-precision digits.
    m.lMedio = std::max(m.lMedio, 0.0);
    return m;
}

// Problems 6 and above get only the four criteria that do not use the due date.
std::vector<Criterio> CriteriosDelProblema(int problema) {
    if (problema >= 6)
        return {Criterio::Cmax, Criterio::CMedio, Criterio::FMedio, Criterio::WMedio};
    return {Criterio::Cmax,   Criterio::CMedio,       Criterio::FMedio,
            Criterio::WMedio, Criterio::LMedio,       Criterio::Lmax,
            Criterio::Tmax,   Criterio::RetrasoTotal, Criterio::Retrasados};
}

std::string NombreCriterio(Criterio criterio) {
    switch (criterio) {
        case Criterio::Cmax:
            return "Cmax";
        case Criterio::CMedio:
            return "C medio";
        case Criterio::FMedio:
            return "F medio";
        case Criterio::WMedio:
            return "W medio";
        case Criterio::LMedio:
            return "L medio";
        case Criterio::Lmax:
            return "Lmax";
        case Criterio::Tmax:
            return "Tmax";
        case Criterio::RetrasoTotal:
            return "Retraso total";
        case Criterio::Retrasados:
            return "Trabajos retrasados";
    }
    // Reached only for a value outside the enumerators, which gets an empty name.
    return {};
}

std::string TextoCriterio(const Medidas& m, Criterio criterio, char separadorDecimal) {
    // In simple precision the double is cast back to float before formatting. This is exact,
    // because it was widened from a float in Medir.
    const auto media = [&](double v) {
        return m.precision == Precision::Doble
                   ? formatoDoble(v, separadorDecimal)
                   : formatoSimple(static_cast<float>(v), separadorDecimal);
    };
    switch (criterio) {
        case Criterio::Cmax:
            return std::to_string(m.cmax);
        case Criterio::CMedio:
            return media(m.cMedio);
        case Criterio::FMedio:
            return media(m.fMedio);
        case Criterio::WMedio:
            return media(m.wMedio);
        case Criterio::LMedio:
            return media(m.lMedio);
        case Criterio::Lmax:
            return std::to_string(m.lmax);
        case Criterio::Tmax:
            return std::to_string(m.tmax);
        case Criterio::RetrasoTotal:
            return std::to_string(m.retrasoTotal);
        case Criterio::Retrasados:
            return std::to_string(m.retrasados);
    }
    return {};
}

}  // namespace cronavel
