/*
 * Tests the depth-first Busqueda over an arc matrix: which nodes are reached, and that Padre keeps
 * the last arc examined into each node even after it was visited. It also checks a 20000-node
 * chain without a stack overflow, out-of-range start nodes throwing, and GrafoAciclico finding
 * cycles, including self-loops.
 */
#include "solvers/visitar.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace cronavel {
namespace {

using Arcos = std::vector<std::pair<int, int>>;

// Each listed pair becomes an arc of an n-node matrix; a repeated pair just sets the same arc
// again.
MatrizArcos conGrafo(int n, const Arcos& arcos) {
    MatrizArcos g(n);
    for (const auto& [a, b] : arcos) g.fijar(a, b, true);
    return g;
}

TEST(VisitarTest, PadreEsElUltimoArcoExaminadoHaciaCadaNodo) {
    // Desde 1: 1 -> 2 -> 4 -> 1 (vuelta), luego 1 -> 3 -> 4 (ya visitado). Los
    // nodos 5 y 6 no se alcanzan.
    const MatrizArcos g = conGrafo(6, {{1, 2}, {2, 4}, {4, 1}, {1, 3}, {3, 4}, {5, 1}, {6, 6}});
    Busqueda b(g);
    b.Visitar(1);
    EXPECT_EQ(b.Visitado(), (std::vector<bool>{false, true, true, true, true, false, false}));
    // Node 1's parent is 4, from the closing arc 4 -> 1. Node 4's parent is 3, because 3 -> 4 is
    // examined after 2 -> 4. The unreached nodes 5 and 6 hold their own numbers.
    EXPECT_EQ(b.Padre(), (std::vector<Entero>{0, 4, 1, 1, 3, 5, 6}));
}

TEST(VisitarTest, UnArcoDelNodoASiMismoTapaElCiclo) {
    // Desde 2, 2 -> 1 -> 2 pone Padre(2) = 1, pero 2 -> 2 se examina después.
    const MatrizArcos g = conGrafo(2, {{1, 2}, {2, 1}, {2, 2}});
    Busqueda b(g);
    b.Visitar(2);
    EXPECT_EQ(b.Padre()[2], 2);
}

TEST(VisitarTest, CadenaLargaSinDesbordarLaPila) {
    // Every node lies on a single path from node 1, so the search reaches a depth of 20000.
    // Padre[1] ends up as n through the closing arc n -> 1.
    const int n = 20000;
    Arcos cadena;
    for (int v = 1; v < n; ++v) cadena.emplace_back(v, v + 1);
    cadena.emplace_back(n, 1);
    const MatrizArcos g = conGrafo(n, cadena);
    Busqueda b(g);
    b.Visitar(1);
    EXPECT_EQ(b.Padre()[1], n);
    EXPECT_FALSE(GrafoAciclico(g));
}

TEST(VisitarTest, UnNodoQueNoExisteEsUnErrorYNoUnaLecturaAjena) {
    const MatrizArcos g = conGrafo(3, {{1, 2}});
    Busqueda b(g);
    // Nodes are numbered from 1 to n, so both 0 and n+1 must throw instead of reading outside the
    // matrix.
    EXPECT_THROW(b.Visitar(4), std::out_of_range);
    EXPECT_THROW(b.Visitar(0), std::out_of_range);
}

struct CasoCiclo {
    const char* nombre;
    int nodos;
    Arcos arcos;
    bool aciclico;
};

class GrafoAciclicoTest : public ::testing::TestWithParam<CasoCiclo> {};

TEST_P(GrafoAciclicoTest, DetectaLosCiclos) {
    const CasoCiclo& c = GetParam();
    EXPECT_EQ(GrafoAciclico(conGrafo(c.nodos, c.arcos)), c.aciclico);
}

// In one case the cycle 2 <-> 3 does not include node 1. In the last, the cycle joins nodes far
// apart in a 200-node graph. Self-loops count as cycles.
INSTANTIATE_TEST_SUITE_P(
    Casos, GrafoAciclicoTest,
    ::testing::Values(
        CasoCiclo{"SinArcos", 4, {}, true}, CasoCiclo{"Cadena", 3, {{1, 2}, {2, 3}}, true},
        CasoCiclo{"Rombo", 4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}, {1, 4}}, true},
        CasoCiclo{"DosNodos", 2, {{1, 2}, {2, 1}}, false},
        CasoCiclo{"CicloQueNoPasaPorEl1", 3, {{1, 3}, {3, 2}, {2, 3}}, false},
        CasoCiclo{"ArcoDeUnNodoASiMismo", 3, {{1, 2}, {3, 3}}, false},
        CasoCiclo{"SiMismoDentroDeUnCiclo", 2, {{1, 2}, {2, 1}, {1, 1}, {2, 2}}, false},
        CasoCiclo{"CicloEntrePalabrasDeBits", 200, {{5, 150}, {150, 70}, {70, 5}}, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
