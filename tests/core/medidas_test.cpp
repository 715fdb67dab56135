#include "core/medidas.h"

#include <gtest/gtest.h>

namespace cronavel {
namespace {

// Tres trabajos en una máquina, en orden de fin: (número, proceso, fecha
// límite, fin). Demoras -1, 4 y 3; esperas 0, 3 y 9.
const std::vector<TrabajoTerminado> kTres{{2, 3, 4, 3}, {1, 5, 4, 8}, {3, 1, 7, 10}};

TEST(MedirTest, CalculadasAMano) {
    const auto m = Medir(kTres, Precision::Doble);
    ASSERT_TRUE(m) << m.rechazo().motivo;
    EXPECT_EQ(m->trabajos, 3);
    EXPECT_EQ(m->cmax, 10);
    EXPECT_EQ(m->sumaFin, 21);
    EXPECT_EQ(m->fMedio, 7.0);
    EXPECT_EQ(m->cMedio, 7.0);
    EXPECT_EQ(m->wMedio, 4.0);
    EXPECT_EQ(m->lMedio, 2.0);
    EXPECT_EQ(m->lmax, 4);
    EXPECT_EQ(m->tmax, 4);
    EXPECT_EQ(m->retrasoTotal, 7);
    EXPECT_EQ(m->retrasados, 2);
}

TEST(MedirTest, TodosATiempo) {
    // Demoras -4 y -1: Lmax negativa, Tmax y L medio en 0, nadie retrasado.
    const auto m = Medir({{1, 2, 6, 2}, {2, 3, 6, 5}}, Precision::Doble);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->lmax, -1);
    EXPECT_EQ(m->tmax, 0);
    EXPECT_EQ(m->lMedio, 0.0);
    EXPECT_EQ(m->retrasoTotal, 0);
    EXPECT_EQ(m->retrasados, 0);
}

TEST(MedirTest, EnSimplePrecisionSumaEnOrdenDeFinComoLosResolutores) {
    // 16777216 + 1 no cabe en un float: sumar en orden de fin y después
    // dividir da otro número que dividir la suma exacta.
    std::vector<TrabajoTerminado> t;
    int fin = 0;
    float suma = 0;
    for (int k = 1; k <= 2000; ++k) {
        fin += 16;
        t.push_back({k, 16, 0, fin});
        suma += static_cast<float>(fin);
    }
    const auto simple = Medir(t, Precision::Simple);
    ASSERT_TRUE(simple);
    EXPECT_EQ(simple->fMedio, static_cast<double>(suma / 2000.0f));
    const auto doble = Medir(t, Precision::Doble);
    ASSERT_TRUE(doble);
    EXPECT_EQ(doble->fMedio, 16008.0);
    EXPECT_EQ(simple->sumaFin, doble->sumaFin);
}

TEST(MedirTest, RechazaLoQueNoSePuedeMedir) {
    const auto vacia = Medir({}, Precision::Doble);
    ASSERT_FALSE(vacia);
    EXPECT_EQ(vacia.rechazo().motivo, "La planificación no tiene trabajos.");
    // Fin 10 con fecha límite -32768: la demora no cabe en 16 bits.
    const auto grande = Medir({{1, 10, -32768, 10}}, Precision::Doble);
    ASSERT_FALSE(grande);
    EXPECT_EQ(grande.rechazo().motivo,
              "El retraso máximo de la planificación (32778) pasa de 32767.");
    EXPECT_TRUE(Medir({{1, 10, -32757, 10}}, Precision::Doble));
}

TEST(TextoCriterioTest, EnterosEnDecimalYMediasEnLaPrecisionDelProblema) {
    auto m = Medir(kTres, Precision::Doble);
    ASSERT_TRUE(m);
    m->fMedio = 2.0 / 3.0;
    EXPECT_EQ(TextoCriterio(*m, Criterio::Cmax, ','), "10");
    EXPECT_EQ(TextoCriterio(*m, Criterio::Lmax, ','), "4");
    EXPECT_EQ(TextoCriterio(*m, Criterio::FMedio, ','), "0,666666666666667");
    m->precision = Precision::Simple;
    EXPECT_EQ(TextoCriterio(*m, Criterio::FMedio, '.'), "0.6666667");
    EXPECT_EQ(TextoCriterio(*m, Criterio::Retrasados, ','), "2");
}

}  // namespace
}  // namespace cronavel
