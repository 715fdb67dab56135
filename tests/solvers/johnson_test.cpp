/*
 * Checks the two-machine Johnson rule, both through ResolverJohnson on a loaded Problema and
 * through ReglaJohnson on plain times. Fixed cases pin the sequence, with ties broken by job
 * number, and the tables left after solving: Trabajos holds machine 1 in sequence order and
 * Trabajos2 holds machine 2 sorted by finish. Random instances are compared with the best of all
 * permutations and checked as a gap-free semiactive schedule. Out-of-range input must be rejected
 * without touching either table.
 */
#include "solvers/johnson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "core/fichero_datos.h"
#include "impresion.h"
#include "problema_f2.h"

namespace cronavel {
namespace {

// Filas de una tabla como (número, inicio, fin), en el orden de la tabla.
struct Fila {
    int numero, inicio, fin;
    friend bool operator==(const Fila&, const Fila&) = default;
    // Lets gtest print rows that fail to match.
    friend std::ostream& operator<<(std::ostream& o, const Fila& f) {
        return o << "{" << f.numero << ", " << f.inicio << ", " << f.fin << "}";
    }
};

std::vector<Fila> filas(const Problema& p, const TablaTrabajos& tabla) {
    std::vector<Fila> r;
    for (int i = 1; i <= p.NumTrabajos(); ++i)
        r.push_back({tabla[i].numero, tabla[i].inicio, tabla[i].fin});
    return r;
}

// Jobs 1 and 3 have their smaller time on machine 1 and go in front by rising time (3, then 1).
// Job 2 has it on machine 2 and goes behind. Machine 1 runs 0-1, 1-4, 4-9, and machine 2 runs 1-3,
// 4-10, 10-12.
TEST(ReglaJohnsonTest, EjemploDeTresTrabajos) {
    Problema p = cargarF2({{3, 6}, {5, 2}, {1, 2}});
    const auto cmax = ResolverJohnson(p);
    ASSERT_TRUE(cmax);
    EXPECT_EQ(*cmax, 12);
    EXPECT_EQ(filas(p, p.Trabajos), (std::vector<Fila>{{3, 0, 1}, {1, 1, 4}, {2, 4, 9}}));
    EXPECT_EQ(filas(p, p.Trabajos2), (std::vector<Fila>{{3, 1, 3}, {1, 4, 10}, {2, 10, 12}}));
    EXPECT_EQ(p.Trabajos2[p.NumTrabajos()].fin, 12);
    // La tabla A conserva los tiempos de la máquina 2 tal como se cargaron; la
    // B los tiene en `proceso` y nada más.
    EXPECT_EQ(p.Trabajos[2], (Trabajo{1, 3, 6, 1, 4, 0, 0}));
    EXPECT_EQ(p.Trabajos2[3], (Trabajo{2, 2, 0, 10, 12, 0, 0}));
}

// The second solve starts from tables already in sequence and finish order, not number order, and
// must reproduce them.
TEST(ReglaJohnsonTest, ResolverDeNuevoDaLoMismo) {
    Problema p = cargarF2({{3, 6}, {5, 2}, {1, 2}, {4, 4}});
    ASSERT_TRUE(ResolverJohnson(p));
    const TablaTrabajos a = p.Trabajos;
    const TablaTrabajos b = p.Trabajos2;
    ASSERT_TRUE(ResolverJohnson(p));
    EXPECT_EQ(p.Trabajos, a);
    EXPECT_EQ(p.Trabajos2, b);
}

// Expected rows are in table order, so they fix the sequence as well as the times.
struct CasoOrden {
    const char* nombre;
    std::vector<TiemposF2> tiempos;
    std::vector<Fila> maquina1;  // filas de la tabla A tras resolver
    std::vector<Fila> maquina2;  // filas de la tabla B
};

class OrdenJohnsonTest : public ::testing::TestWithParam<CasoOrden> {};

TEST_P(OrdenJohnsonTest, OrdenYTiempos) {
    const CasoOrden& c = GetParam();
    Problema p = cargarF2(c.tiempos);
    ASSERT_TRUE(ResolverJohnson(p));
    EXPECT_EQ(filas(p, p.Trabajos), c.maquina1);
    EXPECT_EQ(filas(p, p.Trabajos2), c.maquina2);
}

// In EmpateEnMaquina2 the back part fills from the end, so job 1 ends last and job 2 runs first.
// LimitesAceptados: both jobs have 0 on machine 2 and go behind in the order 2, 1. Machine 1 ends
// at 2768 + 29999 = 32767, the largest end accepted.
INSTANTIATE_TEST_SUITE_P(
    Casos, OrdenJohnsonTest,
    ::testing::Values(
        // Mismo menor tiempo en la máquina 1: el número más bajo va delante primero.
        CasoOrden{
            "EmpateEnMaquina1", {{2, 5}, {2, 5}}, {{1, 0, 2}, {2, 2, 4}}, {{1, 2, 7}, {2, 7, 12}}},
        // Mismo menor tiempo en la máquina 2: el número más bajo va detrás primero.
        CasoOrden{"EmpateEnMaquina2",
                  {{5, 1}, {5, 1}},
                  {{2, 0, 5}, {1, 5, 10}},
                  {{2, 5, 6}, {1, 10, 11}}},
        // El menor tiempo de las dos máquinas empata: va delante.
        CasoOrden{"EmpateEntreMaquinas",
                  {{1, 1}, {4, 1}},
                  {{1, 0, 1}, {2, 1, 5}},
                  {{1, 1, 2}, {2, 5, 6}}},
        CasoOrden{"UnTrabajo", {{4, 7}}, {{1, 0, 4}}, {{1, 4, 11}}},
        CasoOrden{"TiempoCeroVaDelante",
                  {{3, 2}, {0, 5}},
                  {{2, 0, 0}, {1, 0, 3}},
                  {{2, 0, 5}, {1, 5, 7}}},
        // Fines iguales en la máquina 1 se quedan por número.
        CasoOrden{
            "DosCerosEnMaquina1", {{0, 3}, {0, 2}}, {{1, 0, 0}, {2, 0, 0}}, {{1, 0, 3}, {2, 3, 5}}},
        CasoOrden{"TodoCeros", {{0, 0}, {0, 0}}, {{1, 0, 0}, {2, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}},
        CasoOrden{"LimitesAceptados",
                  {{29999, 0}, {2768, 0}},
                  {{2, 0, 2768}, {1, 2768, 32767}},
                  {{2, 2768, 2768}, {1, 32767, 32767}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Makespan de una permutación, calculado aparte de la regla.
long long makespan(const std::vector<TiemposF2>& t, const std::vector<int>& orden) {
    // Machine 1 runs without gaps, so its end is a running sum. Machine 2 starts each job at the
    // later of that sum and its own previous end. Example: (3,6) then (1,2) gives fin1 = 3, 4 and
    // fin2 = 9, 11.
    long long fin1 = 0;
    long long fin2 = 0;
    for (const int k : orden) {
        fin1 += t[static_cast<std::size_t>(k)].maquina1;
        fin2 = std::max(fin1, fin2) + t[static_cast<std::size_t>(k)].maquina2;
    }
    return fin2;
}

struct CasoAleatorio {
    const char* nombre;
    int trabajos;
    int tiempoMaximo;  // tiempos uniformes en 0..tiempoMaximo
    unsigned semilla;
};

class JohnsonOptimoTest : public ::testing::TestWithParam<CasoAleatorio> {};

TEST_P(JohnsonOptimoTest, IgualaLaMejorPermutacionConUnProgramaValido) {
    const CasoAleatorio& c = GetParam();
    std::mt19937 azar(c.semilla);
    std::uniform_int_distribution<int> tiempo(0, c.tiempoMaximo);
    // Forty instances per case, each compared with all n! orders (n is at most 7).
    for (int instancia = 0; instancia < 40; ++instancia) {
        std::vector<TiemposF2> t(static_cast<std::size_t>(c.trabajos));
        for (TiemposF2& x : t) x = {tiempo(azar), tiempo(azar)};
        SCOPED_TRACE(::testing::Message() << "instancia " << instancia);

        std::vector<int> orden(t.size());
        std::iota(orden.begin(), orden.end(), 0);
        long long mejor = makespan(t, orden);
        while (std::next_permutation(orden.begin(), orden.end()))
            mejor = std::min(mejor, makespan(t, orden));

        Problema p = cargarF2(t);
        const auto cmax = ResolverJohnson(p);
        ASSERT_TRUE(cmax);
        const int n = p.NumTrabajos();
        EXPECT_EQ(*cmax, mejor);
        // Trabajos2 is sorted by finish, so its last row carries the makespan.
        EXPECT_EQ(p.Trabajos2[n].fin, mejor);

        // Programa válido: la máquina 1 sin huecos desde 0; la máquina 2 en el
        // mismo orden, sin solapes y cada trabajo después de su máquina 1; la
        // tabla B ordenada por fin.
        std::vector<Trabajo> maquina2(t.size() + 1);
        // Rebuilds the machine-2 rows by job number so each can be paired with its machine-1 row,
        // and checks the finish order along the way.
        for (int i = 1; i <= n; ++i) {
            maquina2[static_cast<std::size_t>(p.Trabajos2[i].numero)] = p.Trabajos2[i];
            if (i > 1) {
                EXPECT_GE(p.Trabajos2[i].fin, p.Trabajos2[i - 1].fin);
            }
        }
        int finAnterior2 = 0;
        for (int i = 1; i <= n; ++i) {
            const Trabajo& a = p.Trabajos[i];
            const Trabajo& b = maquina2[static_cast<std::size_t>(a.numero)];
            const TiemposF2& x = t[static_cast<std::size_t>(a.numero - 1)];
            // Machine 1 starts at 0, and each job starts exactly where the previous one ended.
            EXPECT_EQ(a.inicio, i == 1 ? 0 : p.Trabajos[i - 1].fin);
            EXPECT_EQ(a.fin - a.inicio, x.maquina1);
            // Machine 2 keeps the machine-1 order and starts each job as early as possible: at the
            // later of its machine-1 end and the previous machine-2 end.
            EXPECT_EQ(b.inicio, std::max<int>(a.fin, finAnterior2));
            EXPECT_EQ(b.fin - b.inicio, x.maquina2);
            finAnterior2 = b.fin;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, JohnsonOptimoTest,
                         ::testing::Values(CasoAleatorio{"Dos", 2, 5, 11},
                                           CasoAleatorio{"Tres", 3, 9, 12},
                                           CasoAleatorio{"CuatroConEmpates", 4, 3, 13},
                                           CasoAleatorio{"Cinco", 5, 20, 14},
                                           CasoAleatorio{"SeisConEmpates", 6, 4, 15},
                                           CasoAleatorio{"Siete", 7, 30, 16},
                                           CasoAleatorio{"SieteConEmpates", 7, 2, 17}),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoRechazo {
    const char* nombre;
    std::vector<TiemposF2> tiempos;
    const char* motivo;  // fragmento del mensaje
};

class RechazoJohnsonTest : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(RechazoJohnsonTest, RechazaSinTocarLasTablas) {
    const CasoRechazo& c = GetParam();
    Problema p = cargarF2(c.tiempos);
    // Tablas de una resolución anterior, que no deben cambiar.
    p.Trabajos[1].inicio = 7;
    // Trabajos2 is rebuilt through recrear(1) and its row 1 is given end 9, so any change made by
    // a rejected solve fails the comparison.
    p.Trabajos2.recrear(1);
    p.Trabajos2[1].fin = 9;
    const TablaTrabajos a = p.Trabajos;
    const TablaTrabajos b = p.Trabajos2;

    const auto r = ResolverJohnson(p);
    ASSERT_FALSE(r);
    const std::string& motivo = r.rechazo().motivo;
    EXPECT_NE(motivo.find(c.motivo), std::string::npos) << motivo;
    EXPECT_EQ(p.Trabajos, a);
    EXPECT_EQ(p.Trabajos2, b);
}

// Every single time must be below 30000. SumaDeMaquina1: 20000 + 12768 = 32768. FinalDeMaquina2:
// both jobs have 1 on machine 1 and go in front by number, so machine 2 runs 1-20001, then
// 20001-32768.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoJohnsonTest,
    ::testing::Values(
        CasoRechazo{
            "NegativoEnMaquina1", {{1, 2}, {-3, 2}}, "trabajo 2 en la máquina 1 es negativo (-3)"},
        CasoRechazo{"FechaLimiteNegativa", {{1, -1}}, "trabajo 1 en la máquina 2 es negativo (-1)"},
        CasoRechazo{
            "TreintaMilEnMaquina1", {{30000, 1}}, "máquina 1 (30000) no es menor que 30000"},
        CasoRechazo{
            "TreintaMilEnMaquina2", {{1, 2}, {1, 30000}}, "trabajo 2 en la máquina 2 (30000)"},
        CasoRechazo{"SumaDeMaquina1", {{20000, 1}, {12768, 1}}, "máquina 1 (32768) pasa de 32767"},
        CasoRechazo{"FinalDeMaquina2",
                    {{1, 20000}, {1, 12767}},
                    "en el instante 32768, que pasa de 32767"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ReglaJohnsonTest, SinTrabajosRechaza) {
    // An empty time list is refused outright rather than given a makespan of 0.
    const auto r = ReglaJohnson({});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo, "El problema no tiene trabajos.");
}

}  // namespace
}  // namespace cronavel
