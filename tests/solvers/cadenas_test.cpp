/*
 * Checks the chain solver. OrdenarCadenas sorts chains by rising ratio of total processing time to
 * job count, breaking ties by chain number, and ResolverCadenas lays out each chain whole, in that
 * order, from time 0. Hand-worked cases pin exact tramos and ratios. A seeded random run compares
 * the total of completion times with every order of whole chains. The Problema overload must write
 * each row in place and leave the table untouched when it rejects.
 */
#include "solvers/cadenas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>

#include "core/fichero_datos.h"

namespace cronavel {
namespace {

// Suma de los finales cuando las cadenas se procesan enteras en `orden`
// (posiciones de `cadenas`), sin huecos desde 0.
long long sumaDeFinales(const std::vector<int>& proceso, const CadenasEscritas& cadenas,
                        const std::vector<std::size_t>& orden) {
    // t is the completion time of the current job, so adding it once per job gives the total of
    // completion times. With proceso {1, 3, 5, 2}, chains {{3, 1, 2}, {4}} and orden {1, 0}, the
    // completions are 2, 7, 8 and 11, for a sum of 28.
    long long t = 0;
    long long suma = 0;
    for (std::size_t j : orden)
        for (int k : cadenas[j]) {
            t += proceso[static_cast<std::size_t>(k - 1)];
            suma += t;
        }
    return suma;
}

// tramos has one entry per job, so for the third test this gives 8 + 11 + 7 + 2 = 28, the same
// value as the helper above.
long long sumaDeFinales(const ProgramaCadenas& programa) {
    long long suma = 0;
    for (const Tramo& t : programa.tramos) suma += t.fin;
    return suma;
}

std::vector<int> numeros(const std::vector<Cadena>& cadenas) {
    std::vector<int> r;
    for (const Cadena& c : cadenas) r.push_back(c.numero);
    return r;
}

// The other ratios are 12/2 = 6, 4/1 = 4 and 3/3 = 1, which gives 5, 3, 2, 4, 1. The last check
// shows that the whole element moves, not only its number.
TEST(OrdenarCadenasTest, PorCocienteCrecienteYAIgualCocientePorNumero) {
    // 10/2 y 15/3 valen 5; la cadena 4 (15/3) va detrás de la 2 (10/2).
    std::vector<Cadena> c{{12, 2, 1}, {10, 2, 2}, {4, 1, 3}, {15, 3, 4}, {3, 3, 5}};
    OrdenarCadenas(c);
    EXPECT_EQ(numeros(c), (std::vector<int>{5, 3, 2, 4, 1}));
    EXPECT_EQ(c[2], (Cadena{10, 2, 2}));
}

TEST(OrdenarCadenasTest, CocientesQueSoloDifierenEnSimplePrecision) {
    // 1/3 y 2/6 son el mismo real en simple precisión: empate, por número.
    std::vector<Cadena> c{{2, 6, 1}, {1, 3, 2}, {0, 1, 3}};
    OrdenarCadenas(c);
    EXPECT_EQ(numeros(c), (std::vector<int>{3, 1, 2}));
}

TEST(ResolverCadenasTest, CadaCadenaEnteraYEnElOrdenEscrito) {
    // Cadena 1: 3, 1, 2 (5 + 1 + 3 = 9 en 3 trabajos, cociente 3);
    // cadena 2: el trabajo 4 solo (2).
    const auto r = ResolverCadenas({1, 3, 5, 2}, {{3, 1, 2}, {4}});
    ASSERT_TRUE(r) << r.rechazo().motivo;
    EXPECT_EQ(numeros(r->cadenas), (std::vector<int>{2, 1}));
    EXPECT_EQ(r->cadenas[1], (Cadena{9, 3, 1}));
    EXPECT_EQ(r->cadenas[0], (Cadena{2, 1, 2}));
    // tramos is indexed by job number minus one. Job 4 runs from 0 to 2, then chain 1 runs in its
    // written order: job 3 from 2 to 7, job 1 from 7 to 8 and job 2 from 8 to 11.
    EXPECT_EQ(r->tramos, (std::vector<Tramo>{{7, 8}, {8, 11}, {2, 7}, {0, 2}}));
    EXPECT_EQ(r->fin, 11);
}

TEST(ResolverCadenasTest, RechazaTiemposNegativosYSumasFueraDe16Bits) {
    const auto negativo = ResolverCadenas({4, -1}, {{1, 2}});
    ASSERT_FALSE(negativo);
    EXPECT_EQ(negativo.rechazo().motivo, "El tiempo de proceso del trabajo 2 es negativo (-1).");
    // 32767 + 1 is one over the limit. 32766 + 1 lands exactly on 32767 and is accepted.
    const auto grande = ResolverCadenas({32767, 1}, {{1}, {2}});
    ASSERT_FALSE(grande);
    EXPECT_EQ(grande.rechazo().motivo, "La suma de los tiempos de proceso (32768) pasa de 32767.");
    EXPECT_TRUE(ResolverCadenas({32766, 1}, {{1}, {2}}));
}

TEST(ResolverCadenasTest, IgualQueLaFuerzaBrutaSobreTodosLosOrdenesDeCadenas) {
    std::mt19937 azar(20261213);
    // The fixed seed gives the same 400 cases on every run. With at most 5 chains, the exhaustive
    // loop tries at most 5! = 120 orders.
    for (int caso = 0; caso < 400; ++caso) {
        const int n = std::uniform_int_distribution<int>(1, 8)(azar);
        const int numCadenas = std::uniform_int_distribution<int>(1, std::min(n, 5))(azar);
        std::vector<int> proceso(static_cast<std::size_t>(n));
        for (int& x : proceso) x = std::uniform_int_distribution<int>(0, 12)(azar);
        // Trabajos barajados y repartidos en cadenas no vacías.
        std::vector<int> trabajos(static_cast<std::size_t>(n));
        std::iota(trabajos.begin(), trabajos.end(), 1);
        std::shuffle(trabajos.begin(), trabajos.end(), azar);
        CadenasEscritas cadenas(static_cast<std::size_t>(numCadenas));
        for (int i = 0; i < n; ++i) {
            // The first numCadenas shuffled jobs go one to each chain, so no chain is empty. The
            // rest go to random chains and keep their shuffled order inside each one.
            const int j =
                i < numCadenas ? i : std::uniform_int_distribution<int>(0, numCadenas - 1)(azar);
            cadenas[static_cast<std::size_t>(j)].push_back(trabajos[static_cast<std::size_t>(i)]);
        }

        const auto r = ResolverCadenas(proceso, cadenas);
        ASSERT_TRUE(r) << r.rechazo().motivo;
        std::vector<std::size_t> orden(cadenas.size());
        std::iota(orden.begin(), orden.end(), 0);
        long long mejor = std::numeric_limits<long long>::max();
        do {
            mejor = std::min(mejor, sumaDeFinales(proceso, cadenas, orden));
        } while (std::next_permutation(orden.begin(), orden.end()));
        ASSERT_EQ(sumaDeFinales(*r), mejor) << "caso " << caso;

        // Y el programa es el de procesar las cadenas enteras en su orden.
        std::vector<std::size_t> suyo;
        for (const Cadena& c : r->cadenas) suyo.push_back(static_cast<std::size_t>(c.numero - 1));
        // Besides the optimal sum, each job must start exactly where the previous job ended,
        // following the solver's chain order from 0 with no gaps.
        long long t = 0;
        for (std::size_t j : suyo)
            for (int k : cadenas[j]) {
                const Tramo& tramo = r->tramos[static_cast<std::size_t>(k - 1)];
                ASSERT_EQ(tramo.inicio, t) << "caso " << caso << ", trabajo " << k;
                t += proceso[static_cast<std::size_t>(k - 1)];
                ASSERT_EQ(tramo.fin, t) << "caso " << caso << ", trabajo " << k;
            }
    }
}

// Problema cargado con los tiempos de proceso de los trabajos 1..N.
Problema cargar(const std::vector<int>& proceso) {
    // Every job gets limit 7, which appears in the third field of each expected row below.
    // HayDatos is set by hand after loading.
    Problema p;
    std::vector<Trabajo> trabajos;
    for (int x : proceso) trabajos.push_back({0, static_cast<Entero>(x), 7});
    CargarProblema(p, ProblemaDeDatos(trabajos));
    p.HayDatos = true;
    return p;
}

TEST(ResolverCadenasProblemaTest, EscribeLosCamposDeCadaTrabajoSinReordenarLaTabla) {
    Problema p = cargar({1, 3, 5, 2});
    // Una solución anterior dejó la tabla en otro orden y otros campos.
    std::swap(p.Trabajos[1], p.Trabajos[4]);
    p.Trabajos[2].extra1 = 9;
    // After the swap, row 1 holds job 4 and row 4 holds job 1. The solver fills each row by its
    // job number, so rows stay in place while their fields are rewritten, including the 9 put in
    // row 2.
    const auto fin = ResolverCadenas(p, {{3, 1, 2}, {4}});
    ASSERT_TRUE(fin) << fin.rechazo().motivo;
    EXPECT_EQ(*fin, 11);
    // numero, proceso, limite, inicio, fin, extra1 (posición), extra2 (cadena).
    EXPECT_EQ(p.Trabajos[1], (Trabajo{4, 2, 7, 0, 2, 1, 2}));
    EXPECT_EQ(p.Trabajos[2], (Trabajo{2, 3, 7, 8, 11, 3, 1}));
    EXPECT_EQ(p.Trabajos[3], (Trabajo{3, 5, 7, 2, 7, 1, 1}));
    EXPECT_EQ(p.Trabajos[4], (Trabajo{1, 1, 7, 7, 8, 2, 1}));
    EXPECT_EQ(p.Cadenas, (std::vector<Cadena>{{2, 1, 2}, {9, 3, 1}}));
}

TEST(ResolverCadenasProblemaTest, UnRechazoNoCambiaNada) {
    // 30000 + 3000 = 33000 is over 32767. The copy taken before the call shows that neither
    // Trabajos nor the old Cadenas entry changed.
    Problema p = cargar({30000, 3000});
    p.Cadenas = {{1, 1, 1}};
    const Problema antes = p;
    const auto fin = ResolverCadenas(p, {{1}, {2}});
    ASSERT_FALSE(fin);
    EXPECT_EQ(fin.rechazo().motivo, "La suma de los tiempos de proceso (33000) pasa de 32767.");
    EXPECT_EQ(p.Trabajos, antes.Trabajos);
    EXPECT_EQ(p.Cadenas, antes.Cadenas);
}

}  // namespace
}  // namespace cronavel
