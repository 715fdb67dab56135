/*
 * Checks two behaviours shared by the step recorders of several solvers. A recorder filled by a
 * successful solve and then passed to a solve the solver rejects must end up with no steps. Asking
 * linea, explicacion or vista for an index past the last step throws std::out_of_range. Each
 * rejection case is a factory lambda that runs both solves, checks that the first succeeds and the
 * second fails, and returns the recorder through the common Pasos base.
 */
#include "solvers/pasos.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "solvers/cadenas.h"
#include "solvers/pasos_cadenas.h"
#include "solvers/pasos_jackson.h"
#include "solvers/pasos_johnson.h"
#include "solvers/pasos_lawler.h"
#include "solvers/pasos_puntos.h"
#include "solvers/puntos_eficientes.h"

namespace cronavel {
namespace {

// Un anotador ya lleno de una resolución anterior y otra que el resolutor
// rechaza con él: no deben quedar pasos que enseñar.
struct CasoRechazo {
    const char* nombre;
    // Returning std::unique_ptr<Pasos> lets recorders of different solvers share the single
    // cuantos() check.
    std::function<std::unique_ptr<Pasos>()> rechazada;
};

class RechazoPasosTest : public ::testing::TestWithParam<CasoRechazo> {};

// A count of zero shows that the steps of the earlier successful solve did not survive the
// rejected one.
TEST_P(RechazoPasosTest, NoQuedanPasos) { EXPECT_EQ(GetParam().rechazada()->cuantos(), 0u); }

INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoPasosTest,
    ::testing::Values(
        CasoRechazo{
            "LawlerConCiclo",
            [] {
                auto pasos = std::make_unique<PasosLawler>();
                // The same graph is reused: with no arcs the first solve succeeds, then arcs 1→2
                // and 2→1 form a cycle for the second.
                MatrizArcos g(2);
                EXPECT_TRUE(ReglaLawler({{1, 1}, {1, 1}}, g, FuncionCoste::Tmax, pasos.get()));
                g.fijar(1, 2, true);
                g.fijar(2, 1, true);
                EXPECT_FALSE(ReglaLawler({{1, 1}, {1, 1}}, g, FuncionCoste::Tmax, pasos.get()));
                return pasos;
            }},
        CasoRechazo{"CadenaVacia",
                    [] {
                        auto pasos = std::make_unique<PasosCadenas>();
                        EXPECT_TRUE(ResolverCadenas({1, 2}, {{1}, {2}}, pasos.get()));
                        // The second call has an empty chain, which ResolverCadenas rejects.
                        EXPECT_FALSE(ResolverCadenas({1, 2}, {{1, 2}, {}}, pasos.get()));
                        return pasos;
                    }},
        CasoRechazo{"PuntosConTiempoNegativo",
                    [] {
                        auto pasos = std::make_unique<PasosPuntos>();
                        EXPECT_TRUE(CalcularPuntosEficientes({{1, 1}}, {}, pasos.get()));
                        // A negative processing time is rejected, as puntos_eficientes_test also
                        // checks for its message.
                        EXPECT_FALSE(CalcularPuntosEficientes({{-1, 1}}, {}, pasos.get()));
                        return pasos;
                    }},
        // El final de la máquina 2 se sabe después de construir la secuencia.
        CasoRechazo{"JohnsonQueNoCabe",
                    [] {
                        auto pasos = std::make_unique<PasosJohnson>();
                        EXPECT_TRUE(ReglaJohnson({{1, 1}}, pasos.get()));
                        // The machine-2 times add up to 32767, and machine 2 cannot start before
                        // the first job leaves machine 1 at time 1, so the finish passes 32767.
                        EXPECT_FALSE(ReglaJohnson({{1, 20000}, {1, 12767}}, pasos.get()));
                        return pasos;
                    }},
        CasoRechazo{"JacksonQueNoCabe",
                    [] {
                        auto pasos = std::make_unique<PasosJackson>();
                        EXPECT_TRUE(ReglaJackson({{1, 1}}, {{}, {}, {1}, {}}, pasos.get()));
                        // The machine-1 times alone add up to 20000 + 12768 = 32768, one more than
                        // 32767.
                        EXPECT_FALSE(ReglaJackson({{20000, 1}, {12768, 1}}, {{1, 2}, {}, {}, {}},
                                                  pasos.get()));
                        return pasos;
                    }}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(PasosTest, UnPasoQueNoExisteNoSeLee) {
    PasosJohnson pasos;
    // Two jobs give two steps, so the valid indices are 0 and 1, and 2 is the first invalid one.
    ASSERT_TRUE(ReglaJohnson({{1, 2}, {2, 1}}, &pasos));
    ASSERT_EQ(pasos.cuantos(), 2u);
    EXPECT_THROW(pasos.linea(2, ','), std::out_of_range);
    EXPECT_THROW(pasos.explicacion(2, ','), std::out_of_range);
    EXPECT_THROW(pasos.vista(2), std::out_of_range);
    // A recorder that never took part in a solve has no step 0 either.
    const PasosLawler vacio;
    EXPECT_THROW(vacio.vista(0), std::out_of_range);
}

}  // namespace
}  // namespace cronavel
