/*
 * Checks LeerOrden, which reads a sequence of job or chain numbers from one box, and
 * LeerSecuenciaCadenas, which accepts either an order of chains or an order of jobs and returns
 * the job order. LeerOrden splits on blanks, commas and line breaks. It accepts only whole numbers
 * as written, checks each against 1..n and an optional Admitidos set, rejects repeats, and then
 * reports what is missing. Each rejection quotes the box name from its Caja and carries the box
 * number as numero. LeerSecuenciaCadenas chooses the reading and, for jobs, requires each chain to
 * appear unbroken and in its own order.
 */
#include "core/leer_secuencia.h"

#include <gtest/gtest.h>

namespace cronavel {
namespace {

// The name is quoted in the messages and the number comes back as the rejection's numero, so
// rejections through kSecuencia carry 1.
const Caja kSecuencia{"Secuencia", 1};

TEST(LeerOrdenTest, SeparadoresDeLosFicherosYElOrdenEscrito) {
    // Tabs, CR/LF, commas and spaces all separate, and a comma next to a space does not make an
    // empty item.
    const auto r = LeerOrden(" 3,1\t4\r\n2 ,5 ", 5, Elementos::Trabajos, kSecuencia);
    ASSERT_TRUE(r) << r.rechazo().motivo;
    EXPECT_EQ(*r, (std::vector<int>{3, 1, 4, 2, 5}));
    // Un número entero tal como se escribe, como en las respuestas del
    // problema 8: con su signo, ceros delante o una fracción de ceros.
    const auto escritos = LeerOrden("+3 002 1.000", 3, Elementos::Trabajos, kSecuencia);
    ASSERT_TRUE(escritos) << escritos.rechazo().motivo;
    EXPECT_EQ(*escritos, (std::vector<int>{3, 2, 1}));
}

TEST(LeerOrdenTest, UnaCajaSinNadaQueLlevarPuedeQuedarVacia) {
    // La máquina 2 de un taller en que ningún trabajo pasa por ella.
    const Admitidos ninguno{std::vector<bool>(3, false), [](int) { return std::string("no"); }};
    const auto r = LeerOrden("  ", 2, Elementos::Trabajos, {"Máquina 2", 2}, ninguno);
    ASSERT_TRUE(r) << r.rechazo().motivo;
    EXPECT_TRUE(r->empty());
}

struct CasoRechazo {
    const char* nombre;
    std::string texto;
    int n;
    Elementos que;
    const char* motivo;
};

class LeerOrdenRechazoTest : public ::testing::TestWithParam<CasoRechazo> {};

// Every case uses box "Máquina 2", so numero must be 2 whatever the error.
TEST_P(LeerOrdenRechazoTest, CadaFalloConSuMensajeYLaCajaConElFoco) {
    const CasoRechazo& c = GetParam();
    const auto r = LeerOrden(c.texto, c.n, c.que, {"Máquina 2", 2});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo, c.motivo);
    EXPECT_EQ(r.rechazo().dato, Dato::Secuencia);
    EXPECT_EQ(r.rechazo().numero, 2);
}

// Each token is checked in reading order for whole-number form, then range, then repeats; only
// after all tokens pass are the missing ones reported. Negative or huge integers fail the range
// check, not the form check. At most ten missing numbers are listed: 12 missing out of 13 show 1
// to 11 without 5, then "2 más".
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerOrdenRechazoTest,
    ::testing::Values(
        CasoRechazo{"Vacia", "", 3, Elementos::Trabajos, "La caja \"Máquina 2\" está vacía."},
        CasoRechazo{"SoloSeparadores", " ,\t\r\n", 3, Elementos::Trabajos,
                    "La caja \"Máquina 2\" está vacía."},
        CasoRechazo{"Fraccion", "1 2.5 3", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", \"2.5\" no es un número entero."},
        // Desde las cifras: un double la perdería y daría el trabajo 2.
        CasoRechazo{"FraccionDiminuta", "1 2.0000000000000000001 3", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", \"2.0000000000000000001\" no es un número "
                    "entero."},
        CasoRechazo{"Exponente", "1 2e0 3", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", \"2e0\" no es un número entero."},
        CasoRechazo{"Letras", "1 x3", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", \"x3\" no es un número entero."},
        CasoRechazo{"DosSignos", "+-2", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", \"+-2\" no es un número entero."},
        // Lo escrito se muestra legible: sin bytes de control y cortado.
        CasoRechazo{"ByteDeControl", "1 2\x01", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", \"2\\x01\" no es un número entero."},
        CasoRechazo{"FichaLarga", std::string(50, 'a'), 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…\" no "
                    "es un número entero."},
        CasoRechazo{"Cero", "0 1 2", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", el trabajo 0 no existe: los trabajos van del 1 "
                    "al 3."},
        CasoRechazo{"Negativo", "-1", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", el trabajo -1 no existe: los trabajos van del 1 "
                    "al 3."},
        CasoRechazo{"MasAllaDeN", "1 4", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", el trabajo 4 no existe: los trabajos van del 1 "
                    "al 3."},
        CasoRechazo{"FueraDe16Bits", "1 65538 3", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", el trabajo 65538 no existe: los trabajos van del "
                    "1 al 3."},
        CasoRechazo{"MasAllaDeTodoEntero", "99999999999999999999999", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", el trabajo 99999999999999999999999 no existe: los "
                    "trabajos van del 1 al 3."},
        CasoRechazo{"CadenaQueNoExiste", "3", 2, Elementos::Cadenas,
                    "En la caja \"Máquina 2\", la cadena 3 no existe: las cadenas van de la 1 a "
                    "la 2."},
        // Con el signo o los ceros que escribió, el repetido se nombra por
        // su número.
        CasoRechazo{"Repetido", "2 1 +02", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", el trabajo 2 aparece dos veces."},
        CasoRechazo{"CadenaRepetida", "1 1", 2, Elementos::Cadenas,
                    "En la caja \"Máquina 2\", la cadena 1 aparece dos veces."},
        // Una ficha mala se avisa antes que lo que falta.
        CasoRechazo{"MalaAntesQueFaltan", "1 y", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\", \"y\" no es un número entero."},
        CasoRechazo{"FaltaUno", "3 1", 3, Elementos::Trabajos,
                    "En la caja \"Máquina 2\" falta el trabajo 2."},
        CasoRechazo{"FaltanVarios", "2", 4, Elementos::Trabajos,
                    "En la caja \"Máquina 2\" faltan 3 trabajos: 1, 3, 4."},
        CasoRechazo{"FaltanMuchos", "5", 13, Elementos::Trabajos,
                    "En la caja \"Máquina 2\" faltan 12 trabajos: 1, 2, 3, 4, 6, 7, 8, 9, 10, "
                    "11 y 2 más."},
        CasoRechazo{"FaltaUnaCadena", "2", 2, Elementos::Cadenas,
                    "En la caja \"Máquina 2\" falta la cadena 1."}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The refusal reason from Admitidos follows the box prefix. A job that is not admitted is never
// counted as missing, so "3" misses only job 1.
TEST(LeerOrdenTest, UnTrabajoNoAdmitidoDiceElMotivoYNoSeCuentaComoFalta) {
    // Solo los trabajos 1 y 3 pasan por esta máquina.
    const Admitidos admitidos{{false, true, false, true},
                              [](int k) { return "el trabajo " + std::to_string(k) + " no va"; }};
    const Caja caja{"Máquina 1", 1};
    const auto bien = LeerOrden("3 1", 3, Elementos::Trabajos, caja, admitidos);
    ASSERT_TRUE(bien) << bien.rechazo().motivo;
    EXPECT_EQ(*bien, (std::vector<int>{3, 1}));

    const auto ajeno = LeerOrden("3 2 1", 3, Elementos::Trabajos, caja, admitidos);
    ASSERT_FALSE(ajeno);
    EXPECT_EQ(ajeno.rechazo().motivo, "En la caja \"Máquina 1\", el trabajo 2 no va.");
    const auto falta = LeerOrden("3", 3, Elementos::Trabajos, caja, admitidos);
    ASSERT_FALSE(falta);
    EXPECT_EQ(falta.rechazo().motivo, "En la caja \"Máquina 1\" falta el trabajo 1.");
}

// Seis trabajos en tres cadenas: 1 = (2 4 6), 2 = (5), 3 = (1 3).
const CadenasEscritas kCadenas{{2, 4, 6}, {5}, {1, 3}};

// An empty trabajos marks a rejected case that has a motivo; otherwise motivo is unused.
struct CasoCadenas {
    const char* nombre;
    CadenasEscritas cadenas;
    int n;
    std::string texto;
    std::vector<int> trabajos;  // vacío si se rechaza
    const char* motivo;
};

class LeerSecuenciaCadenasTest : public ::testing::TestWithParam<CasoCadenas> {};

// In a job order each chain must be contiguous and in its own order. In "1 5 2 4 6 3" chain 3 is
// broken by 5, the first job after 1. In "5 4 2 6 1 3" job 4 comes before 2, so chain 1 is
// reported as out of order.
TEST_P(LeerSecuenciaCadenasTest, OrdenDeCadenasODeTrabajos) {
    const CasoCadenas& c = GetParam();
    const auto r = LeerSecuenciaCadenas(c.texto, c.cadenas, c.n, kSecuencia);
    if (c.trabajos.empty()) {
        ASSERT_FALSE(r);
        EXPECT_EQ(r.rechazo().motivo, c.motivo);
        EXPECT_EQ(r.rechazo().dato, Dato::Secuencia);
        EXPECT_EQ(r.rechazo().numero, 1);
    } else {
        ASSERT_TRUE(r) << r.rechazo().motivo;
        EXPECT_EQ(*r, c.trabajos);
    }
}

// The text is read as chains when it has no more numbers than there are chains and none above the
// chain count; otherwise it is read as jobs, as it also is when both fit with one chain per job.
// "3 1 2" expands to chains 3, 1, 2, giving 1 3, then 2 4 6, then 5.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerSecuenciaCadenasTest,
    ::testing::Values(
        CasoCadenas{"Cadenas", kCadenas, 6, "3 1 2", {1, 3, 2, 4, 6, 5}, ""},
        CasoCadenas{"Trabajos", kCadenas, 6, "5 1 3 2 4 6", {5, 1, 3, 2, 4, 6}, ""},
        // Con una cadena por trabajo los dos órdenes tienen N números: se
        // lee el de trabajos, el que muestran la tabla y el diagrama.
        CasoCadenas{
            "UnaCadenaPorTrabajoSeLeenTrabajos", {{3}, {1}, {2}}, 3, "1 2 3", {1, 2, 3}, ""},
        CasoCadenas{"CadenaQueNoExiste",
                    kCadenas,
                    6,
                    "3 0",
                    {},
                    "En la caja \"Secuencia\", la cadena 0 no existe: las cadenas van de la 1 a "
                    "la 3."},
        CasoCadenas{"FaltaUnaCadena",
                    kCadenas,
                    6,
                    "3 1",
                    {},
                    "En la caja \"Secuencia\" falta la cadena 2."},
        // Un número que no puede ser una cadena: se leen trabajos.
        CasoCadenas{"NumerosQueNoSonCadenas",
                    kCadenas,
                    6,
                    "5 4",
                    {},
                    "En la caja \"Secuencia\" faltan 4 trabajos: 1, 2, 3, 6."},
        // Más números que cadenas: se leen trabajos.
        CasoCadenas{"FaltanTrabajos",
                    kCadenas,
                    6,
                    "1 3 2 4",
                    {},
                    "En la caja \"Secuencia\" faltan 2 trabajos: 5, 6."},
        CasoCadenas{"Partida",
                    kCadenas,
                    6,
                    "1 3 2 5 4 6",
                    {},
                    "En la caja \"Secuencia\", la cadena 1 está partida: entre sus trabajos 2 y "
                    "4 va el trabajo 5."},
        CasoCadenas{"DesordenDentro",
                    kCadenas,
                    6,
                    "2 6 4 5 1 3",
                    {},
                    "En la caja \"Secuencia\", la cadena 1 no sigue su orden: el trabajo 4 debe "
                    "ir justo después del 2."},
        CasoCadenas{"EmpiezaPorLaMitad",
                    kCadenas,
                    6,
                    "5 4 2 6 1 3",
                    {},
                    "En la caja \"Secuencia\", la cadena 1 no sigue su orden: el trabajo 4 debe "
                    "ir justo después del 2."},
        CasoCadenas{"SinTerminar",
                    kCadenas,
                    6,
                    "1 5 2 4 6 3",
                    {},
                    "En la caja \"Secuencia\", la cadena 3 está partida: entre sus trabajos 1 y "
                    "3 va el trabajo 5."}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
