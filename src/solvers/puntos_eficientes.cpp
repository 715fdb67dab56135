/*
 * Enumerates the efficient points (mean F, Tmax) of a one-machine problem and rebuilds their
 * schedules on demand. CalcularPuntosEficientes starts from a bound no due date enforces, builds a
 * schedule backwards with ConstruirHaciaAtras, measures it and lowers the bound to one below its
 * Tmax, until construction fails or the bound falls below Umbral. Each point keeps only its bound,
 * so PlanificacionConCota and PlanificacionesEficientes rebuild a schedule from the same candidate
 * order. TextoSecuencia and ReconstruirPlanificacion write and read back the same text format.
 */
#include "solvers/puntos_eficientes.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "core/ordenar.h"
#include "solvers/candidatos.h"
#include "solvers/pasos_puntos.h"

namespace cronavel {

namespace {

// El menor retraso (con signo) del orden por fecha límite, o 0 si es negativo.
int Umbral(const std::vector<TrabajoUnaMaquina>& trabajos) {
    // stable_sort keeps jobs with equal due dates in their input order. Example: times (2,3) with
    // due dates (5,4) sort to (3,4),(2,5), with lateness -1 then 0, so menor is -1 and the result
    // is 0.
    std::vector<TrabajoUnaMaquina> orden = trabajos;
    std::stable_sort(orden.begin(), orden.end(),
                     [](const auto& a, const auto& b) { return a.limite < b.limite; });
    int fin = 0;
    int menor = 0;
    for (std::size_t k = 0; k < orden.size(); ++k) {
        fin += orden[k].proceso;
        const int retraso = fin - orden[k].limite;
        if (k == 0 || retraso < menor) menor = retraso;
    }
    return std::max(menor, 0);
}

// El orden de la elección que construye cada planificación, el mismo al
// hallar los puntos que al rehacerlos.
OrdenCandidatos OrdenDeLaEnumeracion(const std::vector<TrabajoUnaMaquina>& trabajos) {
    // Every construction must use this same tie-break, or rebuilding a point's bound could give a
    // different schedule from the one that was measured.
    return PrepararCandidatos(trabajos, Desempate::PorLimite);
}

Secuencia ConstruirConCota(const std::vector<TrabajoUnaMaquina>& trabajos,
                           const OrdenCandidatos& orden, int cota) {
    auto secuencia = ConstruirHaciaAtras(trabajos, orden, cota);
    // La cota de un punto se cumplió al hallarlo, con los mismos trabajos.
    if (!secuencia) throw std::logic_error("la cota de un punto eficiente no se puede cumplir");
    return std::move(*secuencia);
}

}  // namespace

Resultado<PuntosEficientes> CalcularPuntosEficientes(const std::vector<TrabajoUnaMaquina>& trabajos,
                                                     const Progreso& progreso, PasosPuntos* pasos) {
    // Cleared first, so a rejection from ComprobarTrabajos leaves it empty.
    if (pasos) *pasos = {};
    if (auto validos = ComprobarTrabajos(trabajos); !validos) return validos.rechazo();
    const auto avisar = [&](int valor, int maximo) {
        if (progreso) progreso(valor, maximo);
    };
    // La primera cota no debe obligar a nadie: la suma de los tiempos basta
    // con fechas no negativas; con una fecha negativa hace falta tanto más.
    int primera = 0;
    int menorLimite = 0;
    for (const TrabajoUnaMaquina& t : trabajos) {
        primera += t.proceso;
        menorLimite = std::min(menorLimite, t.limite);
    }
    // Adds the absolute value of a negative due date. Example: times summing to 10 with a smallest
    // due date of -3 give a first bound of 13; with no negative due date, menorLimite stays 0.
    primera -= menorLimite;
    const int umbral = Umbral(trabajos);
    const OrdenCandidatos orden = OrdenDeLaEnumeracion(trabajos);
    const float n = static_cast<float>(trabajos.size());
    if (pasos) {
        pasos->trabajos = trabajos;
        pasos->sumaProcesos = primera + menorLimite;
        pasos->menorLimite = menorLimite;
        pasos->umbral = umbral;
    }

    PuntosEficientes puntos;
    puntos.trabajos = trabajos;
    avisar(0, primera);
    // Each pass either records a point or stops. Construction failing means the bound cannot be
    // met, and that half-built schedule is dropped.
    for (int cota = primera;;) {
        const auto secuencia = ConstruirHaciaAtras(trabajos, orden, cota);
        if (!secuencia) {
            if (pasos) {
                pasos->cotaFinal = cota;
                pasos->bajoUmbral = false;
            }
            break;
        }
        const Medida m = Medir(trabajos, *secuencia);
        // Tmax must fit the 16-bit integer. Otherwise pasos is cleared, so it is not left partly
        // filled when the call rejects.
        const auto tmax = aEntero(m.tmax);
        if (!tmax) {
            if (pasos) *pasos = {};
            return Rechazo{"El retraso máximo de una planificación (" + std::to_string(m.tmax) +
                           ") pasa de " + std::to_string(kEnteroMax) + "."};
        }
        // Stores Tmax, the mean completion time and the bound, but not the sequence itself.
        puntos.puntos.push_back({*tmax, m.sumaFin / n, cota});
        if (pasos) pasos->puntos.push_back({cota, m.tmax, puntos.puntos.back().fmedio});
        // The next bound is one below the Tmax just found. Example: Tmax 7 gives bound 6, so Tmax
        // strictly decreases from point to point.
        cota = m.tmax - 1;
        if (cota < umbral) {
            if (pasos) {
                pasos->cotaFinal = cota;
                pasos->bajoUmbral = true;
            }
            break;
        }
        // Progress is how far the bound has fallen from the first one.
        avisar(primera - cota, primera);
    }
    // Reported whichever way the loop ended.
    avisar(primera, primera);
    return puntos;
}

Resultado<> CalcularPuntosEficientes(Problema& p, const Progreso& progreso, PasosPuntos* pasos) {
    auto puntos = CalcularPuntosEficientes(LeerTrabajos(p), progreso, pasos);
    if (!puntos) return puntos.rechazo();
    // Reached only when the points were accepted, so a rejection leaves the problem unchanged.
    GuardarLimites(p);
    p.Eficientes = std::move(*puntos);
    // EscribirSecuencia restablece la tabla A.
    if (p.Eficientes.empty()) {
        Restablecer(p, p.Trabajos);
    } else {
        // The last point, the one with the lowest Tmax, is rebuilt from its bound and written to
        // table A.
        EscribirSecuencia(p, PlanificacionDelPunto(p.Eficientes, p.Eficientes.size() - 1));
        OrdenarPorFin(p, p.Trabajos);
    }
    return {};
}

Secuencia PlanificacionConCota(const std::vector<TrabajoUnaMaquina>& trabajos, int cota) {
    // Prepares the candidate order on every call. PlanificacionesEficientes prepares it once for
    // repeated rebuilds.
    return ConstruirConCota(trabajos, OrdenDeLaEnumeracion(trabajos), cota);
}

Secuencia PlanificacionDelPunto(const PuntosEficientes& puntos, std::size_t k) {
    return PlanificacionConCota(puntos.trabajos, puntos[k].cota);
}

std::string TextoSecuencia(const Secuencia& secuencia) {
    // Hasta cinco cifras y el blanco por trabajo, escritas sin pasar por
    // textos intermedios: la lista del problema 5 escribe así cada entrada
    // que muestra.
    std::string texto(secuencia.size() * 6, ' ');
    char* hasta = texto.data();
    for (const std::size_t k : secuencia) {
        hasta = std::to_chars(hasta, texto.data() + texto.size(), k + 1).ptr;
        *hasta++ = ' ';
    }
    // Trims the space that shorter numbers left unused.
    texto.resize(static_cast<std::size_t>(hasta - texto.data()));
    return texto;
}

PlanificacionesEficientes::PlanificacionesEficientes(const PuntosEficientes& puntos)
    : puntos_(puntos), orden_(OrdenDeLaEnumeracion(puntos.trabajos)) {}

Secuencia PlanificacionesEficientes::secuencia(std::size_t k) const {
    // Uses the order prepared in the constructor, so each rebuild skips the sort.
    return ConstruirConCota(puntos_.trabajos, orden_, puntos_[k].cota);
}

std::string PlanificacionesEficientes::texto(std::size_t k) const {
    return TextoSecuencia(secuencia(k));
}

Resultado<> ReconstruirPlanificacion(Problema& p, const std::string& secuencia) {
    const int n = p.NumTrabajos();
    std::map<int, int> filaDe;  // número de trabajo -> fila de la tabla A
    // Table A rows run from 1 to n, and the map turns a job number into its row.
    for (int i = 1; i <= n; ++i) filaDe[p.Trabajos[i].numero] = i;

    const Rechazo ajena{"La planificación elegida no corresponde al problema cargado."};
    std::vector<int> filas;
    std::vector<bool> vista(static_cast<std::size_t>(n) + 1, false);
    std::size_t desde = 0;
    while (desde < secuencia.size()) {
        const std::size_t blanco = secuencia.find(' ', desde);
        // Every number must end in a blank. Example: "1 2" is rejected at the 2.
        if (blanco == std::string::npos) return ajena;  // todo número acaba en blanco
        int numero = 0;
        const char* primero = secuencia.data() + desde;
        const char* ultimo = secuencia.data() + blanco;
        // The whole token must be a number. An empty token from a double blank gives an error, and
        // "3x" leaves fin short of ultimo.
        const auto [fin, error] = std::from_chars(primero, ultimo, numero);
        const auto fila = filaDe.find(numero);
        if (error != std::errc() || fin != ultimo || fila == filaDe.end() ||
            vista[static_cast<std::size_t>(fila->second)])
            return ajena;
        vista[static_cast<std::size_t>(fila->second)] = true;
        filas.push_back(fila->second);
        desde = blanco + 1;
    }
    // Repeats were already rejected, so a wrong count means a job is missing.
    if (static_cast<int>(filas.size()) != n) return ajena;
    long long reloj = 0;
    for (const int fila : filas) reloj += p.Trabajos[fila].proceso;
    // The finishing time is checked before any row is written, so a rejection leaves the table
    // untouched.
    if (!aEntero(reloj))
        return Rechazo{"La planificación elegida acaba en el instante " + std::to_string(reloj) +
                       ", que pasa de " + std::to_string(kEnteroMax) + "."};

    Entero instante = 0;
    // Jobs run back to back from instant 0, in the order the text gives.
    for (const int fila : filas) {
        Trabajo& t = p.Trabajos[fila];
        t.inicio = instante;
        instante = static_cast<Entero>(instante + t.proceso);
        t.fin = instante;
    }
    OrdenarPorFin(p, p.Trabajos);
    return {};
}

}  // namespace cronavel
