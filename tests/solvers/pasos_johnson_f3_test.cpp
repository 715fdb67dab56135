/*
 * Tests the steps recorded by the three-machine Johnson reduction. That reduction applies only
 * when machine 2 is dominated, and it runs the two-machine rule on the sums p1 + p2 and p2 + p3.
 * Random dominated cases check the step count, the sums each decision quotes, and that the
 * decisions' positions rebuild the permutation schedule from ReglaJohnsonF3. Fixed and
 * parameterised examples pin the dominance text for each way the test can pass or fail. A final
 * case checks that a non-dominated problem leaves no steps behind.
 */
#include "solvers/pasos_johnson_f3.h"

#include <gtest/gtest.h>

#include <random>

#include "core/fichero_tres.h"
#include "pasos_comun.h"

namespace cronavel {
namespace {

TEST(PasosJohnsonF3Test, RepitiendoLasDecisionesSaleElProgramaResuelto) {
    std::mt19937 azar(7);
    for (int caso = 0; caso < 300; ++caso) {
        // n cycles through 1..7, so each size is tried several times.
        const int n = 1 + caso % 7;
        // Tiempos de la máquina 2 que no pasan de 3 y de las otras desde 3:
        // la intermedia siempre está dominada. Muchas sumas iguales.
        std::uniform_int_distribution<int> medio(0, 3);
        // Every machine 2 time is at most 3 and every machine 1 and machine 3 time is at least 3,
        // so the largest M2 time never exceeds either minimum.
        std::uniform_int_distribution<int> extremo(3, 6);
        std::vector<TiemposTres> t;
        for (int k = 0; k < n; ++k)
            t.push_back({static_cast<Entero>(extremo(azar)), static_cast<Entero>(medio(azar)),
                         static_cast<Entero>(extremo(azar))});
        SCOPED_TRACE(::testing::Message() << "caso " << caso);

        Problema p;
        // The times go through a Problema first, so this test exercises ResolverJohnsonF3, the
        // path that reads a loaded problem.
        CargarProblema(p, ProblemaDeTresColumnas(t));
        PasosJohnsonF3 pasos;
        ASSERT_TRUE(ResolverJohnsonF3(p, &pasos));
        const auto programa = ReglaJohnsonF3(t);
        ASSERT_TRUE(programa);
        ASSERT_TRUE(pasos.dominancia);
        EXPECT_TRUE(pasos.dominancia->dominada);
        // One dominance step, one sums step, then one placement per job.
        ASSERT_EQ(pasos.cuantos(), t.size() + 2);

        // Cada decisión compara las sumas de los trabajos que nombra y pone
        // el suyo en su puesto; las tres máquinas siguen esa secuencia.
        std::vector<int> secuencia(t.size(), 0);
        for (const PasoJohnson& d : pasos.construccion) {
            // conMenorPrimero and conMenorSegundo are 0-based job indices into t.
            const TiemposTres& a = t[d.conMenorPrimero];
            const TiemposTres& b = t[d.conMenorSegundo];
            EXPECT_EQ(d.menorPrimero, a.maquina1 + a.maquina2);
            EXPECT_EQ(d.menorSegundo, b.maquina2 + b.maquina3);
            // Job numbers start at 1, so 0 marks a free position. at() also rejects a position
            // past the end.
            ASSERT_EQ(secuencia.at(d.puesto), 0) << "puesto ocupado dos veces";
            secuencia[d.puesto] = static_cast<int>(d.colocado) + 1;
        }
        std::vector<std::vector<Tramo>> esperado(3, std::vector<Tramo>(t.size()));
        long long reloj[3] = {0, 0, 0};
        // Permutation flow shop: each job goes through the machines in order, all machines in the
        // same sequence.
        for (const int j : secuencia) {
            const TiemposTres& x = t[static_cast<std::size_t>(j - 1)];
            const int duracion[3] = {x.maquina1, x.maquina2, x.maquina3};
            long long listo = 0;
            for (std::size_t m = 0; m < 3; ++m) {
                // An operation starts when its machine is free and the job has left the previous
                // machine. Example: machine 2 is free at 4 and the job ends on machine 1 at 6, so
                // it starts at 6.
                reloj[m] = std::max(reloj[m], listo);
                esperado[m][static_cast<std::size_t>(j - 1)] = {reloj[m], reloj[m] + duracion[m]};
                reloj[m] += duracion[m];
                listo = reloj[m];
            }
        }
        EXPECT_EQ(programa->maquinas, esperado);
        // The steps object keeps its own copy of the final program, and it must equal the
        // solver's.
        EXPECT_EQ(pasos.programa.maquinas, esperado);
        comprobarVistas(pasos, barrasDe(esperado), programa->cmax);
    }
}

TEST(PasosJohnsonF3Test, EjemploDeTresTrabajosTextoCompleto) {
    Problema p;
    // Sums: job 1 (5,4), job 2 (4,7), job 3 (4,2). Job 3 goes last on p2 + p3 = 2. Job 2 wins the
    // tie at 4 with job 3 and goes first. Job 1 takes position 2, giving 2, 1, 3 and Cmax = 13.
    CargarProblema(p, ProblemaDeTresColumnas({{4, 1, 3}, {2, 2, 5}, {3, 1, 1}}));
    PasosJohnsonF3 pasos;
    ASSERT_TRUE(ResolverJohnsonF3(p, &pasos));
    EXPECT_EQ(TextoDePasos(pasos, ','),
              "1. Dominancia: mayor en M2: 2 (trabajo 2); menor en M1: 2 (trabajo 2); menor en "
              "M3: 1 (trabajo 3). 2 ≤ 2: M2 dominada.\n"
              "2. Sumas p1 + p2 y p2 + p3 de los 3 trabajos.\n"
              "3. Menor p1 + p2: 4 (trabajo 2); menor p2 + p3: 2 (trabajo 3). 2 < 4: trabajo 3 "
              "al puesto 3, por detrás.\n"
              "4. Menor p1 + p2: 4 (trabajo 2); menor p2 + p3: 4 (trabajo 1). 4 ≤ 4: trabajo 2 "
              "al puesto 1, por delante.\n"
              "5. Menor p1 + p2: 5 (trabajo 1); menor p2 + p3: 4 (trabajo 1). 4 < 5: trabajo 1 "
              "al puesto 2, por detrás.\n");
    // Index 1 is the second line, the sums step, which lists both sums for every job.
    EXPECT_EQ(pasos.explicacion(1, ','),
              "Cada trabajo pasa a tener dos tiempos, como en un taller de dos máquinas: p1 + p2 "
              "y p2 + p3. Trabajo 1: 4 + 1 = 5 y 1 + 3 = 4; trabajo 2: 2 + 2 = 4 y 2 + 5 = 7; "
              "trabajo 3: 3 + 1 = 4 y 1 + 1 = 2. La regla de Johnson se aplica a estas sumas.");
    // Index 4 is the last placement. Its explanation gives job 1's times in the final schedule and
    // closes with the sequence and Cmax.
    EXPECT_EQ(pasos.explicacion(4, ','),
              "Queda por colocar el trabajo 1. El menor valor de p1 + p2 es 5, del trabajo 1, y "
              "el menor valor de p2 + p3 es 4, del trabajo 1. Como 4 es menor que 5, el menor "
              "está en las sumas p2 + p3: el trabajo 1 va al último puesto libre desde el final, "
              "el 2. Ocupa la máquina 1 de 2 a 6, la máquina 2 de 6 a 7 y la máquina 3 de 9 a "
              "12. La secuencia queda completa: 2, 1 y 3. La máquina 3 termina en 13: Cmax = 13.");
    // La prueba y las sumas no colocan nada.
    EXPECT_EQ(pasos.vista(1).maquinas, std::vector<std::vector<BarraPaso>>(3));
}

// One dominance-test example: nombre becomes the test name, and the two fragments must appear in
// the step's line and explanation.
struct CasoDominancia {
    const char* nombre;
    std::vector<TiemposTres> tiempos;
    const char* linea;        // fragmento de la línea de la prueba
    const char* explicacion;  // fragmento de su explicación
};

class DominanciaPasosTest : public ::testing::TestWithParam<CasoDominancia> {};

TEST_P(DominanciaPasosTest, LaPruebaConSusNumeros) {
    const CasoDominancia& c = GetParam();
    PasosJohnsonF3 pasos;
    // The call succeeds and records exactly one step whether or not machine 2 turns out to be
    // dominated, as the NoDominada case shows.
    ASSERT_TRUE(MaquinaIntermediaDominada(c.tiempos, &pasos));
    ASSERT_EQ(pasos.cuantos(), 1u);
    EXPECT_NE(pasos.linea(0, ',').find(c.linea), std::string::npos) << pasos.linea(0, ',');
    EXPECT_NE(pasos.explicacion(0, ',').find(c.explicacion), std::string::npos)
        << pasos.explicacion(0, ',');
}

// In PorLaMaquina1, jobs 2 and 3 tie for the largest M2 time and the smallest M1 time, and jobs 1
// and 3 tie for the smallest M3 time. The first listed job is named in each tie.
INSTANTIATE_TEST_SUITE_P(
    Casos, DominanciaPasosTest,
    ::testing::Values(
        // El primero de los iguales da cada extremo.
        CasoDominancia{"PorLaMaquina1",
                       {{5, 1, 2}, {3, 3, 9}, {3, 3, 2}},
                       "mayor en M2: 3 (trabajo 2); menor en M1: 3 (trabajo 2); menor en M3: 2 "
                       "(trabajo 1). 3 ≤ 3: M2 dominada.",
                       "Como 3 no pasa de 3, el menor de la máquina 1, la máquina 2 está "
                       "dominada"},
        CasoDominancia{"PorLaMaquina3",
                       {{1, 4, 6}, {2, 2, 5}},
                       "4 ≤ 5: M2 dominada.",
                       "Como 4 no pasa de 5, el menor de la máquina 3, la máquina 2"},
        CasoDominancia{"PorLasDos",
                       {{7, 2, 6}},
                       "2 ≤ 7: M2 dominada.",
                       "Como 2 no pasa de 7, el menor de la máquina 1, ni de 6, el menor de la "
                       "máquina 3, la máquina 2 está dominada"},
        CasoDominancia{"NoDominada",
                       {{2, 5, 3}, {4, 1, 4}},
                       "5 > 2 y 5 > 3: no dominada.",
                       "Como 5 pasa de 2, el menor de la máquina 1, y de 3, el menor de la "
                       "máquina 3, la máquina 2 no está dominada y la regla no se aplica."}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Solving a non-dominated problem must clear steps left by an earlier call, not just add none.
TEST(PasosJohnsonF3Test, SiNoEstaDominadaNoQuedanPasos) {
    Problema p;
    CargarProblema(p, ProblemaDeTresColumnas({{2, 5, 3}, {4, 1, 4}}));
    PasosJohnsonF3 pasos;
    // This one-job dominated call leaves one step in pasos, so the later count of 0 proves it was
    // cleared.
    ASSERT_TRUE(MaquinaIntermediaDominada({{1, 1, 1}}, &pasos));
    EXPECT_FALSE(ResolverJohnsonF3(p, &pasos));
    EXPECT_EQ(pasos.cuantos(), 0u);
}

}  // namespace
}  // namespace cronavel
