/*
 * Checks the Lawler rule solver `ReglaLawler` and the table-level wrapper `MinimizarCosteMaximo`.
 * Random instances of 1 to 7 jobs, each with a random precedence graph, are solved for all four
 * cost functions. Each result is compared with an exhaustive search over every permutation that
 * respects the arcs. Fixed cases pin the exact order and cost, including how ties are broken, and
 * the rejection cases pin the exact messages. The helpers rebuild the job order from the returned
 * `tramos`, recompute the maximum cost of a gapless order, and check precedence, so each test
 * judges the solver by its output alone.
 */
#include "solvers/lawler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "core/fichero_datos.h"
#include "core/fichero_grafo.h"
#include "grafos_prueba.h"
#include "impresion.h"

namespace cronavel {
namespace {

using Arcos = std::vector<std::pair<int, int>>;

// Builds an adjacency matrix of `n` nodes with the given arcs set. The cases number nodes from 1,
// the same numbering the jobs use.
MatrizArcos conArcos(int n, const Arcos& arcos) {
    MatrizArcos g(n);
    for (const auto& [a, b] : arcos) g.fijar(a, b, true);
    return g;
}

// Each random instance is solved once for each of these four functions.
constexpr FuncionCoste kFunciones[] = {FuncionCoste::Tmax, FuncionCoste::Lmax, FuncionCoste::Cmax,
                                       FuncionCoste::Fmax};

// Trabajos (1..N) en el orden en que se procesan, de delante a atrás; uno de
// tiempo 0 va antes que el que empieza en el mismo instante y dura más.
std::vector<int> secuencia(const ProgramaLawler& programa) {
    // Job numbers start at 1, so `tramos[j - 1]` is job j.
    std::vector<int> orden(programa.tramos.size());
    std::iota(orden.begin(), orden.end(), 1);
    // Sorting on (inicio, fin) places a zero-length job at instant x, whose pair is (x, x), before
    // the job that runs from x to x+p. The stable sort keeps jobs with equal pairs in number
    // order.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        const Tramo& x = programa.tramos[static_cast<std::size_t>(a - 1)];
        const Tramo& y = programa.tramos[static_cast<std::size_t>(b - 1)];
        return std::pair{x.inicio, x.fin} < std::pair{y.inicio, y.fin};
    });
    return orden;
}

// Mayor coste de procesar los trabajos en `orden`, sin huecos desde 0.
long long costeDe(const std::vector<int>& orden, const std::vector<TiemposUnaMaquina>& t,
                  FuncionCoste tipo) {
    // `reloj` is the running sum of processing times, so each job finishes at its prefix sum. An
    // empty order yields 0.
    long long reloj = 0;
    long long peor = 0;
    bool primero = true;
    for (const int j : orden) {
        reloj += t[static_cast<std::size_t>(j - 1)].proceso;
        const long long c = Coste(reloj, t[static_cast<std::size_t>(j - 1)].limite, tipo);
        // `peor` starts from the first cost rather than 0 because Lmax can be negative. For
        // example, the case `LmaxTodosAntesEsNegativo` expects -2.
        peor = primero ? c : std::max(peor, c);
        primero = false;
    }
    return peor;
}

bool respeta(const std::vector<int>& orden, const MatrizArcos& g) {
    // `posicion` is indexed by job number, so it needs size+1 slots and slot 0 is unused. `orden`
    // must be a permutation of 1..nodos.
    std::vector<std::size_t> posicion(orden.size() + 1);
    for (std::size_t i = 0; i < orden.size(); ++i) posicion[static_cast<std::size_t>(orden[i])] = i;
    // Every arc a -> b requires a to appear earlier in the order than b.
    for (int a = 1; a <= g.nodos(); ++a)
        for (int b = 1; b <= g.nodos(); ++b)
            if (g.arco(a, b) &&
                posicion[static_cast<std::size_t>(a)] > posicion[static_cast<std::size_t>(b)])
                return false;
    return true;
}

// Sin huecos desde 0 y cada arco a -> b con a terminado cuando b empieza
// (los trabajos de tiempo 0 pueden compartir instante).
bool valido(const ProgramaLawler& r, const std::vector<TiemposUnaMaquina>& t,
            const MatrizArcos& g) {
    // The first loop walks the jobs in their rebuilt order. Each job must start exactly where the
    // previous one ended, beginning at 0, and must last exactly its processing time.
    long long reloj = 0;
    for (const int j : secuencia(r)) {
        const Tramo& x = r.tramos[static_cast<std::size_t>(j - 1)];
        if (x.inicio != reloj || x.fin != reloj + t[static_cast<std::size_t>(j - 1)].proceso)
            return false;
        reloj = x.fin;
    }
    // Checks precedence on times rather than on positions. `fin(a) <= inicio(b)` lets two
    // zero-length jobs share an instant.
    for (int a = 1; a <= g.nodos(); ++a)
        for (int b = 1; b <= g.nodos(); ++b)
            if (g.arco(a, b) && r.tramos[static_cast<std::size_t>(a - 1)].fin >
                                    r.tramos[static_cast<std::size_t>(b - 1)].inicio)
                return false;
    return true;
}

TEST(ReglaLawlerTest, IgualAlOptimoPorFuerzaBrutaParaLasCuatroFunciones) {
    // A fixed seed makes the 300 cases the same on every run.
    std::mt19937 azar(91);
    for (int caso = 0; caso < 300; ++caso) {
        // n cycles through 1..7, so the exhaustive search checks at most 7! = 5040 permutations.
        const int n = 1 + caso % 7;
        std::uniform_int_distribution<int> proceso(0, 9);
        // Processing times include 0, and the limits range from negative to large, so both early
        // and late jobs occur.
        std::uniform_int_distribution<int> limite(-5, 40);
        std::vector<TiemposUnaMaquina> t;
        for (int j = 0; j < n; ++j) t.push_back({proceso(azar), limite(azar)});
        const MatrizArcos g = aciclicoAlAzar(n, 0.3, azar);
        for (const FuncionCoste tipo : kFunciones) {
            const auto r = ReglaLawler(t, g, tipo);
            // Every generated graph must be accepted; the solver only rejects cyclic graphs, size
            // mismatches and out-of-range sums.
            ASSERT_TRUE(r) << r.rechazo().motivo;
            ASSERT_TRUE(valido(*r, t, g)) << "caso " << caso;
            // The cost the solver reports must match the cost recomputed from its own schedule.
            EXPECT_EQ(costeDe(secuencia(*r), t, tipo), r->coste);
            long long optimo = 0;
            bool primero = true;
            std::vector<int> permutacion(static_cast<std::size_t>(n));
            // `next_permutation` starts from the sorted 1..n, so the loop visits every permutation
            // exactly once. `continue` jumps to the loop condition, so skipped permutations still
            // advance.
            std::iota(permutacion.begin(), permutacion.end(), 1);
            do {
                if (!respeta(permutacion, g)) continue;
                const long long c = costeDe(permutacion, t, tipo);
                // Starts from the first admissible cost for the same reason as in `costeDe`: the
                // minimum may be negative.
                optimo = primero ? c : std::min(optimo, c);
                primero = false;
            } while (std::next_permutation(permutacion.begin(), permutacion.end()));
            ASSERT_EQ(r->coste, optimo)
                << "caso " << caso << ", función " << static_cast<int>(tipo);
        }
    }
}

// `orden` is the expected output of `secuencia`, and `coste` is the expected maximum cost.
struct CasoRegla {
    const char* nombre;
    std::vector<TiemposUnaMaquina> trabajos;
    Arcos arcos;
    FuncionCoste tipo;
    std::vector<int> orden;  // de delante a atrás
    long long coste;
};

class ReglaLawlerCasosTest : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(ReglaLawlerCasosTest, OrdenYCoste) {
    const CasoRegla& c = GetParam();
    const auto r =
        ReglaLawler(c.trabajos, conArcos(static_cast<int>(c.trabajos.size()), c.arcos), c.tipo);
    ASSERT_TRUE(r) << r.rechazo().motivo;
    EXPECT_EQ(secuencia(*r), c.orden);
    EXPECT_EQ(r->coste, c.coste);
    // The first job of the expected order must start at time 0.
    EXPECT_EQ(r->tramos[static_cast<std::size_t>(c.orden.front() - 1)].inicio, 0);
}

// Worked example for `LmaxSinArcosPorFechaLimite`: every job takes 1, and the order 2, 4, 3, 1
// finishes at 1, 2, 3, 4 against limits 3, 5, 7, 7, giving lateness -2, -3, -4, -3, so the maximum
// is -2. In `TiempoCero`, job 2 takes 0 and must precede job 1, so job 2 runs 0-0 and job 1 runs
// 0-1, giving Lmax 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, ReglaLawlerCasosTest,
    ::testing::Values(
        // Sin arcos ni diferencias de coste, el último es siempre el de menor número.
        CasoRegla{"CmaxSinArcosNumerosDecrecientes",
                  {{2, 9}, {3, 1}, {1, 5}, {4, 0}},
                  {},
                  FuncionCoste::Cmax,
                  {4, 3, 2, 1},
                  10},
        CasoRegla{"FmaxSinArcosNumerosDecrecientes",
                  {{2, 9}, {3, 1}, {1, 5}},
                  {},
                  FuncionCoste::Fmax,
                  {3, 2, 1},
                  6},
        // Fechas crecientes y, a igual fecha, números decrecientes.
        CasoRegla{"LmaxSinArcosPorFechaLimite",
                  {{1, 7}, {1, 3}, {1, 7}, {1, 5}},
                  {},
                  FuncionCoste::Lmax,
                  {2, 4, 3, 1},
                  -2},
        CasoRegla{"CadenaContraLasFechas",
                  {{1, 9}, {1, 5}, {1, 1}},
                  {{1, 2}, {2, 3}},
                  FuncionCoste::Lmax,
                  {1, 2, 3},
                  2},
        CasoRegla{"CadenaConCmax",
                  {{1, 9}, {1, 5}, {1, 1}},
                  {{1, 2}, {2, 3}},
                  FuncionCoste::Cmax,
                  {1, 2, 3},
                  3},
        CasoRegla{"TmaxSinRetrasosEsCero", {{2, 10}, {2, 10}}, {}, FuncionCoste::Tmax, {2, 1}, 0},
        CasoRegla{"LmaxTodosAntesEsNegativo", {{1, 3}, {1, 4}}, {}, FuncionCoste::Lmax, {1, 2}, -2},
        // Los costes de 30000 en adelante también se eligen.
        CasoRegla{"CmaxConSumaDe30000OMas",
                  {{20000, 0}, {12767, 0}},
                  {},
                  FuncionCoste::Cmax,
                  {2, 1},
                  32767},
        CasoRegla{"TiempoCero", {{0, 0}, {1, 0}}, {{2, 1}}, FuncionCoste::Lmax, {2, 1}, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The messages are compared byte for byte, including the `\r\n` line break. A self-loop counts as
// a cycle, and a sum of 32768 is one past the largest accepted total.
TEST(ReglaLawlerTest, RechazaLoQueNoPuedeProgramar) {
    const std::vector<TiemposUnaMaquina> dos{{1, 1}, {2, 2}};
    const struct {
        std::vector<TiemposUnaMaquina> trabajos;
        MatrizArcos grafo;
        const char* motivo;
    } casos[] = {
        {dos, conArcos(3, {}),
         "El número de nodos del grafo y el número\r\nde trabajos no coinciden."},
        {dos, conArcos(2, {{1, 2}, {2, 1}}), "El grafo no es acíclico"},
        {dos, conArcos(2, {{2, 2}}), "El grafo no es acíclico"},
        {{{1, 1}, {-2, 2}},
         conArcos(2, {}),
         "El tiempo de proceso del trabajo 2 es negativo (-2)."},
        {{{30000, 1}, {2768, 2}},
         conArcos(2, {}),
         "La suma de los tiempos de proceso (32768) pasa de 32767."},
    };
    // All cases use Lmax. Each one must fail and give its exact reason.
    for (const auto& c : casos) {
        const auto r = ReglaLawler(c.trabajos, c.grafo, FuncionCoste::Lmax);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.rechazo().motivo, c.motivo);
    }
}

// Fixture that builds a `Problema` from (proceso, limite) pairs. The node count is passed
// separately, so a graph and a job list of different sizes can be loaded.
class MinimizarCosteMaximoTest : public ::testing::Test {
protected:
    // Trabajos (proceso, límite) numerados desde 1 y un grafo de tantos nodos como se dé.
    Problema cargado(const std::vector<std::pair<int, int>>& trabajos, int nodos,
                     const Arcos& arcos) {
        Problema p;
        std::vector<Trabajo> t;
        for (const auto& [proceso, limite] : trabajos)
            t.push_back({0, static_cast<Entero>(proceso), static_cast<Entero>(limite)});
        CargarProblema(p, ProblemaDeDatos(t));
        CargarGrafo(p, conArcos(nodos, arcos));
        return p;
    }
};

TEST_F(MinimizarCosteMaximoTest, EscribeLaTablaAEnOrdenDeFin) {
    // Worked numbers: the arc 2 -> 1 and the limits give the order 3, 2, 1. Job 3 runs 0-2 against
    // limit 1, job 2 runs 2-3 against limit 9, and job 1 runs 3-6 against limit 4, so Lmax is 2.
    Problema p = cargado({{3, 4}, {1, 9}, {2, 1}}, 3, {{2, 1}});
    // Una tabla que llega desordenada y con tiempos viejos.
    std::swap(p.Trabajos[1], p.Trabajos[3]);
    p.Trabajos[2].inicio = 77;
    const auto r = MinimizarCosteMaximo(p, FuncionCoste::Lmax);
    ASSERT_TRUE(r) << r.rechazo().motivo;
    EXPECT_EQ(*r, 2);
    std::vector<std::vector<int>> filas;
    // The table is indexed from 1. Its rows must come back as (numero, inicio, fin) in finish
    // order.
    for (int i = 1; i <= 3; ++i)
        filas.push_back({p.Trabajos[i].numero, p.Trabajos[i].inicio, p.Trabajos[i].fin});
    EXPECT_EQ(filas, (std::vector<std::vector<int>>{{3, 0, 2}, {2, 2, 3}, {1, 3, 6}}));
}

TEST_F(MinimizarCosteMaximoTest, RechazosSinTocarLaTablaNiElGrafo) {
    // The last two cases exceed 16-bit ranges: 20000 + 20000 = 40000 for the sum, and 30000 -
    // (-30000) = 60000 for the lateness. Each case names the `Dato` the rejection must point to.
    const struct {
        const char* nombre;
        Problema p;
        Dato dato;
        const char* motivo;
    } casos[] = {
        {"TresNodosCuatroTrabajos", cargado({{1, 1}, {1, 1}, {1, 1}, {1, 1}}, 3, {}),
         Dato::NodosGrafo, "El número de nodos del grafo y el número\r\nde trabajos no coinciden."},
        {"CicloDesdeElNodo2", cargado({{1, 1}, {1, 1}, {1, 1}}, 3, {{1, 3}, {3, 2}, {2, 3}}),
         Dato::CicloGrafo, "El grafo no es acíclico"},
        {"ArcoASiMismo", cargado({{1, 1}, {1, 1}}, 2, {{1, 1}}), Dato::CicloGrafo,
         "El grafo no es acíclico"},
        {"SumaFueraDeRango", cargado({{20000, 1}, {20000, 1}}, 2, {}), Dato::Ninguno,
         "La suma de los tiempos de proceso (40000) pasa de 32767."},
        {"CosteFueraDeRango", cargado({{30000, -30000}}, 1, {}), Dato::Ninguno,
         "El coste máximo del programa (60000) no cabe entre -32768 y 32767."},
    };
    for (const auto& c : casos) {
        // The case's `Problema` is copied before solving, so `c.p` stays as the reference for
        // checking that a rejection leaves both the table and the graph unchanged.
        Problema p = c.p;
        const auto r = MinimizarCosteMaximo(p, FuncionCoste::Lmax);
        ASSERT_FALSE(r) << c.nombre;
        EXPECT_EQ(r.rechazo().dato, c.dato) << c.nombre;
        EXPECT_EQ(r.rechazo().motivo, c.motivo) << c.nombre;
        EXPECT_EQ(p.Trabajos, c.p.Trabajos) << c.nombre;
        EXPECT_EQ(p.Grafo, c.p.Grafo) << c.nombre;
    }
}

}  // namespace
}  // namespace cronavel
