/*
 * Tests the recorded steps of the two-machine Jackson rule by replaying them and checking that
 * they rebuild the schedule ReglaJackson returns. Random cases spread jobs over the four routes or
 * leave some on none. Each case checks three things. First, each route block's decisions, turned
 * into a sequence with SecuenciaDePasos, run back to back from 0 on the block's first machine.
 * Second, each machine's assembly records places single-machine jobs, then second operations as
 * they leave the other machine. Third, comprobarVistas checks the diagram views against one bar
 * per visited operation. Two fixed examples pin the exact text, including how a tie inside a block
 * is broken.
 */
#include "solvers/pasos_jackson.h"

#include <gtest/gtest.h>

#include <random>

#include "pasos_comun.h"

namespace cronavel {
namespace {

TEST(PasosJacksonTest, RepitiendoLasDecisionesSaleElProgramaResuelto) {
    std::mt19937 azar(8);
    for (int caso = 0; caso < 400; ++caso) {
        // n cycles through 1..10, so every job count in that range is tried 40 times.
        const int n = 1 + caso % 10;
        std::uniform_int_distribution<int> tiempo(0, 6);
        std::vector<TiemposF2> t;
        for (int k = 0; k < n; ++k) t.push_back({tiempo(azar), tiempo(azar)});
        // Cada trabajo, en un orden al azar, a una trayectoria o a ninguna.
        std::vector<Entero> orden(static_cast<std::size_t>(n));
        for (int j = 1; j <= n; ++j)
            orden[static_cast<std::size_t>(j - 1)] = static_cast<Entero>(j);
        // Shuffling before assigning routes means a route list is not always in ascending job
        // order, which exercises block decisions over arbitrary list orders.
        std::shuffle(orden.begin(), orden.end(), azar);
        RutasJ2 rutas;
        std::uniform_int_distribution<int> ruta(0, 4);
        for (const Entero j : orden) {
            std::vector<Entero>* listas[] = {&rutas.ListaM1, &rutas.ListaM2, &rutas.ListaM1M2,
                                             &rutas.ListaM2M1, nullptr};
            // Index 4 hits the nullptr slot, so about one job in five joins no route and must
            // produce no bar at all.
            if (std::vector<Entero>* lista = listas[ruta(azar)]) lista->push_back(j);
        }
        SCOPED_TRACE(::testing::Message() << "caso " << caso);

        PasosJackson pasos;
        const auto programa = ReglaJackson(t, rutas, &pasos);
        // The program is a result type: on failure rechazo().motivo carries the reason, which is
        // printed here.
        ASSERT_TRUE(programa) << programa.rechazo().motivo;
        // Passing a step recorder must not change the solution: the machines must match a call
        // made without one.
        EXPECT_EQ(programa->maquinas, ReglaJackson(t, rutas)->maquinas);
        const auto& m1 = programa->maquinas[0];
        const auto& m2 = programa->maquinas[1];

        // Los bloques: cada uno sin huecos desde 0 en su primera máquina, en
        // el orden de sus decisiones.
        const auto bloque = [&](const std::vector<PasoJohnson>& decisiones,
                                const std::vector<Entero>& lista, const std::vector<Tramo>& tramos,
                                int TiemposF2::*primera) {
            // A block records one decision per job in its route, so an empty route must give an
            // empty decision list.
            ASSERT_EQ(decisiones.size(), lista.size());
            std::vector<int> numeros(lista.begin(), lista.end());
            long long reloj = 0;
            // SecuenciaDePasos maps each decision's position back to the job number stored in the
            // route list, giving the block's processing order.
            for (const int j : SecuenciaDePasos(decisiones, numeros)) {
                // The block runs without gaps, so each job starts where the previous one ended.
                // Example: block jobs with first-machine times 3 then 2 expect tramos {0,3} and
                // {3,5}.
                const long long fin = reloj + t[static_cast<std::size_t>(j - 1)].*primera;
                EXPECT_EQ(tramos[static_cast<std::size_t>(j - 1)], (Tramo{reloj, fin}));
                reloj = fin;
            }
        };
        // The M1-->M2 block is checked on machine 1 with maquina1 times, and the M2-->M1 block on
        // machine 2 with maquina2 times.
        bloque(pasos.bloqueM1M2, rutas.ListaM1M2, m1, &TiemposF2::maquina1);
        bloque(pasos.bloqueM2M1, rutas.ListaM2M1, m2, &TiemposF2::maquina2);

        // El ensamblaje: los de una sola operación en el orden dado y después
        // las segundas por su salida de la otra máquina; cada operación en
        // cuanto la máquina está libre y el trabajo ha salido de la otra.
        const auto ensamblaje =
            [&](const std::vector<PasosJackson::Colocacion>& colocaciones,
                const std::vector<Entero>& solo, const std::vector<Entero>& segundas,
                const std::vector<Tramo>& propia, const std::vector<Tramo>& otra, long long libre) {
                // Each machine places its own single-machine jobs plus the second operation of
                // every job routed through the other machine first, and nothing else.
                ASSERT_EQ(colocaciones.size(), solo.size() + segundas.size());
                // Release times are never negative, so starting at -1 lets the first second
                // operation pass the ordering check.
                long long salida = -1;
                for (std::size_t i = 0; i < colocaciones.size(); ++i) {
                    const PasosJackson::Colocacion& c = colocaciones[i];
                    // Inside this lambda, t is the job's tramo on the machine being assembled, not
                    // the vector of times.
                    const Tramo& t = propia[static_cast<std::size_t>(c.trabajo - 1)];
                    // The first solo.size() placements are single-operation jobs and the rest are
                    // second operations, so the two groups never interleave.
                    EXPECT_EQ(c.segunda, i >= solo.size());
                    if (c.segunda) {
                        // A second operation becomes ready when the job ends on the other machine,
                        // and these must come in non-decreasing order of that time.
                        EXPECT_EQ(c.listo, otra[static_cast<std::size_t>(c.trabajo - 1)].fin);
                        EXPECT_GE(c.listo, salida);
                        salida = c.listo;
                    } else {
                        EXPECT_EQ(c.trabajo, solo[i]);
                    }
                    // libre starts at the end of this machine's block and then tracks the previous
                    // placement's end, so each operation records when the machine became free.
                    EXPECT_EQ(c.libre, libre);
                    // A second operation waits for both the machine and the job. Example: the
                    // machine is free at 2 and the job leaves the other machine at 10, so it
                    // starts at 10.
                    EXPECT_EQ(c.inicio, c.segunda ? std::max(c.libre, c.listo) : c.libre);
                    EXPECT_EQ((Tramo{c.inicio, c.fin}), t);
                    libre = c.fin;
                }
                // The order of second operations is fixed by release time, so only their set is
                // compared with the route list, after sorting both sides.
                std::vector<int> nombrados;
                for (const auto& c : colocaciones)
                    if (c.segunda) nombrados.push_back(c.trabajo);
                std::sort(nombrados.begin(), nombrados.end());
                std::vector<int> esperados(segundas.begin(), segundas.end());
                std::sort(esperados.begin(), esperados.end());
                EXPECT_EQ(nombrados, esperados);
            };
        const auto finBloque = [](const std::vector<Entero>& lista,
                                  const std::vector<Tramo>& tramos) {
            // With an empty block the fold stays at 0, so assembly on that machine starts at time
            // 0.
            long long fin = 0;
            for (const Entero j : lista)
                fin = std::max(fin, tramos[static_cast<std::size_t>(j - 1)].fin);
            return fin;
        };
        // Machine 1 takes the ListaM1 jobs after its block, then the second operations of M2-->M1
        // jobs, released by their ends on machine 2.
        ensamblaje(pasos.ensamblaje1, rutas.ListaM1, rutas.ListaM2M1, m1, m2,
                   finBloque(rutas.ListaM1M2, m1));
        // Mirror of the call above: machine 2 takes ListaM2 jobs, then the second operations of
        // M1-->M2 jobs, released by their ends on machine 1.
        ensamblaje(pasos.ensamblaje2, rutas.ListaM2, rutas.ListaM1M2, m2, m1,
                   finBloque(rutas.ListaM2M1, m2));

        // El diagrama acaba con una barra por operación; nada para una
        // máquina que el trabajo no visita.
        std::vector<bool> visita[2] = {std::vector<bool>(t.size()), std::vector<bool>(t.size())};
        for (const Entero j : rutas.ListaM1) visita[0][static_cast<std::size_t>(j - 1)] = true;
        for (const Entero j : rutas.ListaM2) visita[1][static_cast<std::size_t>(j - 1)] = true;
        for (const auto* lista : {&rutas.ListaM1M2, &rutas.ListaM2M1})
            for (const Entero j : *lista)
                visita[0][static_cast<std::size_t>(j - 1)] =
                    visita[1][static_cast<std::size_t>(j - 1)] = true;
        // The predicate drops the bar of any job on a machine it does not visit, so unrouted jobs
        // and single-machine jobs add no empty bars.
        comprobarVistas(pasos,
                        barrasDe(programa->maquinas,
                                 [&](std::size_t m, std::size_t k) { return !visita[m][k]; }),
                        programa->cmax);
    }
}

TEST(PasosJacksonTest, EjemploDeCuatroTrabajosTextoCompleto) {
    PasosJackson pasos;
    // One job per route: job 1 (1,0) only M1, job 2 (0,1) only M2, job 3 (10,10) M1-->M2, job 4
    // (1,1) M2-->M1. Machine 1 runs 3 0-10, 1 10-11, 4 11-12. Machine 2 runs 4 0-1, 2 1-2, 3
    // 10-20, so Cmax = 20.
    ASSERT_TRUE(ReglaJackson({{1, 0}, {0, 1}, {10, 10}, {1, 1}}, {{1}, {2}, {3}, {4}}, &pasos));
    EXPECT_EQ(TextoDePasos(pasos, ','),
              "1. Trayectorias: M1: 1; M2: 2; M1-->M2: 3; M2-->M1: 4.\n"
              "2. M1-->M2. Menor en M1: 10 (trabajo 3); menor en M2: 10 (trabajo 3). 10 ≤ 10: "
              "trabajo 3 al puesto 1, por delante.\n"
              "3. M2-->M1. Menor en M2: 1 (trabajo 4); menor en M1: 1 (trabajo 4). 1 ≤ 1: "
              "trabajo 4 al puesto 1, por delante.\n"
              "4. Máquina 1: bloque M1-->M2 (3); solo M1 (1); M2-->M1 según salen de M2 (4).\n"
              "5. Máquina 1: trabajo 1 (solo M1) de 10 a 11.\n"
              "6. Máquina 1: trabajo 4 (sale de M2 en 1) de 11 a 12.\n"
              "7. Máquina 2: bloque M2-->M1 (4); solo M2 (2); M1-->M2 según salen de M1 (3).\n"
              "8. Máquina 2: trabajo 2 (solo M2) de 1 a 2.\n"
              "9. Máquina 2: trabajo 3 (sale de M1 en 10) de 10 a 20.\n");
    // Step indices are 0-based, so 8 is the ninth line, the placement of job 3 on machine 2. The
    // later vista(2) is the third line: only the two block heads exist, and the flag marks job 4,
    // the one just placed.
    EXPECT_EQ(pasos.explicacion(8, ','),
              "La máquina 2 queda libre en 2 y el trabajo 3 sale de la máquina 1 en 10: empieza "
              "en el mayor de los dos, 10, y con tiempo 10 termina en 20. La máquina 2 espera sin "
              "trabajo de 2 a 10. Las dos máquinas están completas: la 1 termina en 12 y la 2 en "
              "20. Cmax = 20.");
    // Tras el primer paso del bloque M2-->M1, solo las primeras operaciones
    // de los dos bloques.
    EXPECT_EQ(pasos.vista(2).maquinas,
              (std::vector<std::vector<BarraPaso>>{{{3, 0, 10, false}}, {{4, 0, 1, true}}}));
}

TEST(PasosJacksonTest, EnUnBloqueElEmpateLoGanaElPrimeroDeLaTrayectoria) {
    PasosJackson pasos;
    // Jobs 1 and 3 both have times (2,5) and the M1-->M2 route lists job 3 first. The tie goes to
    // job 3 even though job 1 has the lower number.
    ASSERT_TRUE(ReglaJackson({{2, 5}, {0, 1}, {2, 5}}, {{}, {}, {3, 1}, {}}, &pasos));
    EXPECT_EQ(pasos.linea(1, ','),
              "2. M1-->M2. Menor en M1: 2 (trabajo 3); menor en M2: 5 (trabajo 3). 2 ≤ 5: "
              "trabajo 3 al puesto 1, por delante.");
    // The explanation must name the other job with the same value and state the route-order tie
    // rule.
    const std::string texto = pasos.explicacion(1, ',');
    EXPECT_NE(texto.find("es 2, del trabajo 3 (también lo tiene el trabajo 1; entre iguales la "
                         "regla toma el que figura antes en la trayectoria)"),
              std::string::npos)
        << texto;
}

}  // namespace
}  // namespace cronavel
