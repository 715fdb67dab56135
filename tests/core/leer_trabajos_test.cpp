/*
 * Checks that LeerTrabajosEscritos turns each written pair of boxes (process time, deadline) into
 * a row of the job table numbered by its position. It also checks that a rejection names the first
 * bad box in writing order, giving the reason text, the field as a Dato and the job number.
 */
#include "core/leer_trabajos.h"

#include <gtest/gtest.h>

#include "impresion.h"

namespace cronavel {
namespace {

TEST(LeerTrabajosEscritosTest, CadaTrabajoConSuNumeroYSusDosValores) {
    // Redondeo al par, con el separador del sistema o con punto, y los
    // extremos de 16 bits.
    const auto r = LeerTrabajosEscritos({{"3", "-32768"}, {"2,5", " 7.5 "}, {"32767", "0"}}, ',');
    // ASSERT rather than EXPECT, so that `*r` below is never read from a rejection; the reason is
    // printed if it fails.
    ASSERT_TRUE(r) << r.rechazo().motivo;
    // The table is indexed from 1, so rows 1 to 3 hold the three jobs; each row is {number,
    // process, deadline, then four fields left at zero}.
    TablaTrabajos esperada(3);
    esperada[1] = {1, 3, -32768, 0, 0, 0, 0};
    // "2,5" is a tie and goes to the even 2, while " 7.5 " has blanks and a point and still rounds
    // to 8.
    esperada[2] = {2, 2, 8, 0, 0, 0, 0};
    esperada[3] = {3, 32767, 0, 0, 0, 0, 0};
    EXPECT_EQ(*r, esperada);
}

// One rejection case: the test name, the written boxes, and the reason, field and job the reader
// must report.
struct CasoRechazo {
    const char* nombre;
    std::vector<TrabajoEscrito> escritos;
    const char* motivo;
    Dato caja;
    int trabajo;
};

class LeerTrabajosRechazoTest : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(LeerTrabajosRechazoTest, LaPrimeraCajaQueNoValeEnOrdenDeEscritura) {
    const CasoRechazo& c = GetParam();
    const auto r = LeerTrabajosEscritos(c.escritos, ',');
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo, c.motivo);
    EXPECT_EQ(r.rechazo().dato, c.caja);
    EXPECT_EQ(r.rechazo().numero, c.trabajo);
}

// FaltaProceso1 and FaltaLimiteAntesQueProcesoSiguiente show that each job's process box is
// checked before its deadline box, and job 2's empty deadline before job 3's letters.
// LimiteRedondeaFuera rounds just past -32768.5, to -32769, and is refused rather than clamped.
// The lambda names each instance after `nombre`.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerTrabajosRechazoTest,
    ::testing::Values(
        CasoRechazo{"FaltaProceso1",
                    {{"", "x"}, {"", ""}},
                    "Falta el tiempo de proceso para el trabajo 1",
                    Dato::Proceso,
                    1},
        CasoRechazo{"FaltaLimiteAntesQueProcesoSiguiente",
                    {{"1", "1"}, {"1", ""}, {"x", "1"}},
                    "Falta la fecha límite para el trabajo 2",
                    Dato::Limite,
                    2},
        CasoRechazo{"ProcesoLetras",
                    {{"1", "1"}, {"diez", "1"}},
                    "El tiempo de proceso del trabajo 2 debe ser un número entre -32768 y 32767.",
                    Dato::Proceso,
                    2},
        CasoRechazo{"ProcesoBlancos",
                    {{" ", "1"}},
                    "El tiempo de proceso del trabajo 1 debe ser un número entre -32768 y 32767.",
                    Dato::Proceso,
                    1},
        // 65536 + 5 en 16 bits sería 5.
        CasoRechazo{"LimiteFueraDe16Bits",
                    {{"1", "65541"}},
                    "La fecha límite del trabajo 1 debe ser un número entre -32768 y 32767.",
                    Dato::Limite,
                    1},
        CasoRechazo{"LimiteRedondeaFuera",
                    {{"1", "1"}, {"1", "1"}, {"1", "-32768,5000001"}},
                    "La fecha límite del trabajo 3 debe ser un número entre -32768 y 32767.",
                    Dato::Limite,
                    3}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
