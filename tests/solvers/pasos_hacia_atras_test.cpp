/*
 * Checks the step record `PasosHaciaAtras`, which `ResolverSinRetraso` and `ResolverConDelta` fill
 * as they build a one-machine sequence from the back. `comprobarDecisiones` replays each step: T
 * starts at the total processing time, the allowed jobs are the pending ones whose limit plus the
 * slack is at least T, and the longest allowed job takes the last free position, with ties broken
 * by number or by the later limit. T then drops by that job's time. The replay must match the
 * recorded decisions, the returned sequence and the diagram views. Further tests pin the texts and
 * tie explanations, and check that a rejection leaves no steps.
 */
#include "solvers/pasos_hacia_atras.h"

#include <gtest/gtest.h>

#include "fuerza_bruta.h"
#include "pasos_comun.h"
#include "solvers/con_delta.h"
#include "solvers/sin_retraso.h"

namespace cronavel {
namespace {

// Comprueba cada decisión contra la regla: los permitidos son los pendientes
// cuya fecha tope no es anterior a T; el elegido, el de mayor tiempo, con el
// desempate de cada problema. Y que las decisiones dan la secuencia.
void comprobarDecisiones(const PasosHaciaAtras& pasos, const std::vector<TrabajoUnaMaquina>& t,
                         int holgura, Desempate desempate, const Secuencia& secuencia) {
    // There is one decision per job.
    ASSERT_EQ(pasos.cuantos(), t.size());
    std::vector<bool> pendiente(t.size(), true);
    int T = 0;
    for (const TrabajoUnaMaquina& x : t) T += x.proceso;
    const int suma = T;
    Secuencia repetida(t.size());
    for (std::size_t k = 0; k < pasos.cuantos(); ++k) {
        SCOPED_TRACE(::testing::Message() << "paso " << k);
        std::vector<std::size_t> permitidos;
        for (std::size_t j = 0; j < t.size(); ++j)
            if (pendiente[j] && t[j].limite + holgura >= T) permitidos.push_back(j);
        ASSERT_EQ(pasos.Permitidos(k), permitidos);
        // Strict comparisons keep the earliest index among equal candidates, which gives the
        // lowest number. `PorLimite` first prefers the later limit when times tie.
        std::size_t mejor = permitidos.front();
        for (const std::size_t j : permitidos) {
            const bool masLargo = t[j].proceso > t[mejor].proceso;
            const bool masTarde = desempate == Desempate::PorLimite &&
                                  t[j].proceso == t[mejor].proceso && t[j].limite > t[mejor].limite;
            if (masLargo || masTarde) mejor = j;
        }
        const PasosHaciaAtras::Decision& d = pasos.decisiones[k];
        EXPECT_EQ(d.T, T);
        ASSERT_EQ(d.elegido, mejor);
        // The k-th decision fills position n-1-k, so the sequence is built from the back.
        repetida[t.size() - 1 - k] = d.elegido;
        pendiente[d.elegido] = false;
        T -= t[d.elegido].proceso;
    }
    EXPECT_EQ(repetida, secuencia);
    std::vector<Tramo> tramos(t.size());
    // Rebuilds the forward schedule from the sequence, with no gaps from 0, for the view check.
    long long reloj = 0;
    for (const std::size_t j : secuencia) {
        tramos[j] = {reloj, reloj + t[j].proceso};
        reloj += t[j].proceso;
    }
    comprobarVistas(pasos, barrasDe({tramos}), suma);
}

TEST(PasosHaciaAtrasTest, RepitiendoLasDecisionesSaleLaSecuencia) {
    int resueltos3 = 0;
    for (const auto& t : alAzar(600)) {
        SCOPED_TRACE(describir(t));
        // The no-delay solver is run only when `TmaxOrdenLimite` returns 0. The delta solver is
        // always run, with that value and with two more.
        const int menor = TmaxOrdenLimite(t);
        if (menor == 0) {
            PasosHaciaAtras pasos;
            const auto secuencia = ResolverSinRetraso(t, &pasos);
            ASSERT_TRUE(secuencia);
            EXPECT_FALSE(pasos.conDelta);
            comprobarDecisiones(pasos, t, 0, Desempate::PorNumero, *secuencia);
            ++resueltos3;
        }
        for (const int delta : {menor, menor + 2}) {
            PasosHaciaAtras pasos;
            const auto programa = ResolverConDelta(t, delta, &pasos);
            ASSERT_TRUE(programa);
            EXPECT_TRUE(pasos.conDelta);
            EXPECT_EQ(pasos.holgura, delta);
            comprobarDecisiones(pasos, t, delta, Desempate::PorLimite, programa->secuencia);
        }
    }
    EXPECT_GT(resueltos3, 50);  // las instancias sin retrasos no son raras
}

TEST(PasosHaciaAtrasTest, TextosDelProblema4) {
    PasosHaciaAtras pasos;
    // Worked numbers with Delta 2: at T = 11 only job 1 is allowed (10 + 2 >= 11). At T = 8 only
    // job 3 is allowed (9 >= 8). At T = 4, jobs 2 and 4 tie on time 2 and on tope 7, so the lower
    // number, job 2, takes position 2.
    ASSERT_TRUE(ResolverConDelta({{3, 10}, {2, 5}, {4, 7}, {2, 5}}, 2, &pasos));
    EXPECT_EQ(TextoDePasos(pasos, ','),
              "1. T = 11: trabajo 1 (tiempo 3) al puesto 4 (1 permitido).\n"
              "2. T = 8: trabajo 3 (tiempo 4) al puesto 3 (1 permitido).\n"
              "3. T = 4: trabajo 2 (tiempo 2) al puesto 2 (2 permitidos).\n"
              "4. T = 2: trabajo 4 (tiempo 2) al puesto 1 (1 permitido).\n");
    EXPECT_EQ(pasos.explicacion(2, ','),
              "El tramo sin colocar acaba en T = 4. Pueden terminar en 4 los pendientes cuya "
              "fecha tope, la fecha límite más Delta = 2, no es anterior a 4: el trabajo 2 "
              "(tiempo 2, fecha tope 5 + 2 = 7) y el 4 (tiempo 2, fecha tope 5 + 2 = 7). De "
              "ellos, el de mayor tiempo de proceso es el 2, con 2 (también tarda 2 el trabajo "
              "4; a igual tiempo la regla elige el de fecha tope más tardía y, si también "
              "coincide, el de número más bajo): va el último de los pendientes, en el puesto 2, "
              "de 2 a 4. Es la regla de Smith: el trabajo más largo que puede acabar en T sin "
              "pasar de su fecha tope se deja para el final, lo que hace mínima la suma de los "
              "fines.");
}

struct CasoEmpate {
    const char* nombre;
    // `conDelta` chooses between problem 4 with Delta 0 and problem 3. The check only looks for
    // the `explicacion` fragment inside the first step's text.
    bool conDelta;  // problema 4 con Delta 0; si no, problema 3
    std::vector<TrabajoUnaMaquina> trabajos;
    const char* explicacion;  // fragmento del primer paso
};

class EmpateHaciaAtrasTest : public ::testing::TestWithParam<CasoEmpate> {};

TEST_P(EmpateHaciaAtrasTest, LaExplicacionDiceComoSeDeshace) {
    const CasoEmpate& c = GetParam();
    PasosHaciaAtras pasos;
    ASSERT_TRUE(c.conDelta ? ResolverConDelta(c.trabajos, 0, &pasos).has_value()
                           : ResolverSinRetraso(c.trabajos, &pasos).has_value());
    const std::string texto = pasos.explicacion(0, ',');
    EXPECT_NE(texto.find(c.explicacion), std::string::npos) << texto;
}

// With jobs (4, 8) and (4, 9), the first step has T = 8 and both jobs are allowed with equal
// times. Problem 3 takes job 1 by number, while problem 4 takes job 2 for its later limit. In the
// third case, jobs 1 and 2 tie on both time and tope, so the lower number wins.
INSTANTIATE_TEST_SUITE_P(
    Casos, EmpateHaciaAtrasTest,
    ::testing::Values(
        // Con las mismas fechas, el problema 3 no mira la fecha límite y el 4 sí.
        CasoEmpate{"Problema3PorNumero",
                   false,
                   {{4, 8}, {4, 9}},
                   "es el 1, con 4 (también tarda 4 el trabajo 2; a igual tiempo la regla elige "
                   "el de número más bajo)"},
        CasoEmpate{"Problema4PorFechaTope",
                   true,
                   {{4, 8}, {4, 9}},
                   "es el 2, con 4 (también tarda 4 el trabajo 1; a igual tiempo la regla elige "
                   "el de fecha tope más tardía)"},
        CasoEmpate{"Problema4PorNumero",
                   true,
                   {{4, 9}, {4, 9}, {1, 9}},
                   "es el 1, con 4 (también tarda 4 el trabajo 2; a igual tiempo la regla elige "
                   "el de fecha tope más tardía y, si también coincide, el de número más bajo)"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(PasosHaciaAtrasTest, UnRechazoNoDejaPasos) {
    // El orden por fecha límite ya retrasa al trabajo 2: no hay planificación.
    Problema p = cargar({{5, 5}, {5, 6}});
    PasosHaciaAtras pasos;
    // Each rejected solve follows a successful one, so the zero count shows that the steps left by
    // the earlier run are cleared.
    ASSERT_TRUE(ResolverSinRetraso({{1, 9}}, &pasos));
    EXPECT_FALSE(ResolverSinRetraso(p, &pasos));
    EXPECT_EQ(pasos.cuantos(), 0u);
    ASSERT_TRUE(ResolverSinRetraso({{1, 9}}, &pasos));
    EXPECT_FALSE(ResolverConDelta(p, DeltaEscrito{1.0, 1}, &pasos));
    EXPECT_EQ(pasos.cuantos(), 0u);
}

}  // namespace
}  // namespace cronavel
