/*
 * Checks how route data for a two-machine job shop is read from text. `LeerCuentas` turns four
 * boxes (trajectories M1, M2, M1-->M2 and M2-->M1) into job counts, or rejects the first box that
 * fails, reporting `Dato::Trayectoria` and the box number counted from 1. `LectorRutas` then asks
 * for each job of each trajectory in turn: `siguiente` gives the pending question, `responder`
 * stores an answer or rejects it and leaves the same question pending, and `rutas` holds the lists
 * filled so far.
 */
#include "solvers/leer_rutas.h"

#include <gtest/gtest.h>

#include "impresion.h"

namespace cronavel {
namespace {

// A `caja` of 0 marks a case that must be accepted, in which case `cuentas` is checked. Otherwise
// `motivo` and `caja` describe the rejection.
struct CasoCuentas {
    const char* nombre;
    std::array<std::string, 4> textos;
    CuentasRutas cuentas;  // si se aceptan
    const char* motivo;    // si se rechazan, y entonces
    int caja;              // la caja que recibe el foco, desde 1
};

class LeerCuentasTest : public ::testing::TestWithParam<CasoCuentas> {};

TEST_P(LeerCuentasTest, CuentasOLaPrimeraCajaQueNoVale) {
    const CasoCuentas& c = GetParam();
    // The problem has 4 jobs and ',' is the decimal separator, yet the cases show "1.0" accepted
    // as well as "1,0".
    const auto r = LeerCuentas(c.textos, 4, ',');
    if (c.caja == 0) {
        ASSERT_TRUE(r) << r.rechazo().motivo;
        EXPECT_EQ(*r, c.cuentas);
        return;
    }
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo, c.motivo);
    EXPECT_EQ(r.rechazo().dato, Dato::Trayectoria);
    EXPECT_EQ(r.rechazo().numero, c.caja);
}

// In `MasQueElProblema` the running total goes 2, 3, 5 and first passes 4 at box 3, so box 3 gets
// the focus. A single "65537" already passes 4 at box 1 instead of wrapping to 1. The cases expect
// "00" to be rejected with the same message as an empty box.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerCuentasTest,
    ::testing::Values(
        CasoCuentas{"UnaPorTrayectoria", {"1", "1", "1", "1"}, {1, 1, 1, 1}, "", 0},
        CasoCuentas{"EnteroConParteDecimalCero", {"1,0", "1.0", "1", "1"}, {1, 1, 1, 1}, "", 0},
        CasoCuentas{"Vacia", {"1", "", "", "1"}, {}, "No puede haber ninguna casilla vacía", 2},
        CasoCuentas{"CeroEscritoDeOtroModo",
                    {"1", "1", "00", "1"},
                    {},
                    "No puede haber ninguna casilla vacía",
                    3},
        CasoCuentas{"Fraccion",
                    {"1,5", "1", "1", "1"},
                    {},
                    "El número de trabajos de la trayectoria M1 debe ser un número entero.",
                    1},
        // Entero tal como se escribe, desde las cifras: un double perdería
        // la última y lo daría por entero.
        CasoCuentas{"FraccionDiminuta",
                    {"1", "1", "1.0000000000000000001", "1"},
                    {},
                    "El número de trabajos de la trayectoria M1-->M2 debe ser un número entero.",
                    3},
        CasoCuentas{"Letras",
                    {"1", "dos", "1", "1"},
                    {},
                    "El número de trabajos de la trayectoria M2 debe ser un número entero.",
                    2},
        CasoCuentas{"Negativo",
                    {"1", "1", "1", "-1"},
                    {},
                    "El número de trabajos de la trayectoria M2-->M1 no puede ser negativo.",
                    4},
        CasoCuentas{"MasQueElProblema",
                    {"2", "1", "2", "1"},
                    {},
                    "Las trayectorias tienen más trabajos que el problema, que tiene 4.",
                    3},
        // 65537 en 16 bits sería 1.
        CasoCuentas{"FueraDe16Bits",
                    {"65537", "1", "1", "1"},
                    {},
                    "Las trayectorias tienen más trabajos que el problema, que tiene 4.",
                    1}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(LectorRutasTest, PreguntaCadaTrayectoriaEnOrdenYSaltaLasVacias) {
    // With counts {1, 2, 0, 1} and 5 jobs, the reader asks once for M1, twice for M2 and once for
    // M2-->M1, skipping M1-->M2 because its count is zero.
    LectorRutas lector({1, 2, 0, 1}, 5, ',');
    std::vector<std::string> hechas;
    for (const char* respuesta : {"4", "2", "5", "1"}) {
        const auto pregunta = lector.siguiente();
        ASSERT_TRUE(pregunta);
        hechas.push_back(TextoPregunta(*pregunta));
        ASSERT_TRUE(lector.responder(respuesta));
    }
    EXPECT_EQ(hechas,
              (std::vector<std::string>{
                  "Trabajo 1 que solo va a la máquina 1", "Trabajo 1 que solo va a la máquina 2",
                  "Trabajo 2 que solo va a la máquina 2", "Trabajo 1 con trayectoria M2-->M1"}));
    const RutasJ2& rutas = lector.rutas();
    // The answers 4, 2, 5, 1 land in the lists in the order the questions were asked.
    EXPECT_EQ(rutas.ListaM1, (std::vector<Entero>{4}));
    EXPECT_EQ(rutas.ListaM2, (std::vector<Entero>{2, 5}));
    EXPECT_TRUE(rutas.ListaM1M2.empty());
    EXPECT_EQ(rutas.ListaM2M1, (std::vector<Entero>{1}));
    // Todo respondido: no queda pregunta ni se acepta otra respuesta.
    EXPECT_FALSE(lector.siguiente());
    EXPECT_FALSE(lector.responder("3"));
}

struct CasoRespuesta {
    const char* nombre;
    std::string respuesta;
    const char* motivo;
};

class RespuestaRechazadaTest : public ::testing::TestWithParam<CasoRespuesta> {};

TEST_P(RespuestaRechazadaTest, DiceQueFallaYVuelveAPreguntarLoMismo) {
    // El trabajo 3 ya va solo a la máquina 1; se pregunta el de la M1-->M2.
    LectorRutas lector({1, 0, 1, 0}, 4, ',');
    ASSERT_TRUE(lector.responder("3"));
    const auto r = lector.responder(GetParam().respuesta);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo, GetParam().motivo);
    // A rejected answer stores nothing and leaves the question unanswered. A valid answer of "4"
    // afterwards is still accepted.
    const auto pendiente = lector.siguiente();
    ASSERT_TRUE(pendiente);
    EXPECT_EQ(TextoPregunta(*pendiente), "Trabajo 1 con trayectoria M1-->M2");
    EXPECT_TRUE(lector.rutas().ListaM1M2.empty());
    ASSERT_TRUE(lector.responder("4"));
    EXPECT_EQ(lector.rutas().ListaM1M2, (std::vector<Entero>{4}));
}

// Numbers outside 1..4 are rejected as they are written: "65539" is not wrapped to job 3, and a
// 100-digit answer is quoted in shortened form ending in an ellipsis. Control bytes are shown
// escaped, and a job already placed in M1 is refused by name.
INSTANTIATE_TEST_SUITE_P(
    Casos, RespuestaRechazadaTest,
    ::testing::Values(
        CasoRespuesta{"Vacia", "",
                      "No se ha escrito el número del trabajo: escriba uno del 1 al 4."},
        CasoRespuesta{"Letras", "dos",
                      "\"dos\" no es un número de trabajo: escriba uno del 1 al 4."},
        CasoRespuesta{"Fraccion", "2,5",
                      "\"2,5\" no es un número de trabajo: escriba uno del 1 al 4."},
        CasoRespuesta{"FraccionDiminuta", "4.0000000000000000001",
                      "\"4.0000000000000000001\" no es un número de trabajo: escriba uno del 1 "
                      "al 4."},
        CasoRespuesta{"BytesDeControl", std::string("\x01\x00", 2),
                      "\"\\x01\\x00\" no es un número de trabajo: escriba uno del 1 al 4."},
        CasoRespuesta{"Cero", "0", "No existe el trabajo 0: los trabajos van del 1 al 4."},
        CasoRespuesta{"MasQueN", "5", "No existe el trabajo 5: los trabajos van del 1 al 4."},
        // 65539 en 16 bits sería el 3, que ya está en otra trayectoria.
        CasoRespuesta{"FueraDe16Bits", "65539",
                      "No existe el trabajo 65539: los trabajos van del 1 al 4."},
        CasoRespuesta{"NumeroLargo", std::string(100, '7'),
                      "No existe el trabajo 7777777777777777777777777777777777777777…: los "
                      "trabajos van del 1 al 4."},
        CasoRespuesta{"YaEnOtraTrayectoria", "3",
                      "El trabajo 3 ya está en la trayectoria M1: escriba otro."}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
