/*
 * Tests the numeric helpers, which work on a 16-bit Entero from -32768 to 32767. They round a
 * double with ties to even, add with an overflow check, and read user text with a chosen decimal
 * separator, either rounding from the written digits or demanding an exact integer. They also read
 * the number a text starts with, and format values with significant digits, as hundredths, as
 * percentages or as padded integers. Each parametrized suite is a table of cases named after their
 * `nombre` field. The last fixture switches the C locale to one with a decimal comma and expects
 * the same results.
 */
#include "core/numeros.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace cronavel {
namespace {

// A rounding case: the expected Entero, or nullopt when the rounded value falls outside 16 bits.
struct CasoRedondeo {
    const char* nombre;
    double valor;
    std::optional<int> esperado;
};

class RedondearEnteroTest : public ::testing::TestWithParam<CasoRedondeo> {};

TEST_P(RedondearEnteroTest, AlParEnEmpatesYSinDesbordar) {
    const auto r = redondearEntero(GetParam().valor);
    if (GetParam().esperado)
        EXPECT_EQ(r, static_cast<Entero>(*GetParam().esperado));
    else
        EXPECT_FALSE(r.has_value());
}

// Ties can decide the range: 32767.5 goes to the even 32768, which is out, while -32768.5 goes to
// the even -32768, which is in. -32768.6 rounds to -32769 and is out. 1e300 * 1e300 overflows to
// infinity and gives no value.
INSTANTIATE_TEST_SUITE_P(
    Casos, RedondearEnteroTest,
    ::testing::Values(CasoRedondeo{"MedioAlParAbajo", 2.5, 2},
                      CasoRedondeo{"MedioAlParArriba", 3.5, 4},
                      CasoRedondeo{"MedioNegativo", -2.5, -2}, CasoRedondeo{"CasiMedio", 2.4999, 2},
                      CasoRedondeo{"PasadoMedio", 2.5001, 3},
                      CasoRedondeo{"Maximo", 32767.4, 32767},
                      CasoRedondeo{"MaximoRedondeaFuera", 32767.5, std::nullopt},
                      CasoRedondeo{"Minimo", -32768.5, -32768},
                      CasoRedondeo{"BajoMinimo", -32768.6, std::nullopt},
                      CasoRedondeo{"Infinito", 1e300 * 1e300, std::nullopt}),
    [](const auto& info) { return std::string(info.param.nombre); });

// 32000 + 767 is exactly the maximum, and one more is refused instead of wrapping; on the negative
// side -32768 is the last sum accepted.
TEST(SumarTest, RechazaLoQueNoCabe) {
    EXPECT_EQ(sumar(32000, 767), 32767);
    EXPECT_FALSE(sumar(32000, 768).has_value());
    EXPECT_EQ(sumar(-32000, -768), -32768);
    EXPECT_FALSE(sumar(-32000, -769).has_value());
}

struct CasoTexto {
    const char* nombre;
    const char* texto;
    char separador;
    std::optional<int> esperado;
};

// Fuera del rango de double: el primero no cabe en ningún entero, el segundo
// se queda en cero.
const std::string kMasQueUnDouble(400, '9');
// Both strings live at namespace scope because CasoTexto keeps only the `c_str()` pointer, which
// must stay valid while the case table is used.
const std::string kMenosQueUnDouble = "-0." + std::string(400, '0') + "1";

class LeerEnteroTest : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(LeerEnteroTest, TextoDelUsuario) {
    const auto r = leerEntero(GetParam().texto, GetParam().separador);
    if (GetParam().esperado)
        EXPECT_EQ(r, static_cast<Entero>(*GetParam().esperado));
    else
        EXPECT_FALSE(r.has_value());
}

// The point is always taken as a decimal mark, but the comma only when it is the separator passed
// in. "7," with nothing after the separator still reads 7, ".51" with no integer part rounds to 1,
// and "-0.5" ties to the even 0. Leading zeros don't count toward the range.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerEnteroTest,
    ::testing::Values(
        CasoTexto{"Entero", "12", '.', 12}, CasoTexto{"Blancos", "  -7 ", '.', -7},
        CasoTexto{"Mas", "+3", '.', 3}, CasoTexto{"FraccionAlPar", "2.5", '.', 2},
        CasoTexto{"ComaDelSistema", "3,5", ',', 4},
        CasoTexto{"PuntoConComaDelSistema", "3.5", ',', 4},
        CasoTexto{"ComaSinSerSeparador", "3,5", '.', std::nullopt},
        CasoTexto{"Vacio", "", '.', std::nullopt}, CasoTexto{"Letras", "abc", '.', std::nullopt},
        CasoTexto{"LetrasDetras", "12a", '.', std::nullopt},
        CasoTexto{"DosPuntos", "1.2.3", '.', std::nullopt},
        CasoTexto{"SoloSigno", "-", '.', std::nullopt},
        CasoTexto{"FueraDeRango", "32768", '.', std::nullopt},
        CasoTexto{"MinimoExacto", "-32768", '.', -32768},
        CasoTexto{"MasQueUnDouble", kMasQueUnDouble.c_str(), '.', std::nullopt},
        CasoTexto{"MenosQueUnDouble", kMenosQueUnDouble.c_str(), '.', 0},
        // Se redondea desde las cifras escritas: un double
        // las perdería y daría lo contrario en cada caso.
        CasoTexto{"UnPocoMasDelMedio", "2.5000000000000000001", '.', 3},
        CasoTexto{"UnPocoMenosDelMedio", "3,4999999999999999999", ',', 3},
        CasoTexto{"CasiMedioPasadoElMaximo", "32767.4999999999999999", '.', 32767},
        CasoTexto{"PasadoElMedioBajoElMinimo", "-32768.5000000000000001", '.', std::nullopt},
        CasoTexto{"MedioConCerosDetras", "2.500000000000000000000", '.', 2},
        CasoTexto{"MedioDelMaximoFuera", "32767.5", '.', std::nullopt},
        CasoTexto{"MedioDelMinimoAlPar", "-32768.5", '.', -32768},
        CasoTexto{"MedioNegativoACero", "-0.5", '.', 0}, CasoTexto{"SoloFraccion", ".51", '.', 1},
        CasoTexto{"SeparadorAlFinal", "7,", ',', 7},
        CasoTexto{"CerosDelante", "0000000000000000000000032767.2", '.', 32767}),
    [](const auto& info) { return std::string(info.param.nombre); });

// leerEnteroEscrito accepts only a value written as a whole number, with an optional zero
// fraction; the optional result is compared directly, so nullopt must match nullopt.
class LeerEnteroEscritoTest : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(LeerEnteroEscritoTest, EnteroTalComoSeEscribio) {
    EXPECT_EQ(leerEnteroEscrito(GetParam().texto, GetParam().separador), GetParam().esperado);
}

// Unlike leerNumeroInicial, an exponent is not accepted. Overlong magnitudes come back as 32768 or
// -32769, one step outside the range, so any later 16-bit check still refuses them.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerEnteroEscritoTest,
    ::testing::Values(
        CasoTexto{"Entero", " +12 ", '.', 12}, CasoTexto{"CerosDetras", "2,000", ',', 2},
        CasoTexto{"PuntoConComaDelSistema", "2.0", ',', 2},
        CasoTexto{"SeparadorAlFinal", "7,", ',', 7}, CasoTexto{"SoloCeros", "-.0", '.', 0},
        // Cualquier cifra distinta de cero detrás del separador, por lejos
        // que esté: un double la perdería y lo daría por entero.
        CasoTexto{"FraccionDiminuta", "2.0000000000000000001", '.', std::nullopt},
        CasoTexto{"Fraccion", "2,5", ',', std::nullopt},
        CasoTexto{"ComaSinSerSeparador", "2,0", '.', std::nullopt},
        CasoTexto{"Vacio", "", '.', std::nullopt}, CasoTexto{"Exponente", "1e3", '.', std::nullopt},
        // Lo que no cabe queda justo fuera del rango, sin envolverse.
        CasoTexto{"Maximo", "32767", '.', 32767}, CasoTexto{"Minimo", "-32768", '.', -32768},
        CasoTexto{"PasadoElMaximo", "99999999999999999999999", '.', 32768},
        CasoTexto{"PasadoElMinimo", "-99999999999999999999999", '.', -32769}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Reads the longest leading number, always with a point and whatever the separator, and ignores
// what follows. Text with no number gives 0.0, "0,5" stops at the comma, "2e" drops the incomplete
// exponent, and "1e999" gives 0.0 rather than infinity.
TEST(LeerNumeroInicialTest, NumeroConQueEmpiezaElTexto) {
    EXPECT_DOUBLE_EQ(leerNumeroInicial("0.1"), 0.1);
    EXPECT_DOUBLE_EQ(leerNumeroInicial("  -1.5xyz"), -1.5);
    EXPECT_DOUBLE_EQ(leerNumeroInicial(".5"), 0.5);
    EXPECT_DOUBLE_EQ(leerNumeroInicial("0,5"), 0.0);
    EXPECT_DOUBLE_EQ(leerNumeroInicial("abc"), 0.0);
    EXPECT_DOUBLE_EQ(leerNumeroInicial(""), 0.0);
    EXPECT_DOUBLE_EQ(leerNumeroInicial("1e2"), 100.0);
    EXPECT_DOUBLE_EQ(leerNumeroInicial("2e"), 2.0);
    EXPECT_DOUBLE_EQ(leerNumeroInicial("1e999"), 0.0);
}

// formatoDoble keeps 15 significant digits and formatoSimple 7, both with the given separator.
// 1e16 needs more than 15 digits and goes to E notation; 0.00001 does too while 0.0001 does not.
// Negative zero prints without a minus sign.
TEST(FormatoGeneralTest, CifrasSignificativasYSeparador) {
    EXPECT_EQ(formatoDoble(0.1, ','), "0,1");
    EXPECT_EQ(formatoDoble(12.0, '.'), "12");
    EXPECT_EQ(formatoDoble(-2.25, '.'), "-2.25");
    EXPECT_EQ(formatoDoble(1.0 / 3.0, '.'), "0.333333333333333");
    EXPECT_EQ(formatoSimple(1.0f / 3.0f, '.'), "0.3333333");
    EXPECT_EQ(formatoSimple(2.0f / 3.0f, ','), "0,6666667");
    EXPECT_EQ(formatoDoble(1e16, '.'), "1E+16");
    EXPECT_EQ(formatoDoble(0.00001, '.'), "1E-05");
    EXPECT_EQ(formatoDoble(0.0001, '.'), "0.0001");
    EXPECT_EQ(formatoDoble(-0.0, '.'), "0");
}

// At most two decimals with trailing zeros dropped, and no zero before the separator, even after a
// minus sign; 0.999 rounds up to a plain "1".
TEST(FormatoCentesimasTest, DosDecimalesALoSumoYSinCeroDelante) {
    EXPECT_EQ(formatoCentesimas(0.25, ','), ",25");
    EXPECT_EQ(formatoCentesimas(12.5, ','), "12,5");
    EXPECT_EQ(formatoCentesimas(3.0, ','), "3");
    EXPECT_EQ(formatoCentesimas(10.256, '.'), "10.26");
    EXPECT_EQ(formatoCentesimas(0.999, ','), "1");
    EXPECT_EQ(formatoCentesimas(0.0, ','), "0");
    EXPECT_EQ(formatoCentesimas(-0.5, ','), "-,5");
}

struct CasoCentesimas {
    const char* nombre;
    double valor;
    const char* esperado;
};

class FormatoCentesimasExtremosTest : public ::testing::TestWithParam<CasoCentesimas> {};

TEST_P(FormatoCentesimasExtremosTest, CualquierDouble) {
    EXPECT_EQ(formatoCentesimas(GetParam().valor, ','), GetParam().esperado);
}

// Huge values print every integer digit of the exact binary value, which is why 1e62 ends in
// nonzero digits. Tiny values of either sign give "0" with no sign. 0.005 as a double lies just
// above the half, so it rounds up, unlike the exact tie 0.125.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatoCentesimasExtremosTest,
    ::testing::Values(
        // Enormes: todas sus cifras, las del valor exacto del double.
        CasoCentesimas{"DosALa200", std::ldexp(1.0, 200),
                       "1606938044258990275541962092341162602522202993782792835301376"},
        CasoCentesimas{"MenosDosALa200", -std::ldexp(1.0, 200),
                       "-1606938044258990275541962092341162602522202993782792835301376"},
        CasoCentesimas{"DiezALa62", 1e62,
                       "100000000000000003502199685943161173046080317798311825604870144"},
        CasoCentesimas{"Diminuto", 1e-300, "0"}, CasoCentesimas{"DiminutoNegativo", -1e-300, "0"},
        CasoCentesimas{"MenorSubnormal", std::numeric_limits<double>::denorm_min(), "0"},
        CasoCentesimas{"MediaCentesimaSube", 0.005, ",01"},
        CasoCentesimas{"MediaCentesimaNegativa", -0.005, "-,01"},
        // 0,125 es exacto en binario: el empate va al par.
        CasoCentesimas{"EmpateExactoAlPar", 0.125, ",12"},
        CasoCentesimas{"Infinito", std::numeric_limits<double>::infinity(), "Inf"},
        CasoCentesimas{"MenosInfinito", -std::numeric_limits<double>::infinity(), "-Inf"},
        CasoCentesimas{"NoEsNumero", std::numeric_limits<double>::quiet_NaN(), "NaN"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// DBL_MAX has 309 integer digits: only the leading digits and the absence of any separator, sign
// or exponent are checked.
TEST(FormatoCentesimasTest, ElMayorDoubleSaleConSus309Cifras) {
    const std::string s = formatoCentesimas(std::numeric_limits<double>::max(), ',');
    EXPECT_EQ(s.size(), 309u);
    EXPECT_TRUE(s.starts_with("17976931348623157081")) << s;
    EXPECT_EQ(s.find_first_not_of("0123456789"), std::string::npos) << s;
}

// One decimal and a space before the percent sign; positives carry an explicit plus, and only
// exact zero goes without a sign.
TEST(FormatoPorcentajeTest, UnaDecimaConSignoYElSimboloAparte) {
    EXPECT_EQ(formatoPorcentaje(300.0 / 69.0, ','), "+4,3 %");
    EXPECT_EQ(formatoPorcentaje(-2.5, '.'), "-2.5 %");
    EXPECT_EQ(formatoPorcentaje(100.0, ','), "+100,0 %");
    EXPECT_EQ(formatoPorcentaje(0.0, ','), "0,0 %");
    // Menos de una décima: el redondeo no borra si es peor o mejor.
    EXPECT_EQ(formatoPorcentaje(0.003, ','), "+0,0 %");
    EXPECT_EQ(formatoPorcentaje(-0.04, ','), "-0,0 %");
}

// The leading blank is replaced by the minus sign on negatives, and the trailing blank is always
// there, so numbers of equal length line up.
TEST(NumeroConBlancosTest, BlancoDelanteSalvoSignoYBlancoDetras) {
    EXPECT_EQ(numeroConBlancos(0), " 0 ");
    EXPECT_EQ(numeroConBlancos(12), " 12 ");
    EXPECT_EQ(numeroConBlancos(-3), "-3 ");
}

// Qt pone la configuración regional del sistema al arrancar; con una que
// escribe los decimales con coma, los números del programa no cambian.
class ConfiguracionConComaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips rather than fails where that locale is not installed.
        if (!std::setlocale(LC_ALL, "es_ES.UTF-8")) GTEST_SKIP() << "falta es_ES.UTF-8";
    }
    // Puts back the "C" locale so that later tests in the same process are not run with a decimal
    // comma.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(ConfiguracionConComaTest, LeeYEscribeIgual) {
    EXPECT_DOUBLE_EQ(leerNumeroInicial("0.1"), 0.1);
    EXPECT_DOUBLE_EQ(leerNumeroInicial("-1.5e2"), -150.0);
    // Under a comma locale, the separator argument still decides: "2.5" is taken with a point and
    // ties to 2, and "3,5" is taken with the comma and goes to 4.
    EXPECT_EQ(leerEntero("2.5", ','), 2);
    EXPECT_EQ(leerEntero("3,5", ','), 4);
    EXPECT_EQ(leerEntero("3.5", '.'), 4);
    EXPECT_EQ(formatoDoble(0.25, '.'), "0.25");
    EXPECT_EQ(formatoDoble(1e16, '.'), "1E+16");
    EXPECT_EQ(formatoSimple(2.0f / 3.0f, ','), "0,6666667");
    EXPECT_EQ(numeroConBlancos(-32768), "-32768 ");
}

}  // namespace
}  // namespace cronavel
