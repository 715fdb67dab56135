/*
 * Tests ReduccionTransitiva against an independent check built from breadth-first reachability.
 * The reduction must use only arcs of the graph, reach from each node exactly what the graph
 * reaches, and keep no arc that its other arcs already imply. Fixed cases must give exactly the
 * expected arcs. Graphs with cycles, self-loops included, are rejected with a message. Random
 * acyclic graphs of several sizes and densities, and graphs from the problem generator, are
 * checked with the same independent rules.
 */
#include "solvers/reduccion_transitiva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "grafos_prueba.h"
#include "solvers/grafo_azar.h"

namespace cronavel {
namespace {

// Los nodos que alcanza s por búsqueda en anchura, arco a arco, sin nada del
// algoritmo que se prueba; `sin` es un arco que no se sigue.
std::vector<bool> alcanzables(const MatrizArcos& g, int s, std::pair<int, int> sin = {0, 0}) {
    // Nodes are numbered from 1, so slot 0 stays unused; s is marked only if some path leads back
    // to it.
    std::vector<bool> alcanza(static_cast<std::size_t>(g.nodos()) + 1);
    std::vector<int> cola{s};
    // The vector works as a queue: cola grows while i walks it, and each node is pushed at most
    // once because it is marked before being pushed.
    for (std::size_t i = 0; i < cola.size(); ++i)
        for (int b = 1; b <= g.nodos(); ++b)
            if (g.arco(cola[i], b) && std::pair{cola[i], b} != sin &&
                !alcanza[static_cast<std::size_t>(b)]) {
                alcanza[static_cast<std::size_t>(b)] = true;
                cola.push_back(b);
            }
    return alcanza;
}

std::vector<std::vector<bool>> cierre(const MatrizArcos& g) {
    std::vector<std::vector<bool>> alcanza;
    // Row s - 1 holds what node s reaches; equal closures mean equal reachability from every node.
    for (int s = 1; s <= g.nodos(); ++s) alcanza.push_back(alcanzables(g, s));
    return alcanza;
}

// La reducción es parte del grafo, alcanza lo mismo y ninguno de sus arcos
// se sigue de los demás.
void comprobarReduccion(const MatrizArcos& g, const MatrizArcos& r) {
    ASSERT_EQ(r.nodos(), g.nodos());
    for (int a = 1; a <= g.nodos(); ++a)
        for (int b = 1; b <= g.nodos(); ++b)
            ASSERT_TRUE(!r.arco(a, b) || g.arco(a, b)) << a << " -> " << b << " no es del grafo";
    // Checked before minimality, so a reduction that lost a path is reported as that, not as a
    // redundant arc.
    ASSERT_EQ(cierre(r), cierre(g)) << "la reducción no alcanza lo mismo";
    for (int a = 1; a <= r.nodos(); ++a)
        for (int b = 1; b <= r.nodos(); ++b) {
            if (!r.arco(a, b)) continue;
            // An arc is redundant exactly when b is still reachable from a after that arc is
            // removed.
            ASSERT_FALSE(alcanzables(r, a, {a, b})[static_cast<std::size_t>(b)])
                << a << " -> " << b << " se sigue de los demás arcos";
        }
}

struct CasoReduccion {
    const char* nombre;
    int nodos;
    Arcos arcos;
    // quedan is the exact set of arcs expected after the reduction.
    Arcos quedan;
};

class ReduccionTransitivaTest : public ::testing::TestWithParam<CasoReduccion> {};

TEST_P(ReduccionTransitivaTest, QuitaExactamenteLosArcosImplicitos) {
    const CasoReduccion& c = GetParam();
    const auto r = ReduccionTransitiva(grafo(c.nodos, c.arcos));
    ASSERT_TRUE(r) << r.rechazo().motivo;
    // The whole matrix is compared, so any arc that is kept or dropped by mistake fails the case.
    EXPECT_EQ(*r, grafo(c.nodos, c.quedan));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReduccionTransitivaTest,
    ::testing::Values(
        CasoReduccion{"SinNodos", 0, {}, {}}, CasoReduccion{"SinArcos", 3, {}, {}},
        CasoReduccion{"CadenaConAtajo", 3, {{1, 2}, {2, 3}, {1, 3}}, {{1, 2}, {2, 3}}},
        CasoReduccion{
            "YaMinimo", 4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}}, {{1, 2}, {1, 3}, {2, 4}, {3, 4}}},
        CasoReduccion{"AtajosLargos",
                      5,
                      {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 5}, {2, 4}, {1, 3}},
                      {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        // El orden de los sucesores es el topológico, no el de los números:
        // 4 -> 1 se ve implícito aunque 1 sea el menor sucesor de 4.
        CasoReduccion{"NumeracionContraria",
                      4,
                      {{4, 3}, {3, 2}, {2, 1}, {4, 1}, {4, 2}},
                      {{4, 3}, {3, 2}, {2, 1}}},
        CasoReduccion{"DosRamasQueSeJuntan",
                      6,
                      {{1, 2}, {2, 3}, {1, 4}, {4, 5}, {3, 6}, {5, 6}, {1, 6}, {2, 6}},
                      {{1, 2}, {2, 3}, {1, 4}, {4, 5}, {3, 6}, {5, 6}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ReduccionTransitivaTest, UnGrafoConCiclosSeRechaza) {
    for (const auto& [n, arcos] : {std::pair{2, Arcos{{1, 2}, {2, 1}}},
                                   {3, Arcos{{2, 2}}},
                                   {4, Arcos{{1, 2}, {2, 3}, {3, 4}, {4, 2}}}}) {
        const auto r = ReduccionTransitiva(grafo(n, arcos));
        ASSERT_FALSE(r);
        EXPECT_EQ(r.rechazo().motivo,
                  "El grafo tiene ciclos: no se pueden ocultar los arcos implícitos.");
    }
}

TEST(ReduccionTransitivaTest, EnGrafosAlAzarConservaLoAlcanzableYEsMinima) {
    // A fixed seed keeps the random graphs the same from run to run.
    std::mt19937 azar(19);
    // 64 y 65 nodos: las filas de bits pasan a dos palabras.
    for (const int n : {1, 2, 7, 30, 64, 65})
        for (const double densidad : {0.05, 0.3, 0.9}) {
            // The graphs are acyclic by construction, so the reduction must always succeed.
            const MatrizArcos g = aciclicoAlAzar(n, densidad, azar);
            const auto r = ReduccionTransitiva(g);
            ASSERT_TRUE(r);
            SCOPED_TRACE(testing::Message() << "n = " << n << ", densidad = " << densidad);
            comprobarReduccion(g, *r);
        }
}

TEST(ReduccionTransitivaTest, EnGrafosGeneradosConservaLoAlcanzableYEsMinima) {
    for (const int n : {10, 60, 100}) {
        Problema p;
        // The generator is seeded with n, so each size always produces the same graph.
        p.generador.sembrar(n);
        ASSERT_TRUE(GenerarGrafo(p, n));
        const auto r = ReduccionTransitiva(p.Grafo);
        ASSERT_TRUE(r);
        SCOPED_TRACE(testing::Message() << "n = " << n);
        comprobarReduccion(p.Grafo, *r);
        // At these sizes the generated graphs must contain implied arcs, so the reduction must
        // remove at least one.
        EXPECT_LT(r->numArcos(), p.Grafo.numArcos());
    }
}

}  // namespace
}  // namespace cronavel
