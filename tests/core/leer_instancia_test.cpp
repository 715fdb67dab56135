/*
 * Checks the reading of the text boxes used for generation and manual entry. LeerGeneracion turns
 * the N, TF, RDD and seed texts into a ParametrosGeneracion, or names the first box that does not
 * hold a valid value. LeerNIntroducir reads N for typed data up to a given maximum. N and the seed
 * are rounded to the nearest integer, ties to even, before their range checks. TF and RDD take the
 * number at the start of the text, written with a point, and become 0 when there is none; an empty
 * box is reported before any invalid value.
 */
#include "core/leer_instancia.h"

#include <gtest/gtest.h>

#include "impresion.h"

namespace cronavel {
namespace {

struct CasoGeneracion {
    const char* nombre;
    TextosGeneracion textos;
    ParametrosGeneracion leidos;  // si se aceptan
    const char* motivo;           // si se rechazan, y entonces
    Dato caja;                    // la caja que nombra el rechazo
};

class LeerGeneracionTest : public ::testing::TestWithParam<CasoGeneracion> {};

TEST_P(LeerGeneracionTest, ValoresOLaPrimeraCajaQueNoVale) {
    const CasoGeneracion& c = GetParam();
    const auto r = LeerGeneracion(c.textos, ',');
    // A null motivo marks an accepted case; leidos then holds the expected values and caja is
    // unused.
    if (!c.motivo) {
        ASSERT_TRUE(r) << r.rechazo().motivo;
        EXPECT_EQ(r->n, c.leidos.n);
        EXPECT_EQ(r->semilla, c.leidos.semilla);
        EXPECT_EQ(r->TF, c.leidos.TF);
        EXPECT_EQ(r->RDD, c.leidos.RDD);
        return;
    }
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo, c.motivo);
    EXPECT_EQ(r.rechazo().dato, c.caja);
}

// The same message covers blanks, letters, a value rounding to 0, negatives and values beyond 16
// bits, because the range check sees the rounded value.
constexpr const char* kNNoValido =
    "El número de trabajos debe ser un número entero entre 1 y 32767.";
constexpr const char* kSemillaNoValida =
    "La semilla debe ser un número entero entre -32768 y 32767.";

// Texts go in the order N, TF, RDD, seed. For example, "2,5" rounds to 2, "0,5" as TF stops at the
// comma and reads 0, "1e-1x" as RDD reads 0.1, and "-3.5" as the seed goes to the even -4. The
// empty-box cases show the empty checks run first, in the order N, TF, RDD.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerGeneracionTest,
    ::testing::Values(
        CasoGeneracion{"ValoresIniciales", {"5", "0.1", "0.1", "1"}, {5, 1, 0.1, 0.1}, nullptr, {}},
        // N y la semilla se redondean al par; TF y RDD se leen por el número
        // del principio, con punto y sin mirar el separador del sistema.
        CasoGeneracion{"RedondeoYNumeroInicial",
                       {"2,5", "0,5", "1e-1x", "-3.5"},
                       {2, -4, 0, 0.1},
                       nullptr,
                       {}},
        CasoGeneracion{"TfYRddSinNumero", {"3", "abc", " .5", "0"}, {3, 0, 0, 0.5}, nullptr, {}},
        CasoGeneracion{
            "SemillaExtremos", {"32767", "0", "0", "-32768"}, {32767, -32768, 0, 0}, nullptr, {}},
        CasoGeneracion{"TodasVacias",
                       {"", "", "", ""},
                       {},
                       "Debe introducir un número de trabajos a generar",
                       Dato::N},
        CasoGeneracion{
            "TfYRddVacias", {"5", "", "", "1"}, {}, "Debe introducir un valor para TF", Dato::TF},
        CasoGeneracion{"RddVaciaAntesQueNMal",
                       {"x", "0.1", "", ""},
                       {},
                       "Debe introducir un valor para RDD",
                       Dato::RDD},
        CasoGeneracion{"SemillaVacia",
                       {"5", "0.1", "0.1", ""},
                       {},
                       "Debe introducir un valor para la semilla",
                       Dato::Semilla},
        CasoGeneracion{"NBlancos", {" ", "0.1", "0.1", "1"}, {}, kNNoValido, Dato::N},
        CasoGeneracion{"NLetras", {"cinco", "0.1", "0.1", "1"}, {}, kNNoValido, Dato::N},
        CasoGeneracion{"NRedondeaACero", {"0,5", "0.1", "0.1", "1"}, {}, kNNoValido, Dato::N},
        CasoGeneracion{
            "NNegativoAntesQueSemillaMal", {"-3", "0.1", "0.1", "x"}, {}, kNNoValido, Dato::N},
        // 65541 en 16 bits sería 5.
        CasoGeneracion{"NFueraDe16Bits", {"65541", "0.1", "0.1", "1"}, {}, kNNoValido, Dato::N},
        CasoGeneracion{
            "SemillaLetras", {"5", "0.1", "0.1", "x"}, {}, kSemillaNoValida, Dato::Semilla},
        CasoGeneracion{"SemillaRedondeaFuera",
                       {"5", "0.1", "0.1", "32767.5"},
                       {},
                       kSemillaNoValida,
                       Dato::Semilla}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoN {
    const char* nombre;
    const char* texto;
    int n;  // si se acepta; 0 si se rechaza
    const char* motivo;
};

class LeerNIntroducirTest : public ::testing::TestWithParam<CasoN> {};

TEST_P(LeerNIntroducirTest, DeUnoAlMaximoUnaVezRedondeado) {
    const CasoN& c = GetParam();
    // 180 is the maximum passed in, and the out-of-range message below names it.
    const auto r = LeerNIntroducir(c.texto, ',', 180);
    if (c.n != 0) {
        ASSERT_TRUE(r) << r.rechazo().motivo;
        EXPECT_EQ(*r, c.n);
        return;
    }
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo, c.motivo);
    EXPECT_EQ(r.rechazo().dato, Dato::N);
}

constexpr const char* kFueraDeRango =
    "Para introducir los datos a mano, N debe ser un número entero entre 1 y 180.";

// Only completely empty text gets its own message; blanks count as a bad value. 179.5 rounds up to
// the even 180 and is accepted, while 180,6 rounds to 181 and is not.
INSTANTIATE_TEST_SUITE_P(Casos, LeerNIntroducirTest,
                         ::testing::Values(CasoN{"Uno", "1", 1, nullptr},
                                           CasoN{"Maximo", "180", 180, nullptr},
                                           CasoN{"FraccionAlPar", "4,5", 4, nullptr},
                                           CasoN{"ConPuntoYBlancos", " 179.5 ", 180, nullptr},
                                           CasoN{"Vacio", "", 0, "Introduzca un valor para N"},
                                           CasoN{"Blancos", "  ", 0, kFueraDeRango},
                                           CasoN{"Letras", "diez", 0, kFueraDeRango},
                                           CasoN{"Cero", "0,4", 0, kFueraDeRango},
                                           CasoN{"PasaDelMaximo", "180,6", 0, kFueraDeRango},
                                           // 65537 en 16 bits sería 1.
                                           CasoN{"FueraDe16Bits", "65537", 0, kFueraDeRango}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
