/*
 * Checks instance generation from N, seed, TF and RDD. Each test builds a Problema through the
 * local generar helper, which hands the problem's own Generador to GenerarProblema and calls
 * CargarProblema only on success, so a rejection must leave the problem as it was. The tests pin
 * the reference instance for the starting values and require that the result depends only on the
 * four values, not on earlier generator state. They count the draws used, bound times and due
 * dates, and call GenerarTiempos and GenerarLimites directly. The last suite solves generated
 * instances with TmaxOrdenLimite to measure how often no job is late.
 */
#include "core/generar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "impresion.h"
#include "solvers/una_maquina.h"

namespace cronavel {
namespace {

// Jobs are indexed from 1 to NumTrabajos, so the loop starts at 1 and row 0 is never read.
std::vector<std::pair<int, int>> tiemposYLimites(const Problema& p) {
    std::vector<std::pair<int, int>> v;
    for (int j = 1; j <= p.NumTrabajos(); ++j)
        v.emplace_back(p.Trabajos[j].proceso, p.Trabajos[j].limite);
    return v;
}

// Total processing time P, the base from which every due-date range below is scaled.
int sumaTiempos(const Problema& p) {
    int suma = 0;
    for (int j = 1; j <= p.NumTrabajos(); ++j) suma += p.Trabajos[j].proceso;
    return suma;
}

// Dos generadores están en el mismo estado si dan los mismos valores.
bool mismoEstado(Generador a, Generador b) {
    // The parameters are copies, so comparing four draws does not advance the callers' generators.
    for (int i = 0; i < 4; ++i)
        if (a.siguiente() != b.siguiente()) return false;
    return true;
}

// Genera la instancia y la carga, como "&Generar".
Resultado<> generar(Problema& p, const ParametrosGeneracion& parametros) {
    // GenerarProblema draws from p's generator; the rejection suite requires that generator's
    // state to be unchanged whenever the result is a rejection.
    auto nuevo = GenerarProblema(p.generador, parametros);
    // Returning before CargarProblema keeps the caller's jobs and HayDatos untouched on a
    // rejection.
    if (!nuevo) return nuevo.rechazo();
    CargarProblema(p, std::move(*nuevo));
    return {};
}

// EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros only work in functions
// returning void; on failure the error is recorded and an empty Problema is returned.
Problema generado(int n, double tf, double rdd, int semilla) {
    Problema p;
    EXPECT_TRUE(generar(p, {static_cast<Entero>(n), static_cast<Entero>(semilla), tf, rdd}));
    return p;
}

TEST(GenerarProblemaTest, InstanciaFijaParaLosValoresIniciales) {
    // Valores de referencia: si cambian, los alumnos dejan de obtener la misma
    // instancia con los mismos cuatro valores.
    const Problema p = generado(5, 0.1, 0.1, 1);
    EXPECT_EQ(tiemposYLimites(p), (std::vector<std::pair<int, int>>{
                                      {13, 254}, {5, 255}, {94, 266}, {93, 247}, {75, 251}}));
    // Apart from time and due date, the first field must equal j and the remaining four must be
    // zero.
    for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(p.Trabajos[j], (Trabajo{static_cast<Entero>(j), p.Trabajos[j].proceso,
                                          p.Trabajos[j].limite, 0, 0, 0, 0}));
}

// b is dirtied first: seeded with 5, advanced once and resized to 3 rows. Getting a's 40 jobs
// anyway shows that generation starts from the seed alone.
TEST(GenerarProblemaTest, MismosValoresMismaInstanciaSinImportarElEstadoPrevio) {
    Problema a = generado(40, 0.3, 0.6, -77);
    Problema b;
    b.generador.sembrar(5);
    b.generador.siguiente();
    b.Trabajos.recrear(3);
    ASSERT_TRUE(generar(b, {40, -77, 0.3, 0.6}));
    EXPECT_EQ(b.NumTrabajos(), 40);
    EXPECT_EQ(a.Trabajos, b.Trabajos);
    // Seeds -77 and -76 differ by one and must still give different instances.
    EXPECT_NE(tiemposYLimites(a), tiemposYLimites(generado(40, 0.3, 0.6, -76)));
}

TEST(GenerarProblemaTest, SacaExactamente2NValoresTrasResembrar) {
    const Problema p = generado(7, 0.1, 0.1, 3);
    Generador esperado;
    esperado.reiniciar();
    esperado.sembrar(3);
    // Seven jobs take 2 × 7 = 14 draws from a generator that was reset and seeded with 3.
    for (int i = 0; i < 14; ++i) esperado.siguiente();
    EXPECT_TRUE(mismoEstado(p.generador, esperado));
}

// With TF = RDD = 0.1 the due-date interval is P(1 - TF ± RDD/2) = [0.85 P, 0.95 P], widened
// outward to whole numbers by floor and ceil.
TEST(GenerarProblemaTest, TiemposDe1A100YLimitesEntre085Y095DeP) {
    int menor = 100;
    int mayor = 1;
    for (int semilla = -5; semilla <= 5; ++semilla) {
        const Problema p = generado(5, 0.1, 0.1, semilla);
        const int P = sumaTiempos(p);
        for (const auto& [proceso, limite] : tiemposYLimites(p)) {
            EXPECT_GE(proceso, 1);
            EXPECT_LE(proceso, 100);
            EXPECT_GE(limite, std::floor(0.85 * P));
            EXPECT_LE(limite, std::ceil(0.95 * P));
        }
        // 11 seeds × 327 jobs give 3597 times, enough for both 1 and 100 to appear. At most 100
        // per job keeps 327 × 100 = 32700 under the 32767 sum limit that the rejection cases test.
        const Problema grande = generado(327, 0.1, 0.1, semilla);
        for (const auto& tl : tiemposYLimites(grande)) {
            menor = std::min(menor, tl.first);
            mayor = std::max(mayor, tl.first);
        }
    }
    // Los dos extremos aparecen: el sorteo cubre de 1 a 100, no de 0 a 99.
    EXPECT_EQ(menor, 1);
    EXPECT_EQ(mayor, 100);
}

TEST(GenerarProblemaTest, RddCeroDaLaMismaFechaATodos) {
    const Problema p = generado(9, 0.1, 0, 4);
    // With RDD = 0 the interval collapses to P(1 - 0.1) = 0.9 P, rounded to the nearest integer.
    // For example, P = 250 gives 225 for every job.
    const double esperado = std::nearbyint(0.9 * sumaTiempos(p));
    for (const auto& tl : tiemposYLimites(p)) EXPECT_EQ(tl.second, esperado);
}

TEST(GenerarProblemaTest, FechasNegativasCuandoTfPasaDeUno) {
    // TF = 1.5 puts the interval at P(1 - 1.5 ± 0.05) = [-0.55 P, -0.45 P], so negative due dates
    // must be accepted.
    const Problema p = generado(6, 1.5, 0.1, 2);
    const int P = sumaTiempos(p);
    for (const auto& tl : tiemposYLimites(p)) {
        EXPECT_GE(tl.second, std::floor(-0.55 * P));
        EXPECT_LE(tl.second, std::ceil(-0.45 * P));
    }
}

// parametros is {N, seed, TF, RDD}; culpable is the Dato that the rejection must name.
struct CasoRechazo {
    const char* nombre;
    ParametrosGeneracion parametros;
    Dato culpable;
};

class GenerarRechazoTest : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(GenerarRechazoTest, NoCambiaNada) {
    // The generator is advanced once and HayDatos set beforehand, so that any reset, reseed, draw
    // or clearing done by a rejected generation would show in the checks below.
    Problema p = generado(3, 0.1, 0.1, 8);
    p.HayDatos = true;
    p.generador.siguiente();
    const Problema antes = p;
    const auto r = generar(p, GetParam().parametros);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().dato, GetParam().culpable) << r.rechazo().motivo;
    EXPECT_EQ(p.Trabajos, antes.Trabajos);
    EXPECT_EQ(p.NumTrabajos(), 3);
    EXPECT_TRUE(p.HayDatos);
    EXPECT_TRUE(mismoEstado(p.generador, antes.generador));
}

// N = 1000 and N = 700 are blamed on N because the sum of times would pass 32767. TF = -10 or 12
// with N = 327 put the due dates out of range, and RDD = 1e308 makes the interval infinite; all
// three are blamed on TF.
INSTANTIATE_TEST_SUITE_P(
    Casos, GenerarRechazoTest,
    ::testing::Values(CasoRechazo{"NCero", {0, 1, 0.1, 0.1}, Dato::N},
                      CasoRechazo{"NNegativo", {-4, 1, 0.1, 0.1}, Dato::N},
                      CasoRechazo{"SumaPasaDe32767", {1000, 1, 0.1, 0.1}, Dato::N},
                      CasoRechazo{"SumaPasaPorPoco", {700, 1, 0.1, 0.1}, Dato::N},
                      CasoRechazo{"LimitesPorEncima", {327, 1, -10, 0.1}, Dato::TF},
                      CasoRechazo{"LimitesPorDebajo", {327, 1, 12, 0.1}, Dato::TF},
                      CasoRechazo{"RddInfinito", {5, 1, 0.1, 1e308}, Dato::TF}),
    [](const auto& info) { return std::string(info.param.nombre); });

// In both the empty and the 2000-row case neither the table nor the generator changes, so the
// decision is made before any draw.
TEST(GenerarTiemposTest, SinFilasOConSumaExcesivaNoToca) {
    Problema p = generado(2, 0.1, 0.1, 1);
    const Problema antes = p;
    Problema sinFilas = p;
    sinFilas.Trabajos.recrear(0);
    EXPECT_FALSE(GenerarTiempos(sinFilas));
    EXPECT_EQ(sinFilas.Trabajos.filas(), 0);
    EXPECT_TRUE(mismoEstado(sinFilas.generador, antes.generador));
    p.Trabajos.recrear(2000);
    const TablaTrabajos muchas = p.Trabajos;
    EXPECT_FALSE(GenerarTiempos(p));
    EXPECT_EQ(p.Trabajos, muchas);
    EXPECT_TRUE(mismoEstado(p.generador, antes.generador));
}

TEST(GenerarLimitesTest, UnaFechaFueraDeRangoNoTocaLasDemas) {
    Problema p = generado(4, 0.1, 0.1, 1);
    const Problema antes = p;
    // El intervalo va de 25000 a 35000: con estos valores del generador las
    // dos primeras fechas caben y la tercera no.
    EXPECT_FALSE(GenerarLimites(p, -2, 1, 10000));
    // The rejection is all or nothing: even the two dates that fit are not written, and the
    // generator keeps its state.
    EXPECT_EQ(p.Trabajos, antes.Trabajos);
    EXPECT_TRUE(mismoEstado(p.generador, antes.generador));
    // With RDD = 0 every date is 100 × (1 - 0.5) = 50, which shows that the third argument plays
    // the role of P.
    EXPECT_TRUE(GenerarLimites(p, 0.5, 0, 100));
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(p.Trabajos[j].limite, 50);
}

// Cuántas instancias generadas tienen solución en el problema 3 (ningún
// trabajo retrasado), como lo explica la ayuda del generador: el último
// trabajo acaba en P y ninguna fecha pasa de P (1 - TF + RDD/2).
enum class Resolubles { Ninguna, Pocas, Mayoria };

// esperado is the band that the count of solvable seeds, out of 200 per N, must fall in.
struct CasoResolubles {
    const char* nombre;
    double TF;
    double RDD;
    Resolubles esperado;
};

class ResolublesSinRetrasoTest : public ::testing::TestWithParam<CasoResolubles> {};

// An instance counts as solvable when the order from TmaxOrdenLimite gives a maximum tardiness of
// 0.
TEST_P(ResolublesSinRetrasoTest, SegunTFYRDD) {
    const CasoResolubles& caso = GetParam();
    constexpr int kSemillas = 200;
    for (const int n : {5, 10, 20}) {
        SCOPED_TRACE(n);
        int resolubles = 0;
        for (int semilla = 1; semilla <= kSemillas; ++semilla) {
            const Problema p = generado(n, caso.TF, caso.RDD, semilla);
            const std::vector<TrabajoUnaMaquina> trabajos = LeerTrabajos(p);
            const int tmax = TmaxOrdenLimite(trabajos);
            if (tmax == 0) ++resolubles;
            // The lower bounds below apply only to the cases expected to have no solvable
            // instance.
            if (caso.esperado != Resolubles::Ninguna) continue;
            // Con TF > RDD/2 el último trabajo llega tarde en cualquier orden.
            int mayor = trabajos.front().limite;
            for (const TrabajoUnaMaquina& t : trabajos) mayor = std::max(mayor, t.limite);
            // The last job ends at P whatever the order, so P minus the latest due date is a
            // tardiness that cannot be avoided. It must be at least 1, and Tmax at least that
            // much.
            EXPECT_GE(sumaTiempos(p) - mayor, 1) << "semilla " << semilla;
            EXPECT_GE(tmax, sumaTiempos(p) - mayor) << "semilla " << semilla;
        }
        // Pocas means fewer than 20 of 200 seeds; Mayoria means more than 100.
        switch (caso.esperado) {
            case Resolubles::Ninguna:
                EXPECT_EQ(resolubles, 0);
                break;
            case Resolubles::Pocas:
                EXPECT_LT(resolubles, kSemillas / 10);
                break;
            case Resolubles::Mayoria:
                EXPECT_GT(resolubles, kSemillas / 2);
                break;
        }
    }
}

// TF = RDD/2 puts the largest possible due date exactly at P, so few instances can be on time.
// With TF = 0, RDD = 0.1 the top is 1.05 P, and with TF = 0.1, RDD = 0.4 it is 1.1 P.
INSTANTIATE_TEST_SUITE_P(
    Casos, ResolublesSinRetrasoTest,
    ::testing::Values(CasoResolubles{"ValoresIniciales", 0.1, 0.1, Resolubles::Ninguna},
                      CasoResolubles{"TFMayorQueLaMitadDeRDD", 0.3, 0.4, Resolubles::Ninguna},
                      CasoResolubles{"TFIgualALaMitadDeRDD", 0.1, 0.2, Resolubles::Pocas},
                      CasoResolubles{"TFCero", 0, 0.1, Resolubles::Mayoria},
                      CasoResolubles{"RDDCuatroVecesTF", 0.1, 0.4, Resolubles::Mayoria}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
