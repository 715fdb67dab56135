#include "core/fin_programa.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace cronavel {
namespace {

TEST(FinDelProgramaTest, ElMayorFinDeLasFilasDelProblemaEnTodasLasTablas) {
    Problema p;
    p.Trabajos.recrear(3);
    p.Trabajos[1].fin = 7;  // en cualquier orden, no solo en el de fin
    p.Trabajos[2].fin = 4;
    p.Trabajos2.recrear(4);
    p.Trabajos2[3].fin = 9;
    p.Trabajos2[4].fin = 50;  // fuera del problema: no cuenta
    EXPECT_EQ(FinDelPrograma(p, {&p.Trabajos}), 7);
    EXPECT_EQ(FinDelPrograma(p, {&p.Trabajos, &p.Trabajos2}), 9);
    p.Trabajos3.recrear(2);
    EXPECT_THROW(FinDelPrograma(p, {&p.Trabajos3}), std::out_of_range);
    EXPECT_EQ(FinDelPrograma(Problema{}, {&p.Trabajos}), 0);
}

TEST(FlujoMedioTest, LaMediaDeLosFinesDeLasFilasDelProblema) {
    Problema p;
    p.Trabajos.recrear(3);
    p.Trabajos[1].fin = 7;
    p.Trabajos[2].fin = 4;
    p.Trabajos[3].fin = 10;
    TablaTrabajos larga(5);
    larga[1].fin = 1;
    larga[5].fin = 99;  // fuera del problema: no cuenta
    EXPECT_DOUBLE_EQ(FlujoMedio(p, p.Trabajos), 7);
    EXPECT_DOUBLE_EQ(FlujoMedio(p, larga), 1.0 / 3);
    EXPECT_EQ(FlujoMedio(Problema{}, p.Trabajos), 0);
}

}  // namespace
}  // namespace cronavel
