#include "ui/base/filas_desplazables.h"

#include <gtest/gtest.h>

namespace cronavel {
namespace {

struct CasoEncaje {
    const char* nombre;
    MedidasFilas medidas;
    Encaje esperado;
};

class EncajarTest : public ::testing::TestWithParam<CasoEncaje> {};

TEST_P(EncajarTest, DesplazaSoloLoQueNoCabe) {
    EXPECT_EQ(encajar(GetParam().medidas), GetParam().esperado);
}

// Medidas: cliente, marco, disponible, arriba y abajo de la banda, visible mínimo.
INSTANTIATE_TEST_SUITE_P(
    Casos, EncajarTest,
    ::testing::Values(
        CasoEncaje{"Cabe", {300, 30, 600, 60, 240, 40}, {false, 300, 0, 0}},
        CasoEncaje{"CabeJusto", {570, 30, 600, 60, 470, 40}, {false, 570, 0, 0}},
        // Un píxel de más: la banda pierde un píxel y el pie sube uno.
        CasoEncaje{"UnPixelDeMas", {571, 30, 600, 60, 470, 40}, {true, 570, 409, 1}},
        // El pie (100 px bajo la banda) queda a la misma distancia del borde.
        CasoEncaje{"MuyAlta", {2000, 30, 600, 80, 1900, 40}, {true, 570, 390, 1430}},
        // Con una pantalla absurda se ve al menos el mínimo de la banda.
        CasoEncaje{"PantallaDiminuta", {2000, 30, 100, 80, 1900, 40}, {true, 220, 40, 1780}}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
