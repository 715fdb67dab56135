/*
 * Checks ResolverSinRetraso against the brute-force helpers over random instances, then checks tie
 * order, finishing exactly on a deadline, the reported means, and rejected inputs. In the passing
 * cases the solver returns the means of waiting, lateness and finish, and writes each job's times
 * into the table. In the rejected cases it must give the exact message and leave the table as it
 * was.
 */
#include "solvers/sin_retraso.h"

#include <gtest/gtest.h>

#include "fuerza_bruta.h"

namespace cronavel {
namespace {

TEST(ResolverSinRetrasoTest, OptimoFrenteATodasLasSecuencias) {
    // The optimum from every sequence is compared with a cutoff of 0: it is negative exactly when
    // no sequence keeps all 400 instances' jobs on time. The solver must then return nothing;
    // otherwise its sequence must reach that optimum with a second value of zero.
    for (const auto& t : alAzar(400)) {
        SCOPED_TRACE(describir(t));
        const int optimo = mejorSuma(todas(t), 0);
        const auto s = ResolverSinRetraso(t);
        // Sin candidato en alguna pasada exactamente cuando ninguna secuencia
        // deja a todos a tiempo, y eso es lo que dice el orden por fecha límite.
        ASSERT_EQ(s.has_value(), optimo >= 0);
        EXPECT_EQ(TmaxOrdenLimite(t) == 0, optimo >= 0);
        if (!s) continue;
        EXPECT_EQ(valores(t, *s), (Valores{optimo, 0}));
    }
}

TEST(ResolverSinRetrasoTest, AIgualTiempoElDeMenorNumeroVaDespues) {
    // The two jobs with time 2 tie, and the one at index 1 is placed before the one at index 0.
    // The job with time 1 at index 2 goes first.
    EXPECT_EQ(ResolverSinRetraso({{2, 10}, {2, 10}, {1, 10}}), (Secuencia{2, 1, 0}));
    // Un trabajo de tiempo 0 también se coloca.
    EXPECT_EQ(ResolverSinRetraso({{0, 1}, {1, 1}}), (Secuencia{0, 1}));
}

TEST(ResolverSinRetrasoTest, TerminarJustoEnLaFechaLimiteNoEsRetraso) {
    // Job 1 takes 3 and is due at 3, so it finishes exactly on its deadline. Job 2 then finishes
    // at 5, also exactly on time.
    Problema p = cargar({{3, 3}, {2, 5}});
    const auto medias = ResolverSinRetraso(p);
    ASSERT_TRUE(medias);
    // Finish times are read by job number, not by position in the sequence.
    EXPECT_EQ(finesPorNumero(p), (std::vector<int>{3, 5}));
    // W = (0 + 3) / 2, L = ((3 - 3) + (5 - 5)) / 2, C = F = (3 + 5) / 2.
    EXPECT_DOUBLE_EQ(medias->espera, 1.5);
    EXPECT_DOUBLE_EQ(medias->retraso, 0.0);
    EXPECT_DOUBLE_EQ(medias->fin, 4.0);
    // La tabla queda en orden de número.
    EXPECT_EQ(p.Trabajos[1].numero, 1);
    EXPECT_EQ(p.Trabajos[2].numero, 2);
}

TEST(ResolverSinRetrasoTest, ElRetrasoMedioNegativoSeMuestraComoCero) {
    // Both jobs are due at 10 and finish at 1 and 2, so lateness is (1-10)+(2-10) = -17. The mean
    // is -8.5, which must be reported as 0.
    Problema p = cargar({{1, 10}, {1, 10}});
    const auto medias = ResolverSinRetraso(p);
    ASSERT_TRUE(medias);
    EXPECT_DOUBLE_EQ(medias->retraso, 0.0);
}

// One rejected input: the row name used by gtest, the jobs, and the message expected word for
// word.
struct CasoRechazo {
    const char* nombre;
    std::vector<TrabajoUnaMaquina> trabajos;
    std::string motivo;
};

class RechazoSinRetrasoTest : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(RechazoSinRetrasoTest, AvisaYNoCambiaNada) {
    Problema p = cargar(GetParam().trabajos);
    // A stale finish time is placed in row 1, so the comparison below proves that a rejection
    // writes nothing, not even a reset of old results.
    p.Trabajos[1].fin = 7;  // restos de una solución anterior
    const Problema antes = p;
    const auto medias = ResolverSinRetraso(p);
    ASSERT_FALSE(medias);
    EXPECT_EQ(medias.rechazo().motivo, GetParam().motivo);
    EXPECT_EQ(p.Trabajos, antes.Trabajos);
}

// In deadline order, job 2 (time 5, due 2) ends at 5, three late, which gives Tmax 3. Job 2 of the
// second case has a negative time. In the third case the times sum to 40000, above 32767.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoSinRetrasoTest,
    ::testing::Values(CasoRechazo{"Retrasado",
                                  {{3, 6}, {5, 2}},
                                  "No se puede resolver el problema de bido a queTmax = 3"},
                      CasoRechazo{"Negativo",
                                  {{3, 6}, {-1, 9}},
                                  "El tiempo de proceso del trabajo 2 es negativo (-1)."},
                      CasoRechazo{"SumaGrande",
                                  {{20000, 32767}, {20000, 32767}},
                                  "La suma de los tiempos de proceso (40000) pasa de 32767."}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
