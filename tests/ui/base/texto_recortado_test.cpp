#include "ui/base/texto_recortado.h"

#include <gtest/gtest.h>

#include <QFont>

namespace cronavel {
namespace {

struct CasoRecorte {
    const char* nombre;
    const char* texto;
    // El ancho disponible es el que ocupa este texto con la letra de la prueba.
    const char* cabe;
    const char* esperado;
};

class RecorteTest : public ::testing::TestWithParam<CasoRecorte> {};

TEST_P(RecorteTest, CortaSinDejarUnNumeroAMedias) {
    const CasoRecorte& c = GetParam();
    const QFontMetricsF letra(QFont(QStringLiteral("Liberation Sans"), 9));
    const qreal ancho = letra.horizontalAdvance(QString::fromUtf8(c.cabe));
    EXPECT_EQ(recortarTexto(QString::fromUtf8(c.texto), letra, ancho).toStdString(), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecorteTest,
    ::testing::Values(CasoRecorte{"Cabe", "4 3 2 1 ", "4 3 2 1 ", "4 3 2 1 "},
                      CasoRecorte{"TrasUnBlanco", "4 3 2 1 5 6 ", "4 3 2 …", "4 3 2 …"},
                      // "12 345 67…" cabría, pero 67 no es un trabajo: se corta tras el blanco.
                      CasoRecorte{"NumeroEnteroAMedias", "12 345 6789 ", "12 345 67…", "12 345 …"},
                      CasoRecorte{"EnLosDecimales", "C medio: 207,033333333333", "C medio: 207,03…",
                                  "C medio: 207,03…"},
                      CasoRecorte{"TrasElSeparador", "C medio: 207,033333333333", "C medio: 207,…",
                                  "C medio: 207,…"},
                      CasoRecorte{"DecimalesConPunto", "6391.955", "6391.9…", "6391.9…"},
                      // La parte entera nunca se corta: "639…" se leería como otro número.
                      CasoRecorte{"EnLaParteEntera", "F medio: 6391,955", "F medio: 639…",
                                  "F medio: …"},
                      CasoRecorte{"Negativo", "-1234", "-12…", "-…"},
                      CasoRecorte{"NoCabeNada", "6391,955", "", "…"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(RecorteLargoTest, UnTextoDeMilesDeNumerosSeCortaPorSuPrincipio) {
    QString texto;
    for (int k = 10000; k >= 1; --k) texto += QString::number(k) + QLatin1Char(' ');
    const QFontMetricsF letra(QFont(QStringLiteral("Liberation Sans"), 9));
    const QString visto = recortarTexto(texto, letra, 150);
    ASSERT_TRUE(visto.endsWith(kPuntosSuspensivos));
    const QString principio = visto.chopped(1);
    EXPECT_TRUE(texto.startsWith(principio));
    EXPECT_TRUE(principio.endsWith(QLatin1Char(' '))) << principio.toStdString();
    EXPECT_LE(letra.horizontalAdvance(visto), 150);
    EXPECT_GT(letra.horizontalAdvance(visto), 100);
}

TEST(LetraQueCabeTest, BajaLoJustoYNuncaDelSuelo) {
    QFont letra(QStringLiteral("Liberation Sans"));
    letra.setPointSizeF(8.25);
    const QString valor = QStringLiteral("6391,955");
    const qreal ancho = QFontMetricsF(letra).horizontalAdvance(valor);
    EXPECT_EQ(letraQueCabe(letra, valor, ancho).pointSizeF(), 8.25);
    // Un píxel menos: la mayor letra que cabe, de cuarto en cuarto de punto.
    const QFont menor = letraQueCabe(letra, valor, ancho - 1);
    EXPECT_LT(menor.pointSizeF(), 8.25);
    EXPECT_LE(QFontMetricsF(menor).horizontalAdvance(valor), ancho - 1);
    QFont algoMayor = menor;
    algoMayor.setPointSizeF(menor.pointSizeF() + 0.25);
    EXPECT_GT(QFontMetricsF(algoMayor).horizontalAdvance(valor), ancho - 1);
    // Lo que no cabe ni con la letra más pequeña se recorta con la de 7 puntos.
    EXPECT_EQ(letraQueCabe(letra, valor, ancho / 2).pointSizeF(), 7);
}

}  // namespace
}  // namespace cronavel
