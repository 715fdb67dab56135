/*
 * Checks that ColoresTrabajos draws each new job's colour once, after reseeding the Generador from
 * the clock reader it is given. Asking again for a job that already has a colour returns the
 * stored colour and touches neither the clock nor the generator.
 */
#include "core/colores_trabajos.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace cronavel {
namespace {

TEST(ColoresTrabajosTest, CadaTrabajoConservaElColorQueSeLeEligio) {
    ColoresTrabajos colores;
    Generador generador;
    std::uint64_t reloj = 100;
    int lecturas = 0;
    // Each read returns a new value, so each reseed starts from a different seed, and the count
    // shows how many reseeds happened.
    const auto leer = [&] {
        ++lecturas;
        return reloj++;
    };
    std::set<std::tuple<int, int, int>> distintos;
    for (int j = 1; j <= 200; ++j) {
        const ColorRgb c = colores.color(j, generador, leer);
        for (const int canal : {c.rojo, c.verde, c.azul}) {
            EXPECT_GE(canal, 150);
            EXPECT_LE(canal, 200);
        }
        distintos.insert({c.rojo, c.verde, c.azul});
    }
    EXPECT_EQ(lecturas, 200) << "una resiembra por trabajo nuevo";
    // More than 190 distinct colours among 200 jobs shows the colours are spread out within the
    // 150–200 band rather than repeated.
    EXPECT_GT(distintos.size(), 190u);

    // Pedirlo otra vez, con el generador en otro estado, da el mismo color y
    // no lo toca.
    const ColorRgb primero = colores.color(1, generador, leer);
    generador.sembrar(5);
    // The copy is advanced next to the real generator; equal outputs prove the repeated call left
    // the generator's state alone.
    Generador antes = generador;
    EXPECT_EQ(colores.color(1, generador, leer), primero);
    EXPECT_EQ(lecturas, 200);
    EXPECT_EQ(generador.siguiente(), antes.siguiente());
}

}  // namespace
}  // namespace cronavel
