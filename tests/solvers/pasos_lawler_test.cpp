/*
 * Tests the steps recorded by Lawler's rule on one machine with precedence arcs, for each of the
 * four cost functions. The rule builds the sequence from the end. At each step, T is the total
 * time still unscheduled, and among pending jobs with no pending successor it takes the cheapest
 * finisher at T, the lowest number on ties, and places it just before T. The random test redoes
 * every step from the graph and the times and compares eligibles, choice, cost and tramos. Fixed
 * examples pin the text, including the jobs a placement frees.
 */
#include "solvers/pasos_lawler.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "grafos_prueba.h"
#include "pasos_comun.h"

namespace cronavel {
namespace {

// Every random case is solved once per function, so the same graph and times are checked under
// Tmax, Lmax, Cmax and Fmax.
constexpr FuncionCoste kFunciones[] = {FuncionCoste::Tmax, FuncionCoste::Lmax, FuncionCoste::Cmax,
                                       FuncionCoste::Fmax};

TEST(PasosLawlerTest, RepitiendoLasDecisionesSaleElProgramaResuelto) {
    std::mt19937 azar(1);
    for (int caso = 0; caso < 200; ++caso) {
        const int n = 1 + caso % 9;
        std::uniform_int_distribution<int> proceso(0, 6);
        // Due dates run from -3 to 20, so some are negative and some jobs are late under any
        // order.
        std::uniform_int_distribution<int> limite(-3, 20);
        std::vector<TiemposUnaMaquina> t;
        for (int j = 0; j < n; ++j) t.push_back({proceso(azar), limite(azar)});
        const MatrizArcos g = aciclicoAlAzar(n, 0.3, azar);
        // The cost function changes only which eligible job is cheapest, not which jobs are
        // eligible.
        for (const FuncionCoste tipo : kFunciones) {
            SCOPED_TRACE(::testing::Message()
                         << "caso " << caso << ", función " << static_cast<int>(tipo));
            PasosLawler pasos;
            const auto programa = ReglaLawler(t, g, tipo, &pasos);
            ASSERT_TRUE(programa);
            // Every job is placed exactly once, one decision each.
            ASSERT_EQ(pasos.cuantos(), t.size());

            // Cada decisión, comprobada contra el grafo: los elegibles son los
            // pendientes sin sucesores pendientes, y el elegido el de menor
            // coste en T, el de número más bajo entre iguales.
            std::vector<bool> pendiente(t.size() + 1, true);
            // There is no idle time on one machine, so the first T is the sum of all processing
            // times. That sum is also the makespan passed to comprobarVistas.
            long long suma = 0;
            for (const TiemposUnaMaquina& x : t) suma += x.proceso;
            long long T = suma;
            std::vector<Tramo> tramos(t.size());
            for (std::size_t k = 0; k < pasos.cuantos(); ++k) {
                std::vector<int> elegibles;
                // Jobs are numbered 1..n, so pendiente is sized n + 1 and index 0 is unused.
                for (int j = 1; j <= n; ++j) {
                    bool libre = pendiente[static_cast<std::size_t>(j)];
                    // g.arco(j, s) is an arc from j to s. j stays blocked while any of its
                    // successors is pending, because a successor must come later and the sequence
                    // is built from the back.
                    for (int s = 1; s <= n && libre; ++s)
                        libre = !(g.arco(j, s) && pendiente[static_cast<std::size_t>(s)]);
                    if (libre) elegibles.push_back(j);
                }
                ASSERT_EQ(pasos.Elegibles(k), elegibles) << "paso " << k;
                // Scanning in ascending order with strict < keeps the lowest job number among
                // equal costs.
                int mejor = elegibles.front();
                const auto coste = [&](int j) {
                    return Coste(T, t[static_cast<std::size_t>(j - 1)].limite, tipo);
                };
                for (const int j : elegibles)
                    if (coste(j) < coste(mejor)) mejor = j;
                const PasosLawler::Decision& d = pasos.decisiones[k];
                EXPECT_EQ(d.T, T);
                EXPECT_EQ(d.elegido, mejor) << "paso " << k;
                EXPECT_EQ(d.coste, coste(mejor));
                EXPECT_EQ(d.elegibles, elegibles.size());
                const int p = t[static_cast<std::size_t>(d.elegido - 1)].proceso;
                // The chosen job takes the slot ending at T, and T drops by its time for the next
                // step. Example: T = 10 and p = 2 give the tramo 8-10 and then T = 8.
                tramos[static_cast<std::size_t>(d.elegido - 1)] = {T - p, T};
                T -= p;
                pendiente[static_cast<std::size_t>(d.elegido)] = false;
            }
            EXPECT_EQ(tramos, programa->tramos);
            comprobarVistas(pasos, barrasDe({programa->tramos}), suma);
        }
    }
}

TEST(PasosLawlerTest, TextosConEmpateYTrabajosLiberados) {
    // 1 -> 2 y 1 -> 3: el trabajo 1 no es elegible hasta que 2 y 3 están programados.
    MatrizArcos g(4);
    // Job 1 must come before jobs 2 and 3.
    g.fijar(1, 2, true);
    g.fijar(1, 3, true);
    PasosLawler pasos;
    // Total time is 10. Job 2 (cost 1, tie with job 4) takes 8-10, job 4 takes 7-8, job 3 (late by
    // 1) takes 3-7 and job 1 takes 0-3. The largest cost, Tmax, is 1.
    ASSERT_TRUE(ReglaLawler({{3, 5}, {2, 9}, {4, 6}, {1, 9}}, g, FuncionCoste::Tmax, &pasos));
    EXPECT_EQ(TextoDePasos(pasos, ','),
              "1. T = 10: trabajo 2 al puesto 4, coste 1 (3 sin sucesores pendientes).\n"
              "2. T = 8: trabajo 4 al puesto 3, coste 0 (2 sin sucesores pendientes).\n"
              "3. T = 7: trabajo 3 al puesto 2, coste 1 (1 sin sucesores pendientes).\n"
              "4. T = 3: trabajo 1 al puesto 1, coste 0 (1 sin sucesores pendientes).\n");
    EXPECT_EQ(pasos.explicacion(0, ','),
              "El tramo sin programar acaba en T = 10. De los pendientes, no tienen sucesores "
              "pendientes los trabajos 2, 3 y 4. Con la función Tmax, el coste de terminar en 10 "
              "es el retraso (10 menos la fecha límite, o 0 si no llega tarde): el trabajo 2 "
              "(fecha límite 9) cuesta 1, el 3 (fecha límite 6) cuesta 4 y el 4 (fecha límite 9) "
              "cuesta 1. El menor coste es 1, del trabajo 2 (también lo tiene el trabajo 4; a "
              "igual coste la regla elige el de número más bajo): va el último de los "
              "pendientes, en el puesto 4, de 8 a 10.");
    // Only job 3 is eligible at T = 7, since job 1 still waits on it. Placing job 3 frees job 1,
    // and the explanation reports that.
    EXPECT_EQ(pasos.explicacion(2, ','),
              "El tramo sin programar acaba en T = 7. De los pendientes, solo el trabajo 3 no "
              "tiene sucesores pendientes. Con la función Tmax, el coste de terminar en 7 es el "
              "retraso (7 menos la fecha límite, o 0 si no llega tarde): el trabajo 3 (fecha "
              "límite 6) cuesta 1. El menor coste es 1, del trabajo 3: va el último de los "
              "pendientes, en el puesto 2, de 3 a 7. Con él programado, queda sin sucesores "
              "pendientes el trabajo 1.");
    // Index 3 is the last placement, whose explanation ends with the program's largest cost.
    EXPECT_NE(pasos.explicacion(3, ',').find(
                  "Todos los trabajos están programados: el mayor coste del programa, Tmax, es 1."),
              std::string::npos);
}

struct CasoFuncion {
    const char* nombre;
    FuncionCoste tipo;
    const char* explicacion;  // fragmento del primer paso
};

class FuncionLawlerTest : public ::testing::TestWithParam<CasoFuncion> {};

TEST_P(FuncionLawlerTest, ElCosteQueSeComparaDichoParaElAlumno) {
    PasosLawler pasos;
    // Two jobs, no arcs, T = 5: both are always eligible, so only the cost function decides the
    // first choice.
    ASSERT_TRUE(ReglaLawler({{2, 1}, {3, 9}}, MatrizArcos(2), GetParam().tipo, &pasos));
    const std::string texto = pasos.explicacion(0, ',');
    EXPECT_NE(texto.find(GetParam().explicacion), std::string::npos) << texto;
}

// Under Tmax, job 1 costs 5-1 = 4 and job 2 costs 0. Lmax keeps the negative lateness -4. Cmax and
// Fmax give both jobs cost 5, so job 1 wins on its lower number.
INSTANTIATE_TEST_SUITE_P(
    Casos, FuncionLawlerTest,
    ::testing::Values(
        CasoFuncion{"Tmax", FuncionCoste::Tmax,
                    "es el retraso (5 menos la fecha límite, o 0 si no llega tarde): el trabajo "
                    "1 (fecha límite 1) cuesta 4 y el 2 (fecha límite 9) cuesta 0. El menor coste "
                    "es 0, del trabajo 2:"},
        CasoFuncion{"Lmax", FuncionCoste::Lmax,
                    "es la demora (5 menos la fecha límite): el trabajo 1 (fecha límite 1) cuesta "
                    "4 y el 2 (fecha límite 9) cuesta -4. El menor coste es -4, del trabajo 2:"},
        // Todos cuestan lo mismo: gana el número más bajo.
        CasoFuncion{"Cmax", FuncionCoste::Cmax,
                    "es el instante de fin, 5, el mismo para todos. El menor coste es 5, del "
                    "trabajo 1 (también lo tiene el trabajo 2; a igual coste la regla elige el de "
                    "número más bajo)"},
        CasoFuncion{"Fmax", FuncionCoste::Fmax,
                    "es el tiempo de flujo, que sin fechas de llegada es el instante de fin, 5, "
                    "el mismo para todos. El menor coste es 5, del trabajo 1"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
