/*
 * Checks the parsing of typed job chains. LeerNumCadenas reads how many chains there are, and
 * LeerCadenas turns one text per chain into lists of job numbers in which every job from 1 to N
 * appears exactly once. Fractions are accepted with the given separator or a point and rounded to
 * the nearest integer, ties to even, before any range check. A rejection carries a fixed message,
 * a Dato and the number of the chain that gets the focus. The cases pin the wording, the order in
 * which errors are reported, and how long or unprintable input is quoted.
 */
#include "core/leer_cadenas.h"

#include <gtest/gtest.h>

#include "impresion.h"

namespace cronavel {
namespace {

struct CasoNumCadenas {
    const char* nombre;
    const char* respuesta;
    int cadenas;  // si se acepta; 0 si se rechaza
};

class LeerNumCadenasTest : public ::testing::TestWithParam<CasoNumCadenas> {};

// Rounding comes before the range check: 0,5 goes to 0 and 78,6 to 79, both outside 1..78, while
// 2,5 and 1.5 both land on 2.
TEST_P(LeerNumCadenasTest, DeUnaALaMaximaUnaVezRedondeado) {
    const CasoNumCadenas& c = GetParam();
    const auto r = LeerNumCadenas(c.respuesta, ',');
    if (c.cadenas != 0) {
        ASSERT_TRUE(r) << r.rechazo().motivo;
        EXPECT_EQ(*r, c.cadenas);
        return;
    }
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo, "El número de cadenas debe ser un número entero entre 1 y 78.");
    EXPECT_EQ(r.rechazo().dato, Dato::NumCadenas);
}

// Empty text gets the same message as letters or an out-of-range value.
INSTANTIATE_TEST_SUITE_P(Casos, LeerNumCadenasTest,
                         ::testing::Values(CasoNumCadenas{"Tres", "3", 3},
                                           CasoNumCadenas{"FraccionAlPar", "2,5", 2},
                                           CasoNumCadenas{"ConPuntoYBlancos", " 1.5 ", 2},
                                           CasoNumCadenas{"Maxima", "78", 78},
                                           CasoNumCadenas{"VaciaOCancelada", "", 0},
                                           CasoNumCadenas{"Letras", "tres", 0},
                                           CasoNumCadenas{"RedondeaACero", "0,5", 0},
                                           CasoNumCadenas{"Demasiadas", "78,6", 0},
                                           // 65539 en 16 bits sería 3.
                                           CasoNumCadenas{"FueraDe16Bits", "65539", 0}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(LeerCadenasTest, CadaTrabajoEnSuCadenaYEnElOrdenEscrito) {
    // Spaces and tabs separate jobs, surrounding blanks are ignored, and each chain keeps the
    // order in which it was written.
    const auto r = LeerCadenas({"3 1 2", "5", "\t4  6 "}, 6, ',');
    ASSERT_TRUE(r) << r.rechazo().motivo;
    EXPECT_EQ(*r, (CadenasEscritas{{3, 1, 2}, {5}, {4, 6}}));
}

TEST(LeerCadenasTest, UnaFraccionVaAlEnteroMasCercanoYAlParEnUnEmpate) {
    // 2,5 va al 2 y 3.4 al 3; el punto vale siempre, además del separador.
    const auto r = LeerCadenas({"2,5 1", "3.4"}, 3, ',');
    ASSERT_TRUE(r) << r.rechazo().motivo;
    EXPECT_EQ(*r, (CadenasEscritas{{2, 1}, {3}}));
    // Desde las cifras escritas: pasado el medio por poco que sea, sube.
    const auto justo = LeerCadenas({"2,5000000000000000001", "1 2"}, 3, ',');
    ASSERT_TRUE(justo) << justo.rechazo().motivo;
    EXPECT_EQ(*justo, (CadenasEscritas{{3}, {1, 2}}));
}

// cadena is the chain number that the rejection must return in numero.
struct CasoRechazo {
    const char* nombre;
    std::vector<std::string> textos;
    int n;
    const char* motivo;
    int cadena;  // la que recibe el foco
};

class LeerCadenasRechazoTest : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(LeerCadenasRechazoTest, DiceQueFallaYEnQueCadena) {
    const CasoRechazo& c = GetParam();
    const auto r = LeerCadenas(c.textos, c.n, ',');
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo, c.motivo);
    EXPECT_EQ(r.rechazo().dato, Dato::Cadena);
    EXPECT_EQ(r.rechazo().numero, c.cadena);
}

// Errors about missing jobs, or a job repeated across chains, put the focus on chain 1. A value
// too long to be a job is still reported as a job that does not exist. At most ten missing jobs
// are listed and the rest are counted, so 11 missing show 1 to 10 and "1 más".
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerCadenasRechazoTest,
    ::testing::Values(
        CasoRechazo{"CajaVacia", {"1", "", "2"}, 2, "La cadena 2 está vacía.", 2},
        // La caja vacía se avisa antes que un error de una caja anterior.
        CasoRechazo{"SoloBlancos", {"x", " \t "}, 2, "La cadena 2 está vacía.", 2},
        CasoRechazo{"NoEsNumero",
                    {"1 2", "3 x4"},
                    4,
                    "En la cadena 2, \"x4\" no es un número de trabajo.",
                    2},
        CasoRechazo{"FueraDeRango",
                    {"1 2", "0"},
                    2,
                    "En la cadena 2, el trabajo 0 no existe: los trabajos van del 1 al 2.",
                    2},
        CasoRechazo{"MasAllaDeN",
                    {"1 3"},
                    2,
                    "En la cadena 1, el trabajo 3 no existe: los trabajos van del 1 al 2.",
                    1},
        // Lo escrito sale en el mensaje cortado a 40 caracteres y con los
        // bytes de control a la vista, por largo o raro que sea.
        CasoRechazo{"TrozoDeLongitudMaxima",
                    {std::string(32767, 'x')},
                    1,
                    "En la cadena 1, \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\" no es un "
                    "número de trabajo.",
                    1},
        CasoRechazo{"BytesDeControl",
                    {"1", "2\x01\x1B[2J\x7F"},
                    2,
                    "En la cadena 2, \"2\\x01\\x1B[2J\\x7F\" no es un número de trabajo.",
                    2},
        CasoRechazo{"NumeroDeLongitudMaxima",
                    {std::string("1").append(32766, '0')},
                    1,
                    "En la cadena 1, el trabajo 1000000000000000000000000000000000000000… no "
                    "existe: los trabajos van del 1 al 1.",
                    1},
        CasoRechazo{"FueraDe16Bits",
                    {"99999 1"},
                    1,
                    "En la cadena 1, el trabajo 99999 no existe: los trabajos van del 1 al 1.",
                    1},
        CasoRechazo{
            "RepetidoEnLaMisma", {"1 2 1"}, 2, "El trabajo 1 aparece dos veces en la cadena 1.", 1},
        CasoRechazo{"RepetidoEnOtra",
                    {"1", "2", "3 1"},
                    3,
                    "El trabajo 1 está en la cadena 1 y también en la cadena 3.",
                    1},
        CasoRechazo{"FaltaUno", {"1", "3"}, 3, "El trabajo 2 no está en ninguna cadena.", 1},
        CasoRechazo{
            "FaltanVarios", {"2"}, 4, "Hay 3 trabajos que no están en ninguna cadena: 1, 3, 4.", 1},
        CasoRechazo{"FaltanMuchos",
                    {"12"},
                    12,
                    "Hay 11 trabajos que no están en ninguna cadena: 1, 2, 3, 4, 5, 6, 7, 8, 9, "
                    "10 y 1 más.",
                    1}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
