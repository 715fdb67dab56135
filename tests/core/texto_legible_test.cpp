/*
 * Checks that textoLegible keeps visible UTF-8 text unchanged. Control bytes, broken or over-long
 * sequences, surrogates, values past the Unicode range and invisible format characters are written
 * byte by byte as \xHH escapes. The backslash is doubled so that a literal "\x00" can't be
 * mistaken for an escape. The output is cut to a maximum number of characters, adding an ellipsis.
 */
#include "core/texto_legible.h"

#include <gtest/gtest.h>

namespace cronavel {
namespace {

using namespace std::string_literals;

// `texto` is a std::string so that the "Controles" case, built with the `s` literal, keeps its
// embedded NUL, which a const char* would end at.
struct CasoLegible {
    const char* nombre;
    std::string texto;
    std::size_t maximo;
    std::string esperado;
};

class TextoLegibleTest : public ::testing::TestWithParam<CasoLegible> {};

TEST_P(TextoLegibleTest, EscapaLoQueNoSeVeYCorta) {
    EXPECT_EQ(textoLegible(GetParam().texto, GetParam().maximo), GetParam().esperado);
}

// A multi-byte character counts as one toward `maximo`, and each escape counts its four
// characters. The ellipsis is added beyond the maximum, and an escape is never split: "abcd\x01"
// needs 8 characters, so with 7 it drops the whole escape, while "abc\x01" fits exactly.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoLegibleTest,
    ::testing::Values(
        CasoLegible{"Vacio", "", 40, ""},
        CasoLegible{"VisibleSeQueda", "x=-1,5 \"ñ\" €", 40, "x=-1,5 \"ñ\" €"},
        CasoLegible{"CuatroBytesValidos", "\xF0\x9F\x98\x80", 40, "\xF0\x9F\x98\x80"},
        CasoLegible{"Controles", "a\0b\x1F\x7F\t"s, 40, "a\\x00b\\x1F\\x7F\\x09"},
        CasoLegible{"BarraInversa", "a\\x00", 40, "a\\\\x00"},
        CasoLegible{"ControlC1", "\xC2\x85\xC2\xA0", 40, "\\xC2\\x85\xC2\xA0"},
        CasoLegible{"ContinuacionSuelta", "\x80z", 40, "\\x80z"},
        CasoLegible{"SecuenciaCortada", "\xE2\x82", 40, "\\xE2\\x82"},
        CasoLegible{"FormaLarga", "\xC0\xAF\xE0\x80\xAF", 40, "\\xC0\\xAF\\xE0\\x80\\xAF"},
        CasoLegible{"Sustituto", "\xED\xA0\x80", 40, "\\xED\\xA0\\x80"},
        CasoLegible{"MasAllaDe10FFFF", "\xF4\x90\x80\x80", 40, "\\xF4\\x90\\x80\\x80"},
        CasoLegible{"ByteImposible", "\xFF", 40, "\\xFF"},
        // Lo que no se ve: la marca de orden de bytes, un espacio de anchura
        // cero, el que invierte el sentido de la escritura, un guion blando y
        // un separador de línea; al lado, signos que sí se ven.
        CasoLegible{"MarcaDeOrdenDeBytes",
                    "\xEF\xBB\xBF"
                    "2",
                    40, "\\xEF\\xBB\\xBF2"},
        CasoLegible{"AnchuraCero", "a\u200Bb", 40, "a\\xE2\\x80\\x8Bb"},
        CasoLegible{"SentidoInvertido", "\u202E12", 40, "\\xE2\\x80\\xAE12"},
        CasoLegible{"GuionBlando", "a\u00ADb", 40, "a\\xC2\\xADb"},
        CasoLegible{"SeparadorDeLinea", "\u2028", 40, "\\xE2\\x80\\xA8"},
        CasoLegible{"SignosVisiblesVecinos", "\u2010\u201C\u2030\u2070", 40,
                    "\u2010\u201C\u2030\u2070"},
        CasoLegible{"JustoElMaximo", std::string(40, 'a'), 40, std::string(40, 'a')},
        CasoLegible{"UnoDeMas", std::string(41, 'a'), 40, std::string(40, 'a') + "…"},
        CasoLegible{"AcentosCuentanUno", "ñññ", 3, "ñññ"},
        CasoLegible{"NoPartePorDentroUnEscape", "abcd\x01", 7, "abcd…"},
        CasoLegible{"EscapeQueCabe", "abc\x01", 7, "abc\\x01"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
