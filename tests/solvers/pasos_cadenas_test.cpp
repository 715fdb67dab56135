/*
 * Checks the step record that `ResolverCadenas` fills when it schedules job chains on one machine.
 * A solve with c chains records 2c+1 steps: one per chain with its total, length and quotient, one
 * step for the order, and one step per chain placed. The random test replays the decisions and
 * checks that they rebuild the returned schedule and the diagram views. The fixed test pins the
 * texts and the tie-break by chain number.
 */
#include "solvers/pasos_cadenas.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "pasos_comun.h"
#include "solvers/cadenas.h"

namespace cronavel {
namespace {

TEST(PasosCadenasTest, RepitiendoLasDecisionesSaleElProgramaResuelto) {
    // Fixed seed; n cycles through 1..9 and processing times include 0, so a chain's quotient can
    // be 0.
    std::mt19937 azar(2);
    for (int caso = 0; caso < 300; ++caso) {
        const int n = 1 + caso % 9;
        std::uniform_int_distribution<int> tiempo(0, 6);
        std::vector<int> proceso;
        for (int k = 0; k < n; ++k) proceso.push_back(tiempo(azar));
        // Los trabajos en un orden al azar, cortados en cadenas de 1 a 3.
        std::vector<int> orden(static_cast<std::size_t>(n));
        std::iota(orden.begin(), orden.end(), 1);
        // The shuffled jobs are cut into consecutive chains of 1 to 3 jobs. The last chain is
        // clipped to the jobs that remain.
        std::shuffle(orden.begin(), orden.end(), azar);
        CadenasEscritas cadenas;
        for (std::size_t i = 0; i < orden.size();) {
            const std::size_t largo = std::min<std::size_t>(
                orden.size() - i, std::uniform_int_distribution<std::size_t>(1, 3)(azar));
            cadenas.emplace_back(orden.begin() + static_cast<std::ptrdiff_t>(i),
                                 orden.begin() + static_cast<std::ptrdiff_t>(i + largo));
            i += largo;
        }
        SCOPED_TRACE(::testing::Message() << "caso " << caso);

        PasosCadenas pasos;
        const auto programa = ResolverCadenas(proceso, cadenas, &pasos);
        ASSERT_TRUE(programa);
        const std::size_t c = cadenas.size();
        // Steps 0..c-1 describe the chains, step c is the order, and steps c+1..2c place one chain
        // each.
        ASSERT_EQ(pasos.cuantos(), 2 * c + 1);
        for (std::size_t j = 0; j < c; ++j) {
            int total = 0;
            for (const int k : cadenas[j]) total += proceso[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(pasos.porNumero[j],
                      (Cadena{static_cast<Entero>(total), static_cast<Entero>(cadenas[j].size()),
                              static_cast<Entero>(j + 1)}));
            // The quotient is recomputed in float and compared exactly, so it must match the
            // solver's float division, not a double.
            EXPECT_EQ(pasos.cocientes[j],
                      static_cast<float>(total) / static_cast<float>(cadenas[j].size()));
        }
        // El orden: cocientes crecientes y, entre iguales, por número.
        ASSERT_EQ(pasos.orden.size(), c);
        // Each adjacent pair in the order must have a strictly smaller quotient, or an equal
        // quotient and a lower chain number.
        for (std::size_t i = 1; i < c; ++i) {
            const float antes =
                pasos.cocientes[static_cast<std::size_t>(pasos.orden[i - 1].numero - 1)];
            const float ahora =
                pasos.cocientes[static_cast<std::size_t>(pasos.orden[i].numero - 1)];
            EXPECT_TRUE(antes < ahora ||
                        (antes == ahora && pasos.orden[i - 1].numero < pasos.orden[i].numero));
        }
        // Cada cadena entera, en ese orden, sus trabajos como se escribieron.
        std::vector<Tramo> tramos(proceso.size());
        long long reloj = 0;
        for (std::size_t i = 0; i < c; ++i) {
            std::vector<int> destacados;
            const VistaPaso vista = pasos.vista(c + 1 + i);
            for (const BarraPaso& b : vista.maquinas.at(0))
                if (b.destacada) destacados.push_back(b.trabajo);
            std::vector<int> deLaCadena =
                cadenas[static_cast<std::size_t>(pasos.orden[i].numero - 1)];
            for (const int k : deLaCadena) {
                tramos[static_cast<std::size_t>(k - 1)] = {
                    reloj, reloj + proceso[static_cast<std::size_t>(k - 1)]};
                reloj += proceso[static_cast<std::size_t>(k - 1)];
            }
            // Both lists are sorted because only the set of highlighted jobs has to match the
            // chain.
            std::sort(destacados.begin(), destacados.end());
            std::sort(deLaCadena.begin(), deLaCadena.end());
            EXPECT_EQ(destacados, deLaCadena) << "cadena colocada " << i;
        }
        EXPECT_EQ(tramos, programa->tramos);
        // The horizon of every view is the total processing time.
        comprobarVistas(pasos, barrasDe({programa->tramos}), reloj);
    }
}

TEST(PasosCadenasTest, TextosConCocientesIguales) {
    PasosCadenas pasos;
    // Worked numbers: chain 1 (jobs 3, 1, 2 with times 3, 5, 4) totals 12 over 3 jobs, a quotient
    // of 4. Chain 2 gives 5 / 2 = 2.5, chain 3 gives 6, and chain 4 gives 4, tying with chain 1.
    // The tie is broken by number, so the order is 2, 1, 4, 3, and the separator ',' prints 2.5 as
    // "2,5".
    ASSERT_TRUE(ResolverCadenas({5, 4, 3, 2, 3, 6, 4}, {{3, 1, 2}, {4, 5}, {6}, {7}}, &pasos));
    EXPECT_EQ(TextoDePasos(pasos, ','),
              "1. Cadena 1: total 12, 3 trabajos, cociente 4.\n"
              "2. Cadena 2: total 5, 2 trabajos, cociente 2,5.\n"
              "3. Cadena 3: total 6, 1 trabajo, cociente 6.\n"
              "4. Cadena 4: total 4, 1 trabajo, cociente 4.\n"
              "5. Orden por cociente: cadenas 2, 1, 4 y 3.\n"
              "6. Cadena 2: trabajos 4 y 5, de 0 a 5.\n"
              "7. Cadena 1: trabajos 3, 1 y 2, de 5 a 17.\n"
              "8. Cadena 4: trabajo 7, de 17 a 21.\n"
              "9. Cadena 3: trabajo 6, de 21 a 27.\n");
    EXPECT_EQ(pasos.explicacion(0, ','),
              "Cada cadena se procesa entera, sus trabajos en el orden escrito, y las cadenas van "
              "de menor a mayor tiempo medio por trabajo (su cociente). La cadena 1 tiene los "
              "trabajos 3, 1 y 2, que tardan 3, 5 y 4: en total 12 en 3 trabajos, un cociente de "
              "12 / 3 = 4 por trabajo.");
    EXPECT_EQ(pasos.explicacion(4, ','),
              "De menor a mayor cociente: la cadena 2 (2,5), la 1 (4), la 4 (4) y la 3 (6). Las "
              "cadenas 1 y 4 tienen el mismo cociente, 4: van por número, de menor a mayor.");
    EXPECT_EQ(pasos.explicacion(8, ','),
              "La cadena 3, de cociente 6, es la siguiente: sus trabajos se procesan seguidos, en "
              "el orden escrito: el trabajo 6 de 21 a 27. Todas las cadenas están programadas: la "
              "máquina termina en 27. Orden de los trabajos: 4, 5, 3, 1, 2, 7 y 6.");
    // Los pasos de los cocientes y del orden no colocan nada.
    EXPECT_EQ(pasos.vista(4).maquinas, std::vector<std::vector<BarraPaso>>(1));
}

}  // namespace
}  // namespace cronavel
