#include "core/generador.h"

#include <gtest/gtest.h>

#include <vector>

namespace cronavel {
namespace {

std::vector<float> serie(Generador& g, int n) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i) v.push_back(g.siguiente());
    return v;
}

TEST(GeneradorTest, MismaSemillaMismosValores) {
    Generador a;
    Generador b;
    b.sembrar(99);
    serie(b, 5);  // un estado previo cualquiera no importa tras reiniciar
    a.reiniciar();
    a.sembrar(7);
    b.reiniciar();
    b.sembrar(7);
    EXPECT_EQ(serie(a, 50), serie(b, 50));
}

TEST(GeneradorTest, SemillasDistintasValoresDistintos) {
    Generador a;
    Generador b;
    a.sembrar(1);
    b.sembrar(2);
    EXPECT_NE(serie(a, 10), serie(b, 10));
}

TEST(GeneradorTest, ValoresFijosParaUnaSemilla) {
    // Valores de referencia: solo aritmética entera, así que son los mismos con
    // cualquier compilador. Si cambian, cambian las instancias que los alumnos
    // generan con una semilla dada.
    Generador g;
    g.reiniciar();
    g.sembrar(1);
    EXPECT_EQ(serie(g, 3), (std::vector<float>{0.116870165f, 0.0422282219f, 0.940365136f}));
}

TEST(GeneradorTest, UniformeEnCeroUno) {
    Generador g;
    g.sembrar(12345);
    std::vector<int> cubetas(10, 0);
    for (int i = 0; i < 100000; ++i) {
        const float r = g.siguiente();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ++cubetas[static_cast<std::size_t>(r * 10)];
    }
    for (int c : cubetas) EXPECT_NEAR(c, 10000, 500);
}

}  // namespace
}  // namespace cronavel
