/*
 * Tests the enumeration of efficient (Tmax, mean F) points for one machine. Random cases are
 * checked against brute force over all permutations and against the literal reference that wrote
 * each schedule whole, with schedules rebuilt from a point in any order. Further tests cover the
 * progress callback, the rejection messages, and the Problema overload, which stores the points
 * and leaves the last point's schedule loaded. ReconstruirPlanificacion must rebuild a point's
 * schedule from its text and reject, without touching the jobs, any text that does not fit the
 * loaded problem.
 */
#include "solvers/puntos_eficientes.h"

#include <gtest/gtest.h>

#include <random>

#include "core/fin_programa.h"
#include "core/ordenar.h"
#include "fuerza_bruta.h"
#include "puntos_eficientes_literal.h"

namespace cronavel {
namespace {

// La secuencia de un punto como posiciones, leída de su texto.
Secuencia leerSecuencia(const std::string& texto) {
    // Only numbers followed by a space are read, each stored minus one as a position; "3 1 2 "
    // gives 2, 0, 1, while text after the last space is dropped.
    Secuencia s;
    std::size_t desde = 0;
    for (std::size_t blanco; (blanco = texto.find(' ', desde)) != std::string::npos;
         desde = blanco + 1)
        s.push_back(std::stoul(texto.substr(desde, blanco - desde)) - 1);
    return s;
}

TEST(CalcularPuntosEficientesTest, ExactamenteLosPuntosEficientes) {
    std::vector<std::vector<TrabajoUnaMaquina>> casos = alAzar(400);
    // Con la regla de sustituir solo con tiempo y fecha mayores a la vez
    // salían puntos dominados, como (270, 29) junto a (270, 20).
    casos.push_back({{1, 10}, {2, 10}});
    casos.push_back({{5, 20}, {8, 15}, {6, 25}});
    for (const auto& t : casos) {
        SCOPED_TRACE(describir(t));
        const auto puntos = CalcularPuntosEficientes(t);
        ASSERT_TRUE(puntos);
        EXPECT_EQ(puntos->trabajos, t);
        std::vector<Valores> obtenidos;
        for (std::size_t k = 0; k < puntos->size(); ++k) {
            const PuntoEficiente& punto = (*puntos)[k];
            // The schedule of each point is rebuilt and then measured independently with valores,
            // rather than trusting the point's own fields.
            const Secuencia s = PlanificacionDelPunto(*puntos, k);
            ASSERT_EQ(s.size(), t.size());
            const Valores v = valores(t, s);
            EXPECT_EQ(punto.tmax, v.tmax);
            // The comparison is exact, so mean F must be computed in float as the sum of finish
            // times divided by n.
            EXPECT_EQ(punto.fmedio, static_cast<float>(v.sumaFin) / static_cast<float>(t.size()));
            obtenidos.push_back(v);
        }
        // The brute-force efficient set must match in content and in order, so the points come out
        // in the order eficientes yields.
        EXPECT_EQ(obtenidos, eficientes(todas(t)));
    }
}

TEST(PlanificacionesEficientesTest, CadaPuntoRehaceLaPlanificacionQueSeEscribiaEntera) {
    // Instancias de hasta 80 trabajos con muchos puntos: tiempos de 0 a 9 y
    // fechas límite repartidas entre negativas y la suma de los tiempos.
    std::mt19937 azar(20261213);
    for (int caso = 0; caso < 300; ++caso) {
        const int n = std::uniform_int_distribution(1, 80)(azar);
        std::vector<TrabajoUnaMaquina> t;
        for (int k = 0; k < n; ++k) t.push_back({std::uniform_int_distribution(0, 9)(azar), 0});
        int suma = 0;
        for (const TrabajoUnaMaquina& x : t) suma += x.proceso;
        // Limits are drawn only after the sum is known, from -5 up to the total time, so some jobs
        // start out late and others cannot be late.
        for (TrabajoUnaMaquina& x : t) x.limite = std::uniform_int_distribution(-5, suma)(azar);
        SCOPED_TRACE(describir(t));

        const auto referencia = referencia::PuntosEficientesLiteral(t);
        const auto puntos = CalcularPuntosEficientes(t);
        ASSERT_TRUE(puntos);
        ASSERT_EQ(puntos->size(), referencia.size());
        // En cualquier orden, como los pide la lista al desplegarse.
        std::vector<std::size_t> orden(puntos->size());
        std::iota(orden.begin(), orden.end(), std::size_t{0});
        // A shuffled order checks that texto(k) does not depend on which points were asked for
        // earlier.
        std::shuffle(orden.begin(), orden.end(), azar);
        const PlanificacionesEficientes planificaciones(*puntos);
        for (const std::size_t k : orden) {
            EXPECT_EQ(planificaciones.texto(k), referencia[k].secuencia) << "punto " << k;
            // PlanificacionDelPunto and PlanificacionesEficientes must produce the same text.
            EXPECT_EQ(TextoSecuencia(PlanificacionDelPunto(*puntos, k)), referencia[k].secuencia);
            EXPECT_EQ((*puntos)[k].tmax, referencia[k].tmax);
            EXPECT_EQ((*puntos)[k].fmedio, referencia[k].fmedio);
        }
    }
}

TEST(CalcularPuntosEficientesTest, UnSoloPuntoSiLaPrimeraNoRetrasaANadie) {
    // Every limit is 9, which is at least the total 6, so the shortest-first order 3 1 2 has no
    // lateness; it finishes at 1, 3 and 6, so mean F is 10/3.
    const auto puntos = CalcularPuntosEficientes({{2, 9}, {3, 9}, {1, 9}});
    ASSERT_TRUE(puntos);
    ASSERT_EQ(puntos->size(), 1u);
    EXPECT_EQ((*puntos)[0].tmax, 0);
    EXPECT_EQ((*puntos)[0].fmedio, 10.0f / 3.0f);
    EXPECT_EQ(TextoSecuencia(PlanificacionDelPunto(*puntos, 0)), "3 1 2 ");
}

TEST(CalcularPuntosEficientesTest, LaBarraAvanzaDeCeroALaSumaDeLosTiempos) {
    std::vector<std::pair<int, int>> avisos;
    const auto puntos =
        CalcularPuntosEficientes({{4, 1}, {3, 2}, {2, 3}, {1, 4}}, [&](int valor, int maximo) {
            avisos.push_back({valor, maximo});
        });
    ASSERT_TRUE(puntos);
    ASSERT_GE(puntos->size(), 3u);
    // At least one progress notice per point, all with maximum 10, the total of 4+3+2+1.
    ASSERT_GE(avisos.size(), puntos->size());
    EXPECT_EQ(avisos.front(), (std::pair{0, 10}));
    EXPECT_EQ(avisos.back(), (std::pair{10, 10}));
    for (std::size_t i = 1; i < avisos.size(); ++i) {
        EXPECT_EQ(avisos[i].second, 10);
        // Values strictly increase, so no notice repeats a value.
        EXPECT_GT(avisos[i].first, avisos[i - 1].first);
    }
}

TEST(CalcularPuntosEficientesTest, RechazaDatosQueNoSePuedenProgramar) {
    const auto negativo = CalcularPuntosEficientes({{3, 6}, {-2, 1}});
    ASSERT_FALSE(negativo);
    // The message gives the 1-based job number and the negative value.
    EXPECT_EQ(negativo.rechazo().motivo, "El tiempo de proceso del trabajo 2 es negativo (-2).");
    // Con fechas tan negativas el retraso no cabe en 16 bits.
    const auto retraso = CalcularPuntosEficientes({{3, -32768}});
    ASSERT_FALSE(retraso);
    EXPECT_EQ(retraso.rechazo().motivo,
              "El retraso máximo de una planificación (32771) pasa de 32767.");
}

TEST(CalcularPuntosEficientesProblemaTest, GuardaLasFechasYDejaLaUltimaPlanificacion) {
    Problema p = cargar({{4, 1}, {3, 2}, {2, 3}, {1, 4}});
    ASSERT_TRUE(CalcularPuntosEficientes(p));
    ASSERT_FALSE(p.Eficientes.empty());
    for (int numero = 1; numero <= 4; ++numero) {
        // Trabajos2 is indexed by job number and keeps the original limits; the rows of Trabajos
        // are looked up there through their numero field.
        EXPECT_EQ(p.Trabajos2[numero].limite, numero);
        EXPECT_EQ(p.Trabajos[numero].limite, p.Trabajos2[p.Trabajos[numero].numero].limite);
    }
    const Problema calculado = p;
    ASSERT_TRUE(ReconstruirPlanificacion(
        p, TextoSecuencia(PlanificacionDelPunto(p.Eficientes, p.Eficientes.size() - 1))));
    // Rebuilding the last point leaves the jobs unchanged, so the computation had already left
    // that schedule loaded.
    EXPECT_EQ(p.Trabajos, calculado.Trabajos);

    // Se borran al empezar otra enumeración.
    p.Eficientes.puntos.push_back({999, 1, 0});
    ASSERT_TRUE(CalcularPuntosEficientes(p));
    EXPECT_EQ(p.Eficientes, calculado.Eficientes);
}

TEST(ReconstruirPlanificacionTest, CadaPuntoSeReconstruyeIgualAunConTiemposCero) {
    // Los trabajos de tiempo 0 acaban a la vez que otros: el texto sigue el
    // orden de proceso, no el de una ordenación por fin.
    const std::vector<TrabajoUnaMaquina> t{{0, 1}, {3, 2}, {0, 9}, {2, 3}, {0, 0}};
    const auto puntos = CalcularPuntosEficientes(t);
    ASSERT_TRUE(puntos);
    ASSERT_FALSE(puntos->empty());
    const PlanificacionesEficientes planificaciones(*puntos);
    for (std::size_t k = 0; k < puntos->size(); ++k) {
        const std::string texto = planificaciones.texto(k);
        SCOPED_TRACE(texto);
        Problema p = cargar(t);
        ASSERT_TRUE(ReconstruirPlanificacion(p, texto));
        // With times 0, 3, 0, 2 and 0, every schedule ends at 5, the total time.
        EXPECT_EQ(FinDelPrograma(p, {&p.Trabajos}), 5);
        Problema esperado = cargar(t);
        EscribirSecuencia(esperado, leerSecuencia(texto));
        // The expected state is written from the same text and sorted by finish time, the order
        // ReconstruirPlanificacion must match even when finishes tie.
        OrdenarPorFin(esperado, esperado.Trabajos);
        EXPECT_EQ(p.Trabajos, esperado.Trabajos);
    }
}

TEST(ReconstruirPlanificacionTest, RechazaUnTextoQueNoEsDeEsteProblema) {
    Problema p = cargar({{3, 6}, {5, 2}});
    const Problema antes = p;
    // The texts cover too few jobs, too many, a repeat, no trailing space, a non-number, a double
    // space and an empty text.
    for (const std::string texto : {"1 ", "1 2 3 ", "1 1 ", "2 1", "a 1 ", "1  2 ", ""}) {
        SCOPED_TRACE(texto);
        const auto r = ReconstruirPlanificacion(p, texto);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.rechazo().motivo,
                  "La planificación elegida no corresponde al problema cargado.");
        // A rejected text must leave the loaded jobs as they were.
        EXPECT_EQ(p.Trabajos, antes.Trabajos);
    }
}

}  // namespace
}  // namespace cronavel
