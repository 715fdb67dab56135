/*
 * Tests that the planners turn a given job order into per-machine tables and measures for one
 * machine, two- and three-machine flow shops and the two-machine job shop. Where a rule-based
 * solver exists (Johnson, Johnson for three machines, Jackson), the test runs it on a Problema and
 * expects the planner, given the same order, to rebuild exactly the tables that solver left. Each
 * planner returns either a result with `maquinas` and `medidas` or a rejection whose `motivo`,
 * `dato` and `numero` are checked: negative times, sums or ends past 32767, and machine orders
 * that wait on each other forever.
 */
#include "solvers/evaluar.h"

#include <gtest/gtest.h>

#include "core/fichero_tres.h"
#include "problema_f2.h"

namespace cronavel {
namespace {

// Rows follow the sequence: job 2 runs 0 to 3, job 1 runs 3 to 8, job 3 runs 8 to 9, so Cmax 9,
// sum of ends 3 + 8 + 9 = 20 and the largest lateness is 8 - 4 = 4, from job 1.
TEST(PlanificarUnaMaquinaTest, SinHuecosEnElOrdenDadoYLaTablaPorFin) {
    // (proceso, fecha límite) de los trabajos 1, 2 y 3, en el orden 2 1 3.
    const auto r = PlanificarUnaMaquina({{5, 4}, {3, 4}, {1, 7}}, {2, 1, 3}, Precision::Doble);
    ASSERT_TRUE(r) << r.rechazo().motivo;
    ASSERT_EQ(r->maquinas.size(), 1u);
    TablaTrabajos esperada(3);
    esperada[1] = {2, 3, 4, 0, 3, 0, 0};
    esperada[2] = {1, 5, 4, 3, 8, 0, 0};
    esperada[3] = {3, 1, 7, 8, 9, 0, 0};
    EXPECT_EQ(r->maquinas[0], esperada);
    EXPECT_EQ(r->medidas.cmax, 9);
    EXPECT_EQ(r->medidas.sumaFin, 20);
    EXPECT_EQ(r->medidas.lmax, 4);
}

// 20000 + 20000 = 40000 passes 32767 whatever the order, so the rejection points to no box
// (Dato::Ninguno).
TEST(PlanificarUnaMaquinaTest, RechazaLosDatosQueNoCabenSinTocarLaCaja) {
    const auto suma = PlanificarUnaMaquina({{20000, 0}, {20000, 0}}, {1, 2}, Precision::Doble);
    ASSERT_FALSE(suma);
    EXPECT_EQ(suma.rechazo().motivo, "La suma de los tiempos de proceso (40000) pasa de 32767.");
    EXPECT_EQ(suma.rechazo().dato, Dato::Ninguno);
    const auto negativo = PlanificarUnaMaquina({{-1, 0}}, {1}, Precision::Doble);
    ASSERT_FALSE(negativo);
    EXPECT_EQ(negativo.rechazo().motivo, "El tiempo de proceso del trabajo 1 es negativo (-1).");
}

// Tiempos (máquina 1, máquina 2) con la secuencia de Johnson 3 1 2 y Cmax 12.
const std::vector<TiemposF2> kF2{{3, 6}, {5, 2}, {1, 2}};

// Waits are end on machine 2 minus total processing: (3 - 3 + 10 - 9 + 12 - 7) / 3 = 6 / 3 = 2.
TEST(PlanificarF2Test, LaSecuenciaDeLaReglaDaSusTablas) {
    Problema p = cargarF2(kF2);
    ASSERT_TRUE(ResolverJohnson(p));
    const auto r = PlanificarF2(kF2, {3, 1, 2});
    ASSERT_TRUE(r) << r.rechazo().motivo;
    ASSERT_EQ(r->maquinas.size(), 2u);
    EXPECT_EQ(r->maquinas[0], p.Trabajos);
    EXPECT_EQ(r->maquinas[1], p.Trabajos2);
    EXPECT_EQ(r->medidas.cmax, 12);
    // Fines 3, 10 y 12; esperas 3 - 3, 10 - 9 y 12 - 7.
    EXPECT_EQ(r->medidas.sumaFin, 25);
    EXPECT_EQ(r->medidas.wMedio, 2.0);
}

// Job 3 leaves machine 1 at 9 but machine 2 is busy until 11, giving Cmax 13 against 12 for
// Johnson's order.
TEST(PlanificarF2Test, OtraSecuenciaEsperaEnLaMaquina2) {
    const auto r = PlanificarF2(kF2, {1, 2, 3});
    ASSERT_TRUE(r) << r.rechazo().motivo;
    // Máquina 2: el 1 de 3 a 9, el 2 de 9 a 11, el 3 de 11 a 13.
    EXPECT_EQ(r->maquinas[1][3], (Trabajo{3, 2, 0, 11, 13, 0, 0}));
    EXPECT_EQ(r->maquinas[0][3], (Trabajo{3, 1, 2, 8, 9, 0, 0}));
    EXPECT_EQ(r->medidas.cmax, 13);
}

// Order 1 2 ends machine 2 at 16001 + 16000 = 32001, which fits; order 2 1 makes job 1 wait until
// 32000 and end at 48000, so only the order is at fault and the focus goes to the sequence box.
TEST(PlanificarF2Test, UnFinQueNoCabeSeRechazaAunqueElDeLaReglaQuepa) {
    const std::vector<TiemposF2> t{{1, 16000}, {16000, 16000}};
    EXPECT_TRUE(PlanificarF2(t, {1, 2}));
    const auto r = PlanificarF2(t, {2, 1});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo,
              "La máquina 2 terminaría en el instante 48000, que pasa de 32767.");
    // Otro orden cabe: el foco, a la caja.
    EXPECT_EQ(r.rechazo().dato, Dato::Secuencia);
    EXPECT_EQ(r.rechazo().numero, 1);
    const auto negativo = PlanificarF2({{1, -2}}, {1});
    ASSERT_FALSE(negativo);
    EXPECT_EQ(negativo.rechazo().motivo,
              "El tiempo de proceso del trabajo 1 en la máquina 2 es negativo (-2).");
    EXPECT_EQ(negativo.rechazo().dato, Dato::Ninguno);
}

// Order 2 1 3 ends machine 3 with job 2 at 9, job 1 at 12 and job 3 at 13.
TEST(PlanificarF3Test, LaSecuenciaDeLaReglaDaSusTablas) {
    const std::vector<TiemposTres> t{{4, 1, 3}, {2, 2, 5}, {3, 1, 1}};
    Problema p;
    CargarProblema(p, ProblemaDeTresColumnas(t));
    ASSERT_TRUE(ResolverJohnsonF3(p));
    const auto r = PlanificarF3(t, {2, 1, 3});
    ASSERT_TRUE(r) << r.rechazo().motivo;
    ASSERT_EQ(r->maquinas.size(), 3u);
    EXPECT_EQ(r->maquinas[0], p.Trabajos);
    EXPECT_EQ(r->maquinas[1], p.Trabajos2);
    EXPECT_EQ(r->maquinas[2], p.Trabajos3);
    EXPECT_EQ(r->medidas.cmax, 13);
}

// Un trabajo por trayectoria: M1 = {1}, M2 = {2}, M1-->M2 = {3}, M2-->M1 = {4}.
const std::vector<TiemposF2> kJ2{{1, 0}, {0, 1}, {10, 10}, {1, 1}};
const RutasJ2 kRutas{{1}, {2}, {3}, {4}};

// Machine 1 runs 3 (0 to 10) and 1 (10 to 11), then 4 after its machine 2 operation (11 to 12);
// machine 2 runs 4 (0 to 1), 2 (1 to 2), and 3 after machine 1 (10 to 20).
TEST(PlanificarJ2Test, LasOrdenesDeLaReglaDanSusTablas) {
    Problema p = cargarF2(kJ2);
    ASSERT_TRUE(ResolverJackson(p, kRutas));
    const auto r = PlanificarJ2(kJ2, kRutas, {3, 1, 4}, {4, 2, 3});
    ASSERT_TRUE(r) << r.rechazo().motivo;
    EXPECT_EQ(r->maquinas[0], p.Trabajos);
    EXPECT_EQ(r->maquinas[1], p.Trabajos2);
    EXPECT_EQ(r->medidas.cmax, 20);
    // Fines 11, 2, 20 y 12.
    EXPECT_EQ(r->medidas.sumaFin, 45);
}

TEST(PlanificarJ2Test, CadaSegundaOperacionEsperaALaPrimera) {
    // Máquina 1: el 4 espera a su operación en la 2 (de 0 a 1), después el
    // 3 y el 1. Máquina 2: el 3 espera a salir de la 1, en 12.
    const auto r = PlanificarJ2(kJ2, kRutas, {4, 3, 1}, {4, 2, 3});
    ASSERT_TRUE(r) << r.rechazo().motivo;
    EXPECT_EQ(r->maquinas[0][1], (Trabajo{2, 0, 1, 0, 0, 0, 0}));  // no pasa por la 1
    EXPECT_EQ(r->maquinas[0][2], (Trabajo{4, 1, 1, 1, 2, 0, 0}));
    EXPECT_EQ(r->maquinas[0][4], (Trabajo{1, 1, 0, 12, 13, 0, 0}));
    EXPECT_EQ(r->maquinas[1][1], Trabajo{});  // el 1 no pasa por la 2
    EXPECT_EQ(r->maquinas[1][4], (Trabajo{3, 10, 0, 12, 22, 0, 0}));
    EXPECT_EQ(r->medidas.cmax, 22);
}

// Machine 1 puts job 4 first but job 4 needs machine 2 first, where job 3 goes first and job 3
// needs machine 1 first, so neither order can start.
TEST(PlanificarJ2Test, DosOrdenesQueSeEsperanSinFinSeRechazan) {
    const auto r = PlanificarJ2(kJ2, kRutas, {4, 1, 3}, {3, 4, 2});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo,
              "Las dos órdenes se esperan sin fin: el trabajo 4, que empieza en la máquina 2, va "
              "en la máquina 1 antes que el 3, y el 3, que empieza en la máquina 1, va en la "
              "máquina 2 antes que el 4.");
    EXPECT_EQ(r.rechazo().dato, Dato::Secuencia);
    EXPECT_EQ(r.rechazo().numero, 1);
}

}  // namespace
}  // namespace cronavel
