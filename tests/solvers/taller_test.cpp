#include "solvers/taller.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace cronavel {
namespace {

// La construcción tal como se describe a mano: en cada paso se recorren los
// pendientes en orden buscando, desde 30000 y solo con "estrictamente menor",
// el menor `primero` y el menor `segundo`; si el primero no pasa del segundo
// su trabajo va al frente, si no el otro va al final.
std::vector<std::size_t> barridoLiteral(const std::vector<ParJohnson>& pares) {
    const std::size_t n = pares.size();
    std::vector<bool> pendiente(n, true);
    std::vector<std::size_t> frente;
    std::vector<std::size_t> final;
    for (std::size_t paso = 0; paso < n; ++paso) {
        int menor1 = 30000;
        int menor2 = 30000;
        std::size_t k1 = n;
        std::size_t k2 = n;
        for (std::size_t k = 0; k < n; ++k) {
            if (!pendiente[k]) continue;
            if (pares[k].primero < menor1) menor1 = pares[k].primero, k1 = k;
            if (pares[k].segundo < menor2) menor2 = pares[k].segundo, k2 = k;
        }
        const std::size_t k = menor1 <= menor2 ? k1 : k2;
        (menor1 <= menor2 ? frente : final).push_back(k);
        pendiente[k] = false;
    }
    frente.insert(frente.end(), final.rbegin(), final.rend());
    return frente;
}

struct CasoBarrido {
    const char* nombre;
    int trabajos;
    int tiempoMaximo;  // tiempos de 0 a tiempoMaximo: con pocos valores, muchos empates
    unsigned semilla;
};

class SecuenciaJohnsonTest : public ::testing::TestWithParam<CasoBarrido> {};

TEST_P(SecuenciaJohnsonTest, IgualQueElBarridoLiteral) {
    const CasoBarrido& c = GetParam();
    std::mt19937 azar(c.semilla);
    std::uniform_int_distribution<int> tiempo(0, c.tiempoMaximo);
    for (int instancia = 0; instancia < 300; ++instancia) {
        std::vector<ParJohnson> pares(static_cast<std::size_t>(c.trabajos));
        for (ParJohnson& x : pares) x = {tiempo(azar), tiempo(azar)};
        EXPECT_EQ(SecuenciaJohnson(pares), barridoLiteral(pares)) << "instancia " << instancia;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, SecuenciaJohnsonTest,
                         ::testing::Values(CasoBarrido{"UnTrabajo", 1, 3, 1},
                                           CasoBarrido{"CuatroCasiIguales", 4, 1, 2},
                                           CasoBarrido{"OchoConEmpates", 8, 3, 3},
                                           CasoBarrido{"VeinteConEmpates", 20, 5, 4},
                                           CasoBarrido{"VeinteCasiSinEmpates", 20, 29999, 5}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(SecuenciaJohnsonTest, EmpatesDelanteYDetras) {
    // Posiciones 0 y 1 empatan delante: la 0 antes. Las 2 y 3 empatan detrás:
    // la 2 se coloca antes y queda la última.
    EXPECT_EQ(SecuenciaJohnson({{2, 5}, {2, 5}, {5, 1}, {5, 1}}),
              (std::vector<std::size_t>{0, 1, 3, 2}));
    // Un trabajo con los dos tiempos iguales va delante.
    EXPECT_EQ(SecuenciaJohnson({{4, 1}, {1, 1}}), (std::vector<std::size_t>{1, 0}));
}

TEST(PasadaAdelanteTest, SigueElOrdenDeSalidaYEsperaALaAnterior) {
    // Salen de la anterior en el orden 1, 0, 2 (la 2 empata con la 0 y va detrás).
    const std::vector<Tramo> anterior{{1, 4}, {0, 1}, {4, 4}};
    EXPECT_EQ(PasadaAdelante(anterior, {6, 2, 2}), (std::vector<Tramo>{{4, 10}, {1, 3}, {10, 12}}));
}

TEST(EscribirTramosTest, UnFinalDesbordadoNoEscribeNada) {
    Problema p;
    p.Trabajos.recrear(2);
    for (int i = 1; i <= 2; ++i) p.Trabajos[i].numero = static_cast<Entero>(i);
    const TablaTrabajos antes = p.Trabajos;
    EXPECT_THROW(EscribirTramos(p, p.Trabajos, {{0, 5}, {5, 40000}}), std::overflow_error);
    EXPECT_EQ(p.Trabajos, antes);
}

}  // namespace
}  // namespace cronavel
