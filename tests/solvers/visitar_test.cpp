#include "solvers/visitar.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/fichero_grafo.h"

namespace cronavel {
namespace {

using Arcos = std::vector<std::pair<int, int>>;

Problema conGrafo(int n, const Arcos& arcos) {
    Problema p;
    MatrizArcos g(n);
    for (const auto& [a, b] : arcos) g.fijar(a, b, true);
    CargarGrafo(p, std::move(g));
    return p;
}

TEST(VisitarTest, PadreEsElUltimoArcoExaminadoHaciaCadaNodo) {
    // Desde 1: 1 -> 2 -> 4 -> 1 (vuelta), luego 1 -> 3 -> 4 (ya visitado). Los
    // nodos 5 y 6 no se alcanzan.
    Problema p = conGrafo(6, {{1, 2}, {2, 4}, {4, 1}, {1, 3}, {3, 4}, {5, 1}, {6, 6}});
    PrepararBusqueda(p);
    Visitar(p, 1);
    EXPECT_EQ(p.Visitado, (std::vector<bool>{false, true, true, true, true, false, false}));
    EXPECT_EQ(p.Padre, (std::vector<Entero>{0, 4, 1, 1, 3, 5, 6}));
}

TEST(VisitarTest, UnArcoDelNodoASiMismoTapaElCiclo) {
    // Desde 2, 2 -> 1 -> 2 pone Padre(2) = 1, pero 2 -> 2 se examina después.
    Problema p = conGrafo(2, {{1, 2}, {2, 1}, {2, 2}});
    PrepararBusqueda(p);
    Visitar(p, 2);
    EXPECT_EQ(p.Padre[2], 2);
}

TEST(VisitarTest, CadenaLargaSinDesbordarLaPila) {
    const int n = 20000;
    Arcos cadena;
    for (int v = 1; v < n; ++v) cadena.emplace_back(v, v + 1);
    cadena.emplace_back(n, 1);
    Problema p = conGrafo(n, cadena);
    PrepararBusqueda(p);
    Visitar(p, 1);
    EXPECT_EQ(p.Padre[1], n);
    EXPECT_FALSE(GrafoAciclico(p));
}

TEST(VisitarTest, SinPrepararLaBusquedaEsUnErrorYNoUnaLecturaAjena) {
    Problema p = conGrafo(3, {{1, 2}});
    EXPECT_THROW(Visitar(p, 1), std::logic_error);
    PrepararBusqueda(p);
    EXPECT_THROW(Visitar(p, 4), std::out_of_range);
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
    Problema p = conGrafo(c.nodos, c.arcos);
    const MatrizArcos antes = p.Grafo;
    EXPECT_EQ(GrafoAciclico(p), c.aciclico);
    EXPECT_EQ(p.Grafo, antes);
}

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
