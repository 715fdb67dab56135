/*
 * Runs ComprobarPrecedencias over parameterised cases, each a graph built from arc pairs plus a
 * job sequence. The location {"Secuencia", 1} is passed in, and every rejection must carry it back
 * along with the exact message text.
 */
#include "core/comprobar_orden.h"

#include <gtest/gtest.h>

namespace cronavel {
namespace {

// Builds an arc matrix with nodes 1..nodos and sets each pair (a, b), meaning a must come before
// b.
MatrizArcos grafo(int nodos, const std::vector<std::pair<int, int>>& arcos) {
    MatrizArcos g(nodos);
    for (const auto& [a, b] : arcos) g.fijar(a, b, true);
    return g;
}

struct CasoPrecedencia {
    const char* nombre;
    int nodos;
    std::vector<std::pair<int, int>> arcos;
    std::vector<int> orden;
    const char* motivo;  // vacío si se cumple
};

class PrecedenciasTest : public ::testing::TestWithParam<CasoPrecedencia> {};

TEST_P(PrecedenciasTest, NombraElArcoQueNoSeCumple) {
    const CasoPrecedencia& c = GetParam();
    const auto r = ComprobarPrecedencias(c.orden, grafo(c.nodos, c.arcos), {"Secuencia", 1});
    // An empty motivo marks a sequence that must be accepted; the result converts to bool, and its
    // rejection text is printed only if it was refused.
    if (std::string(c.motivo).empty()) {
        EXPECT_TRUE(r) << r.rechazo().motivo;
    } else {
        ASSERT_FALSE(r);
        EXPECT_EQ(r.rechazo().motivo, c.motivo);
        // The dato and numero of the rejection are the ones passed in as the location, not values
        // worked out by the check.
        EXPECT_EQ(r.rechazo().dato, Dato::Secuencia);
        EXPECT_EQ(r.rechazo().numero, 1);
    }
}

// Each case's nombre becomes the test's name. A self-arc (3, 3) gets its own message because no
// order can satisfy it.
INSTANTIATE_TEST_SUITE_P(
    Casos, PrecedenciasTest,
    ::testing::Values(
        CasoPrecedencia{"SinArcos", 3, {}, {3, 1, 2}, ""},
        CasoPrecedencia{"TodosSeCumplen", 4, {{4, 2}, {4, 1}, {2, 1}}, {3, 4, 2, 1}, ""},
        CasoPrecedencia{"UnArcoAlReves",
                        4,
                        {{4, 2}},
                        {1, 2, 3, 4},
                        "En la caja \"Secuencia\" no se cumple una precedencia del grafo: el "
                        "trabajo 4 debe ir antes que el 2."},
        // El primer trabajo de la secuencia que va tras un sucesor suyo, y
        // de sus sucesores ya colocados, el de menor número.
        CasoPrecedencia{"ElPrimeroQueFallaYSuMenorSucesor",
                        70,
                        {{70, 1}, {69, 65}, {69, 3}},
                        [] {
                            // With the sequence 1..70, job 69 is reached before 70, and both of
                            // its successors, 65 and 3, are already placed. The message therefore
                            // names 69 and the smaller successor, 3, and the 70→1 arc is never
                            // reported.
                            std::vector<int> o;
                            for (int k = 1; k <= 70; ++k) o.push_back(k);
                            return o;
                        }(),
                        "En la caja \"Secuencia\" no se cumple una precedencia del grafo: el "
                        "trabajo 69 debe ir antes que el 3."},
        CasoPrecedencia{"ArcoDeUnTrabajoASiMismo",
                        3,
                        {{1, 2}, {3, 3}},
                        {1, 2, 3},
                        "El grafo tiene un arco del trabajo 3 a sí mismo: ninguna secuencia lo "
                        "cumple."}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
