/*
 * Builds a one-machine schedule backwards with Lawler's rule and, if it is accepted, writes it
 * into the loaded problem. ReglaLawler works on plain process times, deadlines and the arc matrix,
 * scoring candidates with Coste. MinimizarCosteMaximo checks the problem, builds those inputs in
 * job-number order and runs the rule; it rewrites table A only after every check has passed, so a
 * rejection leaves the table as it was.
 */
#include "solvers/lawler.h"

#include <algorithm>
#include <string>

#include "core/ordenar.h"
#include "solvers/pasos_lawler.h"
#include "solvers/procesos.h"
#include "solvers/visitar.h"

namespace cronavel {

namespace {

const std::string kNodosNoCoinciden =
    "El número de nodos del grafo y el número\r\nde trabajos no coinciden.";
const std::string kNoAciclico = "El grafo no es acíclico";

}  // namespace

long long Coste(long long t, int limite, FuncionCoste tipo) {
    switch (tipo) {
        case FuncionCoste::Tmax:
            return std::max(t - limite, 0LL);
        case FuncionCoste::Lmax:
            return t - limite;
        case FuncionCoste::Cmax:
        case FuncionCoste::Fmax:
            return t;
    }
    // Reached only for a value outside the four enumerators; it is treated like Cmax.
    return t;
}

Resultado<ProgramaLawler> ReglaLawler(const std::vector<TiemposUnaMaquina>& trabajos,
                                      const MatrizArcos& grafo, FuncionCoste tipo,
                                      PasosLawler* pasos) {
    // Cleared first so that an early rejection leaves no steps behind.
    if (pasos) *pasos = {};
    const int n = static_cast<int>(trabajos.size());
    if (grafo.nodos() != n) return Rechazo{kNodosNoCoinciden, Dato::NodosGrafo};
    const auto suma = ComprobarProcesosDe(trabajos);
    if (!suma) return suma.rechazo();

    // Vectors are indexed by job number 1..n, so slot 0 is unused; fin is the exclusive bound for
    // the bit searches.
    const std::size_t tamano = static_cast<std::size_t>(n) + 1;
    const int fin = n + 1;
    // Sucesores aún sin programar de cada trabajo; elegible con 0.
    std::vector<int> sucesores(tamano, 0);
    // Row j holds the successors of j, so its bit count is the number of outgoing arcs. A self-arc
    // counts too, so j never reaches 0.
    for (int j = 1; j <= n; ++j)
        for (const Palabra w : grafo.fila(j))
            sucesores[static_cast<std::size_t>(j)] += std::popcount(w);
    const MatrizArcos predecesores = Traspuesta(grafo);
    std::vector<int> elegibles;
    for (int j = 1; j <= n; ++j)
        if (sucesores[static_cast<std::size_t>(j)] == 0) elegibles.push_back(j);

    if (pasos) {
        pasos->trabajos = trabajos;
        pasos->tipo = tipo;
        pasos->iniciales = elegibles;
    }
    ProgramaLawler programa{std::vector<Tramo>(static_cast<std::size_t>(n)), 0};
    // The last job ends at the total process time, since there are no gaps. Example with Lmax, job
    // 1 (p 3, limit 2), job 2 (p 2, limit 5) and no arcs: t = 5, the costs are 3 and 0, so job 2
    // takes 3..5. Then t = 3, job 1 costs 1 and takes 0..3, and coste = 1.
    long long t = *suma;
    for (int paso = 0; paso < n; ++paso) {
        // Un arco de un trabajo a sí mismo o un ciclo dejan sin elegibles.
        if (elegibles.empty()) {
            if (pasos) *pasos = {};
            return Rechazo{kNoAciclico, Dato::CicloGrafo};
        }
        std::size_t elegido = 0;
        long long mejor = 0;
        for (std::size_t i = 0; i < elegibles.size(); ++i) {
            const int j = elegibles[i];
            const long long c = Coste(t, trabajos[static_cast<std::size_t>(j - 1)].limite, tipo);
            // The explicit number test is needed because released jobs are appended at the end, so
            // elegibles is not kept sorted.
            if (i == 0 || c < mejor || (c == mejor && j < elegibles[elegido])) {
                elegido = i;
                mejor = c;
            }
        }
        const int j = elegibles[elegido];
        // Records t, the job, its cost and how many candidates there were, before the chosen one
        // is removed.
        if (pasos) pasos->decisiones.push_back({t, j, mejor, elegibles.size()});
        elegibles.erase(elegibles.begin() + static_cast<std::ptrdiff_t>(elegido));
        Tramo& tramo = programa.tramos[static_cast<std::size_t>(j - 1)];
        tramo.fin = t;
        t -= trabajos[static_cast<std::size_t>(j - 1)].proceso;
        tramo.inicio = t;
        programa.coste = paso == 0 ? mejor : std::max(programa.coste, mejor);
        // The transposed row lists the predecessors of j. Each one loses a pending successor and
        // becomes eligible when its count reaches 0. The loop stops when siguienteBit returns fin.
        const auto antes = predecesores.fila(j);
        for (int i = siguienteBit(antes, 1, fin); i < fin; i = siguienteBit(antes, i + 1, fin))
            if (--sucesores[static_cast<std::size_t>(i)] == 0) {
                elegibles.push_back(i);
                if (pasos) pasos->liberados.push_back(i);
            }
        // Stores the running total of released jobs, not the count for this step alone.
        if (pasos) pasos->decisiones.back().liberados = pasos->liberados.size();
    }
    return programa;
}

Resultado<Entero> MinimizarCosteMaximo(Problema& p, FuncionCoste tipo, PasosLawler* pasos) {
    if (pasos) *pasos = {};
    if (p.NumNodos() != p.NumTrabajos()) return Rechazo{kNodosNoCoinciden, Dato::NodosGrafo};
    if (!GrafoAciclico(p.Grafo)) return Rechazo{kNoAciclico, Dato::CicloGrafo};
    // Los tiempos en el orden que tendrán tras Restablecer: por número de trabajo.
    std::vector<Trabajo> cargados;
    for (int i = 1; i <= p.NumTrabajos(); ++i) cargados.push_back(p.Trabajos[i]);
    std::stable_sort(cargados.begin(), cargados.end(),
                     [](const Trabajo& a, const Trabajo& b) { return a.numero < b.numero; });
    std::vector<TiemposUnaMaquina> tiempos;
    for (const Trabajo& t : cargados) tiempos.push_back({t.proceso, t.limite});
    const auto programa = ReglaLawler(tiempos, p.Grafo, tipo, pasos);
    if (!programa) return programa.rechazo();
    // Costs were compared in long long, and only the final maximum must fit in Entero. If it does
    // not, the steps are cleared and the table is left unchanged.
    const auto coste = aEntero(programa->coste);
    if (!coste) {
        if (pasos) *pasos = {};
        return Rechazo{"El coste máximo del programa (" + std::to_string(programa->coste) +
                       ") no cabe entre " + std::to_string(kEnteroMin) + " y " +
                       std::to_string(kEnteroMax) + "."};
    }
    // The problem is changed only here, after every check has passed.
    Restablecer(p, p.Trabajos);
    EscribirTramos(p, p.Trabajos, programa->tramos);
    return *coste;
}

}  // namespace cronavel
