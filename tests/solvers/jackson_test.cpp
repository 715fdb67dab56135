/*
 * Checks the two-machine Jackson rule in two ways: through ResolverJackson on a loaded Problema,
 * and through ReglaJackson on plain times and routes. MaquinasVisitadas and the hand traces below
 * show the order of the four route lists inside the braces: jobs that visit only machine 1, only
 * machine 2, machine 1 then 2, and machine 2 then 1. Fixed examples pin the order each machine
 * takes and the tables left after a solve. On random instances, a brute-force search over every
 * pair of machine orders, run through a simulation that detects deadlock, confirms the makespan.
 * Rejected input must leave the tables and the stored routes as they were.
 */
#include "solvers/jackson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>

#include "core/fichero_datos.h"
#include "problema_f2.h"

namespace cronavel {
namespace {

using Fila = std::array<int, 3>;  // número, inicio, fin
// Reads rows 1..NumTrabajos in table order, which after a solve is by finish time rather than by
// job number.
std::vector<Fila> filas(const Problema& p, const TablaTrabajos& tabla) {
    std::vector<Fila> r;
    for (int i = 1; i <= p.NumTrabajos(); ++i)
        r.push_back({tabla[i].numero, tabla[i].inicio, tabla[i].fin});
    return r;
}

// Trace: machine 1 runs the 1-then-2 block (job 3, 0-10), then the machine-1-only job 1 (10-11),
// then job 4 from the 2-then-1 block (11-12). Machine 2 runs job 4 (0-1), then the machine-2-only
// job 2 (1-2), then job 3 once machine 1 releases it (10-20). The makespan is 20.
TEST(ReglaJacksonTest, EjemploConUnTrabajoPorTrayectoria) {
    Problema p = cargarF2({{1, 0}, {0, 1}, {10, 10}, {1, 1}});
    const auto cmax = ResolverJackson(p, {{1}, {2}, {3}, {4}});
    ASSERT_TRUE(cmax) << cmax.rechazo().motivo;
    EXPECT_EQ(*cmax, 20);
    // El trabajo 2 no pasa por la máquina 1: fin 0, delante.
    EXPECT_EQ(filas(p, p.Trabajos),
              (std::vector<Fila>{{2, 0, 0}, {3, 0, 10}, {1, 10, 11}, {4, 11, 12}}));
    // El trabajo 1 no pasa por la máquina 2: su fila está a cero, delante.
    EXPECT_EQ(filas(p, p.Trabajos2),
              (std::vector<Fila>{{0, 0, 0}, {4, 0, 1}, {2, 1, 2}, {3, 10, 20}}));
    // A job that never visits machine 2 leaves an all-zero row in Trabajos2, job number included.
    // Job 2, which is absent from machine 1, keeps its number in Trabajos and only has start and
    // end 0.
    EXPECT_EQ(p.Trabajos2[1], Trabajo{});
    // A row holds the job number, the job's time on that machine, then start and end: job 3 spends
    // 10 on machine 2, from 10 to 20.
    EXPECT_EQ(p.Trabajos2[4], (Trabajo{3, 10, 0, 10, 20, 0, 0}));
    EXPECT_EQ(p.Trabajos[3], (Trabajo{1, 1, 0, 10, 11, 0, 0}));
    // Las guarda para practicar con ellas.
    EXPECT_EQ(p.Rutas, (RutasJ2{{1}, {2}, {3}, {4}}));
}

// One {machine 1, machine 2} flag pair per job 1..n. Jobs in either two-machine list mark both
// machines, and numbers outside 1..n (here 9 and 0) are skipped without adding entries. With n = 0
// the result is empty.
TEST(MaquinasVisitadasTest, CadaTrayectoriaMarcaSusMaquinas) {
    // Los trabajos 1 a 4, uno por trayectoria; el 5 en ninguna; el 9 y el 0
    // no existen.
    const RutasJ2 rutas{{1, 9}, {2}, {3, 0}, {4}};
    using V = std::array<bool, 2>;
    EXPECT_EQ(
        MaquinasVisitadas(rutas, 5),
        (std::vector<V>{{true, false}, {false, true}, {true, true}, {true, true}, {false, false}}));
    EXPECT_TRUE(MaquinasVisitadas(rutas, 0).empty());
}

// Job 3 then job 1 run on machine 1 at 0-3 and 3-5, and on machine 2 at 3-4 and 5-8. Job 2 is in
// no list, so it gets start and end 0, sorts to the front of Trabajos and leaves an empty first
// row in Trabajos2. Solving again from the sorted tables must give exactly the same rows.
TEST(ReglaJacksonTest, UnTrabajoSinTrayectoriaNoSeProgramaYResolverOtraVezDaLoMismo) {
    Problema p = cargarF2({{2, 3}, {4, 4}, {3, 1}});
    const RutasJ2 rutas{{}, {}, {3, 1}, {}};
    ASSERT_TRUE(ResolverJackson(p, rutas));
    const Problema antes = p;
    ASSERT_TRUE(ResolverJackson(p, rutas));
    EXPECT_EQ(p.Trabajos, antes.Trabajos);
    EXPECT_EQ(p.Trabajos2, antes.Trabajos2);
    EXPECT_EQ(p.Trabajos[1], (Trabajo{2, 4, 4, 0, 0, 0, 0}));
    EXPECT_EQ(p.Trabajos2[1], Trabajo{});
}

// Expected tramos are indexed by job number minus one, not by position in the sequence. A job that
// is absent from a machine expects {0, 0} there.
struct CasoOrden {
    const char* nombre;
    std::vector<TiemposF2> tiempos;
    RutasJ2 rutas;
    std::vector<Tramo> maquina1;  // por trabajo
    std::vector<Tramo> maquina2;
};

class OrdenJacksonTest : public ::testing::TestWithParam<CasoOrden> {};

TEST_P(OrdenJacksonTest, TramosDeCadaTrabajo) {
    const CasoOrden& c = GetParam();
    // ReglaJackson needs no Problema. It returns one tramo vector per machine plus cmax, or a
    // rejection that carries a reason.
    const auto programa = ReglaJackson(c.tiempos, c.rutas);
    ASSERT_TRUE(programa) << programa.rechazo().motivo;
    EXPECT_EQ(programa->maquinas[0], c.maquina1);
    EXPECT_EQ(programa->maquinas[1], c.maquina2);
}

// In BloqueDeLaDos machine 2 goes first for the 2-then-1 block: job 1 runs 0-1 on machine 2 and
// 1-5 on machine 1, and job 2 runs 1-3 and then 5-6. In SoloUnaMaquinaEnElOrdenEscrito machine 1
// runs job 3 (0-1), then the machine-1-only jobs as written: job 2 (1-4) and job 1 (4-6). Machine
// 2 runs job 4 (0-4) before job 3 (4-5).
INSTANTIATE_TEST_SUITE_P(
    Casos, OrdenJacksonTest,
    ::testing::Values(
        // Mismo menor tiempo en la máquina 1: delante va antes el escrito antes.
        CasoOrden{"EmpateEnElBloqueDeLaUno",
                  {{3, 5}, {3, 5}},
                  {{}, {}, {2, 1}, {}},
                  {{3, 6}, {0, 3}},
                  {{8, 13}, {3, 8}}},
        // Salen a la vez de la máquina 1: la 2 los toma en el orden escrito,
        // no por número.
        CasoOrden{"FinesIgualesEnElOrdenEscrito",
                  {{0, 3}, {0, 5}},
                  {{}, {}, {2, 1}, {}},
                  {{0, 0}, {0, 0}},
                  {{5, 8}, {0, 5}}},
        // El bloque M2-->M1 con las máquinas cambiadas: el 1 delante (1 <= 4),
        // el 2 detrás (2 > 1).
        CasoOrden{"BloqueDeLaDos",
                  {{4, 1}, {1, 2}},
                  {{}, {}, {}, {1, 2}},
                  {{1, 5}, {5, 6}},
                  {{0, 1}, {1, 3}}},
        // Los de una sola máquina van tras el bloque, en el orden escrito, y
        // antes que las segundas operaciones.
        CasoOrden{"SoloUnaMaquinaEnElOrdenEscrito",
                  {{2, 0}, {3, 0}, {1, 1}, {0, 4}},
                  {{2, 1}, {4}, {3}, {}},
                  {{4, 6}, {1, 4}, {0, 1}, {0, 0}},
                  {{0, 0}, {0, 0}, {4, 5}, {0, 4}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Makespan del programa semiactivo con los órdenes dados en cada máquina, o
// nada si se bloquean (cada uno espera una operación que el otro tiene
// detrás).
std::optional<long long> simular(const std::vector<TiemposF2>& t, const RutasJ2& r,
                                 const std::vector<Entero>& orden1,
                                 const std::vector<Entero>& orden2) {
    const auto esta = [](const std::vector<Entero>& l, Entero j) {
        return std::find(l.begin(), l.end(), j) != l.end();
    };
    // Finish times by job number, where -1 means the operation has not run yet. Index 0 is unused.
    std::vector<long long> fin1(t.size() + 1, -1), fin2(t.size() + 1, -1);
    std::size_t i1 = 0, i2 = 0;
    long long libre1 = 0, libre2 = 0;
    // Each pass tries to place the next operation on each machine once. An operation whose
    // other-machine predecessor is still -1 waits. A pass in which neither machine advances means
    // each machine waits on the other, so the pair of orders is infeasible.
    while (i1 < orden1.size() || i2 < orden2.size()) {
        bool avance = false;
        if (i1 < orden1.size()) {
            const Entero j = orden1[i1];
            // Only jobs routed 2-then-1 must wait for their machine-2 finish before using machine
            // 1. Any other job can start as soon as machine 1 is free.
            const long long antes = esta(r.ListaM2M1, j) ? fin2[j] : 0;
            if (antes >= 0) {
                // Semiactive start: the later of the machine's free time and the predecessor's
                // finish. Example: machine free at 5, predecessor done at 7, time 3 gives an end
                // of 10.
                libre1 = std::max(libre1, antes) + t[j - 1].maquina1;
                fin1[j] = libre1;
                ++i1, avance = true;
            }
        }
        if (i2 < orden2.size()) {
            const Entero j = orden2[i2];
            const long long antes = esta(r.ListaM1M2, j) ? fin1[j] : 0;
            if (antes >= 0) {
                libre2 = std::max(libre2, antes) + t[j - 1].maquina2;
                fin2[j] = libre2;
                ++i2, avance = true;
            }
        }
        if (!avance) return std::nullopt;
    }
    // With both orders empty the loop never runs and the makespan is 0.
    return std::max(libre1, libre2);
}

// El mejor makespan entre todos los órdenes de las dos máquinas.
long long fuerzaBruta(const std::vector<TiemposF2>& t, const RutasJ2& r) {
    // Machine 1 serves the machine-1-only list and both two-machine lists. Machine 2 serves the
    // machine-2-only list and both two-machine lists.
    std::vector<Entero> orden1, orden2;
    for (const auto* l : {&r.ListaM1, &r.ListaM1M2, &r.ListaM2M1})
        orden1.insert(orden1.end(), l->begin(), l->end());
    for (const auto* l : {&r.ListaM2, &r.ListaM1M2, &r.ListaM2M1})
        orden2.insert(orden2.end(), l->begin(), l->end());
    // next_permutation walks from ascending order. Sorting both lists first, and sorting orden2
    // again for each outer order, pairs every machine-1 order with every machine-2 order.
    std::sort(orden1.begin(), orden1.end());
    long long mejor = -1;
    do {
        std::sort(orden2.begin(), orden2.end());
        do {
            if (const auto c = simular(t, r, orden1, orden2); c && (mejor < 0 || *c < mejor))
                mejor = *c;
        } while (std::next_permutation(orden2.begin(), orden2.end()));
    } while (std::next_permutation(orden1.begin(), orden1.end()));
    // The result stays -1 only if every pair of orders deadlocks.
    return mejor;
}

struct CasoAleatorio {
    const char* nombre;
    int trabajos;
    int tiempoMaximo;
    unsigned semilla;
};

class JacksonOptimoTest : public ::testing::TestWithParam<CasoAleatorio> {};

TEST_P(JacksonOptimoTest, IgualaElMejorProgramaConUnProgramaValido) {
    const CasoAleatorio& c = GetParam();
    std::mt19937 azar(c.semilla);
    std::uniform_int_distribution<int> tiempo(0, c.tiempoMaximo);
    std::uniform_int_distribution<int> trayectoria(0, 4);  // 4: en ninguna
    // Twenty-five instances per seed, each drawn from the same generator. A failure is reproduced
    // from the seed and the traced instance number.
    for (int instancia = 0; instancia < 25; ++instancia) {
        SCOPED_TRACE(::testing::Message() << "instancia " << instancia);
        std::vector<TiemposF2> t(static_cast<std::size_t>(c.trabajos));
        for (TiemposF2& x : t) x = {tiempo(azar), tiempo(azar)};
        std::vector<Entero> trabajos(t.size());
        std::iota(trabajos.begin(), trabajos.end(), Entero{1});
        std::shuffle(trabajos.begin(), trabajos.end(), azar);  // orden en que se escriben
        RutasJ2 r;
        // A draw of 4 falls to default and leaves the job in no list, which exercises jobs absent
        // from both machines.
        for (const Entero j : trabajos) switch (trayectoria(azar)) {
                case 0:
                    r.ListaM1.push_back(j);
                    break;
                case 1:
                    r.ListaM2.push_back(j);
                    break;
                case 2:
                    r.ListaM1M2.push_back(j);
                    break;
                case 3:
                    r.ListaM2M1.push_back(j);
                    break;
                default:
                    break;
            }

        const auto programa = ReglaJackson(t, r);
        ASSERT_TRUE(programa) << programa.rechazo().motivo;
        // The brute force has no block structure built in, so a match shows that the rule reaches
        // the best makespan any pair of machine orders allows.
        EXPECT_EQ(programa->cmax, fuerzaBruta(t, r));

        // Cada operación dura su tiempo, la segunda empieza tras la primera y
        // ninguna máquina hace dos cosas a la vez.
        const auto& m1 = programa->maquinas[0];
        const auto& m2 = programa->maquinas[1];
        for (const Entero j : r.ListaM1M2) EXPECT_GE(m2[j - 1].inicio, m1[j - 1].fin);
        for (const Entero j : r.ListaM2M1) EXPECT_GE(m1[j - 1].inicio, m2[j - 1].fin);
        // Zero-length tramos are dropped before the overlap check: they occupy no time, and absent
        // jobs all sit at {0, 0}.
        for (const auto* m : {&m1, &m2}) {
            std::vector<Tramo> ocupado;
            for (const Tramo& x : *m)
                if (x.fin > x.inicio) ocupado.push_back(x);
            std::sort(ocupado.begin(), ocupado.end(),
                      [](const Tramo& a, const Tramo& b) { return a.inicio < b.inicio; });
            for (std::size_t k = 1; k < ocupado.size(); ++k)
                EXPECT_GE(ocupado[k].inicio, ocupado[k - 1].fin);
        }
        // A job's tramo length must equal its time on each machine it visits and be zero
        // elsewhere. On a machine it does not visit, the whole tramo must be {0, 0}.
        for (std::size_t k = 0; k < t.size(); ++k) {
            const Entero j = static_cast<Entero>(k + 1);
            const auto esta = [&](const std::vector<Entero>& l) {
                return std::find(l.begin(), l.end(), j) != l.end();
            };
            const bool en1 = esta(r.ListaM1) || esta(r.ListaM1M2) || esta(r.ListaM2M1);
            const bool en2 = esta(r.ListaM2) || esta(r.ListaM1M2) || esta(r.ListaM2M1);
            EXPECT_EQ(m1[k].fin - m1[k].inicio, en1 ? t[k].maquina1 : 0);
            EXPECT_EQ(m2[k].fin - m2[k].inicio, en2 ? t[k].maquina2 : 0);
            if (!en1) {
                EXPECT_EQ(m1[k], Tramo{});
            }
            if (!en2) {
                EXPECT_EQ(m2[k], Tramo{});
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, JacksonOptimoTest,
                         ::testing::Values(CasoAleatorio{"Tres", 3, 9, 31},
                                           CasoAleatorio{"CuatroConEmpates", 4, 2, 32},
                                           CasoAleatorio{"Cinco", 5, 20, 33},
                                           CasoAleatorio{"CincoConEmpates", 5, 3, 34},
                                           CasoAleatorio{"Seis", 6, 12, 35}),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoRechazo {
    const char* nombre;
    std::vector<TiemposF2> tiempos;
    RutasJ2 rutas;
    const char* motivo;  // fragmento del mensaje
};

class RechazoJacksonTest : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(RechazoJacksonTest, RechazaSinTocarLasTablas) {
    const CasoRechazo& c = GetParam();
    Problema p = cargarF2(c.tiempos);
    // Trabajos2 is rebuilt with recrear(1), and its row 1 is given end 9 while Rutas holds one
    // route, so any write made before the rejection would show in the comparisons.
    p.Trabajos2.recrear(1);
    p.Trabajos2[1].fin = 9;  // de una resolución anterior
    p.Rutas = RutasJ2{{1}, {}, {}, {}};
    const Problema antes = p;
    const auto r = ResolverJackson(p, c.rutas);
    ASSERT_FALSE(r);
    EXPECT_NE(r.rechazo().motivo.find(c.motivo), std::string::npos) << r.rechazo().motivo;
    EXPECT_EQ(p.Trabajos, antes.Trabajos);
    EXPECT_EQ(p.Trabajos2, antes.Trabajos2);
    EXPECT_EQ(p.Rutas, antes.Rutas);
}

// Three jobs, so the valid job numbers are 1 to 3.
const std::vector<TiemposF2> kTres{{1, 2}, {3, 4}, {5, 6}};

// TopeDelBloque: a job in the 2-then-1 block with 30000 on machine 1 fails the per-operation
// bound. FinalDeLaUno: machine 1 runs 30000 + 2767 + 1 = 32768. FinalDeLaDos: machine 2 runs job 2
// (0-20000), then job 1 from 20000 to 40000.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoJacksonTest,
    ::testing::Values(
        CasoRechazo{"TrabajoCero",
                    kTres,
                    {{0}, {}, {}, {}},
                    "No existe el trabajo 0: los trabajos van del 1 al 3"},
        CasoRechazo{"TrabajoDeMas", kTres, {{}, {}, {}, {4}}, "No existe el trabajo 4"},
        CasoRechazo{
            "EnDosTrayectorias", kTres, {{1}, {2}, {3}, {2}}, "El trabajo 2 figura más de una vez"},
        CasoRechazo{
            "DosVecesEnLaMisma", kTres, {{}, {}, {3, 3}, {}}, "El trabajo 3 figura más de una vez"},
        CasoRechazo{"NegativoEnLaUno",
                    {{1, 2}, {-1, 4}},
                    {{2}, {}, {}, {}},
                    "trabajo 2 en la máquina 1 es negativo (-1)"},
        CasoRechazo{
            "NegativoEnLaDos",
            {{1, -2}, {1, 4}},
            {{}, {}, {2, 1}, {}},
            "trabajo 1 en la máquina 2 es negativo (-2). En este problema la segunda columna"},
        CasoRechazo{"TopeDelBloque",
                    {{30000, 2}, {1, 4}},
                    {{}, {}, {}, {1}},
                    "trabajo 1 en la máquina 1 (30000) no es menor que 30000"},
        CasoRechazo{"FinalDeLaUno",
                    {{30000, 2}, {2767, 4}, {1, 0}},
                    {{1, 2, 3}, {}, {}, {}},
                    "La máquina 1 terminaría en el instante 32768"},
        CasoRechazo{"FinalDeLaDos",
                    {{20000, 20000}, {0, 20000}},
                    {{}, {}, {1}, {2}},
                    "La máquina 2 terminaría en el instante"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ReglaJacksonTest, SoloSeMiranLosTiemposQueSeUsan) {
    // El trabajo 1 solo va a la máquina 1: su segunda columna no cuenta.
    Problema p = cargarF2({{2, -5}, {30000, 1}});
    // Job 2 is in no list, so its 30000 is never checked either. The makespan is just job 1's time
    // of 2.
    const auto cmax = ResolverJackson(p, {{1}, {}, {}, {}});
    ASSERT_TRUE(cmax) << cmax.rechazo().motivo;
    EXPECT_EQ(*cmax, 2);
}

}  // namespace
}  // namespace cronavel
