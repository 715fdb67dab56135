/*
 * Checks that the step recorder filled by CalcularPuntosEficientes holds one step per efficient
 * point, with the same bound, Tmax and mean F as the returned points. Each step's single-machine
 * bar view must match the schedule that the literal reference enumeration writes out whole. The
 * first test also checks why the enumeration stops: either the next bound falls below the
 * threshold, or backward construction cannot meet it. The parameterised suite compares the full
 * step text, and a fragment of the last step's explanation, for a comma or a point as the decimal
 * separator.
 */
#include "solvers/pasos_puntos.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fuerza_bruta.h"
#include "pasos_comun.h"
#include "puntos_eficientes_literal.h"
#include "solvers/candidatos.h"
#include "solvers/puntos_eficientes.h"

namespace cronavel {
namespace {

// Las barras de una secuencia de la lista ("3 1 2 "), sin huecos desde 0.
std::vector<BarraPaso> barrasDeSecuencia(const std::vector<TrabajoUnaMaquina>& t,
                                         const std::string& secuencia) {
    // Spans are indexed by job number minus one, so each job's span lands in its own slot whatever
    // place the sequence gives it.
    std::vector<Tramo> tramos(t.size());
    std::istringstream numeros(secuencia);
    long long reloj = 0;
    // Extraction fails at the end of the text, trailing space included, and that ends the loop;
    // with times (2, 3, 1), "3 1 2 " gives job 3 the span 0–1, job 1 the span 1–3 and job 2 the
    // span 3–6.
    for (int j = 0; numeros >> j;) {
        tramos[static_cast<std::size_t>(j - 1)] = {
            reloj, reloj + t[static_cast<std::size_t>(j - 1)].proceso};
        reloj += t[static_cast<std::size_t>(j - 1)].proceso;
    }
    // The spans are wrapped as the only machine, and the bars of that one machine are kept.
    return barrasDe({tramos}).front();
}

TEST(PasosPuntosTest, CadaPasoEsUnPuntoConSuCotaYSuPlanificacion) {
    for (const auto& t : alAzar(300)) {
        SCOPED_TRACE(describir(t));
        PasosPuntos pasos;
        const auto puntos = CalcularPuntosEficientes(t, {}, &pasos);
        ASSERT_TRUE(puntos);
        // One recorded step per efficient point, so the steps can be indexed in parallel with the
        // points below.
        ASSERT_EQ(pasos.cuantos(), puntos->size());
        // Las planificaciones como se escribían enteras al hallarlas.
        const auto enteras = referencia::PuntosEficientesLiteral(t);
        ASSERT_EQ(enteras.size(), puntos->size());
        // menorLimite starts at 0, so the first bound is the sum of the times, plus the most
        // negative limit only when one is below zero; for {{2, -1}, {3, 9}}: 5 - (-1) = 6.
        int suma = 0;
        int menorLimite = 0;
        for (const TrabajoUnaMaquina& x : t) {
            suma += x.proceso;
            menorLimite = std::min(menorLimite, x.limite);
        }
        int cota = suma - menorLimite;
        for (std::size_t k = 0; k < puntos->size(); ++k) {
            SCOPED_TRACE(::testing::Message() << "punto " << k);
            const PasosPuntos::Punto& p = pasos.puntos[k];
            EXPECT_EQ(p.cota, cota);
            EXPECT_EQ(p.cota, (*puntos)[k].cota);
            EXPECT_EQ(p.tmax, (*puntos)[k].tmax);
            EXPECT_EQ(p.fmedio, (*puntos)[k].fmedio);
            const VistaPaso v = pasos.vista(k);
            EXPECT_EQ(v.punto, k);
            // The horizon of every view is the total processing time, which is the span of the
            // bars from 0.
            EXPECT_EQ(v.horizonte, suma);
            ASSERT_EQ(v.maquinas.size(), 1u);
            EXPECT_EQ(v.maquinas[0], barrasDeSecuencia(t, enteras[k].secuencia));
            // Each following bound is one less than the previous point's Tmax; in the first text
            // case, Tmax 4 gives the next bound 3.
            cota = p.tmax - 1;
        }
        // La cota que sigue al último punto, y por qué para ahí: por debajo
        // del umbral, o una que ninguna planificación cumple.
        EXPECT_EQ(pasos.cotaFinal, cota);
        // The two stopping reasons are exclusive: below the threshold, or at or above it but
        // infeasible.
        if (pasos.bajoUmbral) {
            EXPECT_LT(cota, pasos.umbral);
        } else {
            EXPECT_GE(cota, pasos.umbral);
            // Infeasibility is confirmed independently: backward construction with candidates
            // tie-broken by limit must fail at that bound.
            EXPECT_FALSE(ConstruirHaciaAtras(t, PrepararCandidatos(t, Desempate::PorLimite), cota));
        }
    }
}

// A named text case: jobs as (processing time, limit), the decimal separator used for mean F, the
// expected full step listing, and a fragment that the last explanation must contain.
struct CasoPuntos {
    const char* nombre;
    std::vector<TrabajoUnaMaquina> trabajos;
    char separador;
    const char* lineas;
    const char* ultima;  // fragmento de la explicación del último paso
};

class TextosPuntosTest : public ::testing::TestWithParam<CasoPuntos> {};

TEST_P(TextosPuntosTest, LineasYFinal) {
    const CasoPuntos& c = GetParam();
    PasosPuntos pasos;
    ASSERT_TRUE(CalcularPuntosEficientes(c.trabajos, {}, &pasos));
    EXPECT_EQ(TextoDePasos(pasos, c.separador), c.lineas);
    // Every case yields at least one point, so cuantos() - 1 is a valid index.
    const std::string ultima = pasos.explicacion(pasos.cuantos() - 1, c.separador);
    // Only a substring match, so a case can pin down just the part of the explanation it is about.
    EXPECT_NE(ultima.find(c.ultima), std::string::npos) << ultima;
}

// In BajoElUmbral the jobs sum to 3 and the only point has Tmax 0, so the next bound -1 is below
// the threshold 0; in CotaQueNoSeCumple the bound 2 after Tmax 3 cannot be met.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextosPuntosTest,
    ::testing::Values(
        CasoPuntos{"CotaQueNoSeCumple",
                   {{3, 2}, {2, 5}, {4, 7}, {1, 1}},
                   ',',
                   "1. Cota 10: punto 1, F medio = 5, Tmax = 4.\n"
                   "2. Cota 3: punto 2, F medio = 5,25, Tmax = 3.\n",
                   "La cota es D = 3, una unidad menos que el Tmax del punto anterior, 4. Con "
                   "fechas tope iguales a la fecha límite más 3, la construcción hacia atrás da "
                   "la planificación de menor F medio con Tmax ≤ 3: el punto 2, con F medio = "
                   "5,25 y Tmax = 3. La cota siguiente, 2, no se puede cumplir: en alguna pasada "
                   "ningún trabajo pendiente puede acabar en T. La enumeración termina con 2 "
                   "puntos."},
        CasoPuntos{"ConPuntoDecimal",
                   {{3, 2}, {2, 5}, {4, 7}, {1, 1}},
                   '.',
                   "1. Cota 10: punto 1, F medio = 5, Tmax = 4.\n"
                   "2. Cota 3: punto 2, F medio = 5.25, Tmax = 3.\n",
                   "F medio = 5.25 y Tmax = 3."},
        CasoPuntos{"BajoElUmbral",
                   {{1, 5}, {2, 9}},
                   ',',
                   "1. Cota 3: punto 1, F medio = 2, Tmax = 0.\n",
                   "La primera cota es D = 3, la suma de los tiempos de proceso, que no obliga a "
                   "ningún trabajo. Con fechas tope iguales a la fecha límite más 3, la "
                   "construcción hacia atrás da la planificación de menor F medio con Tmax ≤ 3: "
                   "el punto 1, con F medio = 2 y Tmax = 0. La cota siguiente, -1, queda por "
                   "debajo del umbral de parada, L0 = 0 (el menor retraso del orden por fecha "
                   "límite, o 0 si es negativo). La enumeración termina con 1 punto."},
        CasoPuntos{"FechaNegativa",
                   {{2, -1}, {3, 9}},
                   ',',
                   "1. Cota 6: punto 1, F medio = 3,5, Tmax = 3.\n",
                   "La primera cota es D = 6, la suma de los tiempos de proceso, 5, más 1 por la "
                   "fecha límite -1, para que no obligue a ningún trabajo."}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
