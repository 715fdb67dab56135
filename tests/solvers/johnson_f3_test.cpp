/*
 * Checks the three-machine Johnson rule. When machine 2 is dominated, the rule orders jobs with
 * the two-machine rule applied to the sums of machines 1+2 and 2+3. Fixed examples pin the
 * sequence, each table sorted by finish, and how a zero time on machine 1 is handled.
 * MaquinaIntermediaDominada is checked at its boundaries, random dominated instances are compared
 * with the best permutation and checked as valid schedules, and bad input must leave the tables
 * untouched. A non-dominated middle machine instead resets the tables.
 */
#include "solvers/johnson_f3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "core/fichero_tres.h"
#include "impresion.h"

namespace cronavel {
namespace {

// Loads the three-column times into a fresh Problema so ResolverJohnsonF3 can be called on it.
Problema cargar(const std::vector<TiemposTres>& tiempos) {
    Problema p;
    CargarProblema(p, ProblemaDeTresColumnas(tiempos));
    return p;
}

// Filas de una tabla como (número, inicio, fin), en el orden de la tabla.
using Fila = std::array<int, 3>;
std::vector<Fila> filas(const Problema& p, const TablaTrabajos& tabla) {
    std::vector<Fila> r;
    for (int i = 1; i <= p.NumTrabajos(); ++i)
        r.push_back({tabla[i].numero, tabla[i].inicio, tabla[i].fin});
    return r;
}

// Sequence 2, 1, 3: machine 1 runs 0-2, 2-6, 6-9; machine 2 runs 2-4, 6-7, 9-10; machine 3 runs
// 4-9, 9-12, 12-13. The makespan is 13.
TEST(ReglaJohnsonF3Test, EjemploDeTresTrabajos) {
    // Sumas (5, 4), (4, 7), (4, 2): el trabajo 3 va detrás, el 2 delante por
    // empate entre los extremos y el 1 detrás.
    Problema p = cargar({{4, 1, 3}, {2, 2, 5}, {3, 1, 1}});
    const auto cmax = ResolverJohnsonF3(p);
    ASSERT_TRUE(cmax) << cmax.rechazo().motivo;
    EXPECT_EQ(*cmax, 13);
    EXPECT_EQ(filas(p, p.Trabajos), (std::vector<Fila>{{2, 0, 2}, {1, 2, 6}, {3, 6, 9}}));
    EXPECT_EQ(filas(p, p.Trabajos2), (std::vector<Fila>{{2, 2, 4}, {1, 6, 7}, {3, 9, 10}}));
    EXPECT_EQ(filas(p, p.Trabajos3), (std::vector<Fila>{{2, 4, 9}, {1, 9, 12}, {3, 12, 13}}));
    EXPECT_EQ(p.Trabajos3[3], (Trabajo{3, 1, 0, 12, 13, 0, 0}));
    // Otra vez, desde las tablas ordenadas por fin: lo mismo.
    const Problema antes = p;
    // The tables now start sorted by finish rather than by number, and the result must not depend
    // on that order.
    ASSERT_TRUE(ResolverJohnsonF3(p));
    EXPECT_EQ(p.Trabajos3, antes.Trabajos3);
    EXPECT_EQ(p.Trabajos, antes.Trabajos);
}

TEST(ReglaJohnsonF3Test, UnCeroEnLaMaquinaUnoNoDesordenaLasDemas) {
    // Secuencia 3, 2, 1; los trabajos 2 y 1 salen a la vez de la máquina 1
    // (el 1 dura 0) y las máquinas 2 y 3 los siguen tomando en ese orden:
    // por número, el 1 delante, el makespan sería 29.
    Problema p = cargar({{0, 7, 8}, {4, 2, 7}, {3, 1, 8}});
    // Sums (7,15), (6,9) and (4,9) all have the smaller value first, so the jobs go in front by
    // rising first sum: 3, 2, 1. Machine 1 ends at 3, 7 and 7, and machine 3 then runs 4-12,
    // 12-19, 19-27.
    const auto cmax = ResolverJohnsonF3(p);
    ASSERT_TRUE(cmax) << cmax.rechazo().motivo;
    EXPECT_EQ(*cmax, 27);
    EXPECT_EQ(filas(p, p.Trabajos2), (std::vector<Fila>{{3, 3, 4}, {2, 7, 9}, {1, 9, 16}}));
    EXPECT_EQ(filas(p, p.Trabajos3), (std::vector<Fila>{{3, 4, 12}, {2, 12, 19}, {1, 19, 27}}));
}

// dominada is the expected answer: true when the largest machine-2 time is at most the smallest
// machine-1 time, or at most the smallest machine-3 time.
struct CasoDominancia {
    const char* nombre;
    std::vector<TiemposTres> tiempos;
    bool dominada;
};

class DominanciaTest : public ::testing::TestWithParam<CasoDominancia> {};

TEST_P(DominanciaTest, MayorDeLaDosContraLosMenoresDeLaUnoYLaTres) {
    // The call returns a checked result, so the value is read only after asserting that it was
    // accepted.
    const auto r = MaquinaIntermediaDominada(GetParam().tiempos);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, GetParam().dominada);
}

// PorLaTres: the largest machine-2 time, 3, equals the smallest machine-3 time. PorUnaUnidad: 6 is
// above both minima of 5. JustoBajoElTope: 19999 on machine 1 is accepted because it is below
// 20000.
INSTANTIATE_TEST_SUITE_P(Casos, DominanciaTest,
                         ::testing::Values(
                             CasoDominancia{
                                 "IgualAlMenorDeLaUno", {{4, 1, 3}, {2, 2, 5}, {3, 1, 1}}, true},
                             CasoDominancia{"PorLaTres", {{1, 3, 3}, {1, 2, 9}}, true},
                             CasoDominancia{"MayorQueLosDos", {{2, 3, 2}, {5, 1, 5}}, false},
                             CasoDominancia{"PorUnaUnidad", {{5, 6, 5}, {9, 0, 9}}, false},
                             CasoDominancia{"TodoCeros", {{0, 0, 0}}, true},
                             CasoDominancia{"JustoBajoElTope", {{19999, 19999, 0}}, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Makespan de una permutación en las tres máquinas, calculado aparte.
long long makespan(const std::vector<TiemposTres>& t, const std::vector<int>& orden) {
    // A machine starts a job once the previous machine has released it and it has finished its own
    // previous job. Example: (2,3,1) then (1,1,1) gives f1 = 2, 3; f2 = 5, 6; f3 = 6, 7.
    long long f1 = 0, f2 = 0, f3 = 0;
    for (const int k : orden) {
        const TiemposTres& x = t[static_cast<std::size_t>(k)];
        f1 += x.maquina1;
        f2 = std::max(f1, f2) + x.maquina2;
        f3 = std::max(f2, f3) + x.maquina3;
    }
    return f3;
}

struct CasoAleatorio {
    const char* nombre;
    int trabajos;
    int tiempoMaximo;
    bool dominaLaUno;  // la máquina 2 dominada por la 1; si no, por la 3
    unsigned semilla;
};

class JohnsonF3OptimoTest : public ::testing::TestWithParam<CasoAleatorio> {};

TEST_P(JohnsonF3OptimoTest, IgualaLaMejorPermutacionConUnProgramaValido) {
    const CasoAleatorio& c = GetParam();
    std::mt19937 azar(c.semilla);
    std::uniform_int_distribution<int> tiempo(0, c.tiempoMaximo);
    for (int instancia = 0; instancia < 30; ++instancia) {
        SCOPED_TRACE(::testing::Message() << "instancia " << instancia);
        // Tiempos de la máquina 2 hasta el menor de la máquina que la domina.
        std::vector<TiemposTres> t(static_cast<std::size_t>(c.trabajos));
        for (TiemposTres& x : t)
            x = {static_cast<Entero>(tiempo(azar)), 0, static_cast<Entero>(tiempo(azar))};
        // menor starts at the time ceiling and ends as the smallest time on the dominating
        // machine. Drawing every machine-2 time from 0..menor therefore guarantees dominance.
        int menor = c.tiempoMaximo;
        for (const TiemposTres& x : t)
            menor = std::min<int>(menor, c.dominaLaUno ? x.maquina1 : x.maquina3);
        std::uniform_int_distribution<int> intermedio(0, menor);
        for (TiemposTres& x : t) x.maquina2 = static_cast<Entero>(intermedio(azar));

        std::vector<int> orden(t.size());
        std::iota(orden.begin(), orden.end(), 0);
        // Enumerates all n! job orders (n is at most 7 here), starting from the sorted one.
        long long mejor = makespan(t, orden);
        while (std::next_permutation(orden.begin(), orden.end()))
            mejor = std::min(mejor, makespan(t, orden));

        Problema p = cargar(t);
        const auto cmax = ResolverJohnsonF3(p);
        ASSERT_TRUE(cmax) << cmax.rechazo().motivo;
        EXPECT_EQ(*cmax, mejor);

        // Programa válido: cada operación dura su tiempo y empieza tras salir
        // de la máquina anterior, ninguna máquina hace dos cosas a la vez, la
        // máquina 1 no para hasta acabar y cada tabla queda ordenada por fin.
        const int n = p.NumTrabajos();
        int total1 = 0;
        for (const TiemposTres& x : t) total1 += x.maquina1;
        // The last row of Trabajos, sorted by finish, must end at the sum of the machine-1 times,
        // so machine 1 never idles.
        EXPECT_EQ(p.Trabajos[n].fin, total1);
        // Each job's end on the previous machine, indexed by job number. For machine 1 it is all
        // zeros.
        std::vector<int> finAnterior(static_cast<std::size_t>(n) + 1, 0);
        for (const TablaTrabajos* tabla : {&p.Trabajos, &p.Trabajos2, &p.Trabajos3}) {
            std::vector<int> fin(finAnterior.size(), 0);
            std::vector<std::pair<int, int>> ocupado;
            for (int i = 1; i <= n; ++i) {
                const Trabajo& x = (*tabla)[i];
                if (i > 1) {
                    EXPECT_GE(x.fin, (*tabla)[i - 1].fin);
                }
                EXPECT_EQ(x.fin - x.inicio, x.proceso);
                EXPECT_GE(x.inicio, finAnterior[static_cast<std::size_t>(x.numero)]);
                fin[static_cast<std::size_t>(x.numero)] = x.fin;
                // Zero-time operations occupy no time and are left out of the overlap check.
                if (x.proceso > 0) ocupado.emplace_back(x.inicio, x.fin);
            }
            std::sort(ocupado.begin(), ocupado.end());
            for (std::size_t k = 1; k < ocupado.size(); ++k)
                EXPECT_GE(ocupado[k].first, ocupado[k - 1].second);
            finAnterior = fin;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, JohnsonF3OptimoTest,
                         ::testing::Values(CasoAleatorio{"DosPorLaUno", 2, 6, true, 21},
                                           CasoAleatorio{"TresPorLaTres", 3, 9, false, 22},
                                           CasoAleatorio{"CincoConEmpates", 5, 3, true, 23},
                                           CasoAleatorio{"SeisPorLaTres", 6, 12, false, 24},
                                           CasoAleatorio{"SieteConEmpates", 7, 2, false, 25},
                                           CasoAleatorio{"Siete", 7, 40, true, 26}),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoRechazo {
    const char* nombre;
    std::vector<TiemposTres> tiempos;
    const char* motivo;  // fragmento del mensaje
};

class RechazoF3Test : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(RechazoF3Test, RechazaSinTocarLasTablas) {
    const CasoRechazo& c = GetParam();
    Problema p = cargar(c.tiempos);
    // A changed row makes any write made before the rejection visible in the comparisons.
    p.Trabajos2[1].inicio = 7;  // de una resolución anterior
    const Problema antes = p;
    const auto r = ResolverJohnsonF3(p);
    ASSERT_FALSE(r);
    EXPECT_NE(r.rechazo().motivo.find(c.motivo), std::string::npos) << r.rechazo().motivo;
    // Input errors must be told apart from the non-dominated case, which resets the tables instead
    // of leaving them untouched.
    EXPECT_NE(r.rechazo().dato, Dato::MaquinaIntermedia);
    EXPECT_EQ(p.Trabajos, antes.Trabajos);
    EXPECT_EQ(p.Trabajos2, antes.Trabajos2);
    EXPECT_EQ(p.Trabajos3, antes.Trabajos3);
}

// SumaDeLaUnoYLaDos: 19999 + 10001 = 30000. TotalDeLaUno: 19000 + 13768 = 32768. FinalDeLaTres:
// both jobs go in front; machine 1 ends at 10000 and 20000, and machine 3 runs 10000-29000, then
// 29000-48000.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoF3Test,
    ::testing::Values(
        CasoRechazo{
            "Negativo", {{3, 1, 2}, {4, 0, -1}}, "trabajo 2 en la máquina 3 es negativo (-1)"},
        CasoRechazo{"TopeDeLaDominancia",
                    {{20000, 1, 2}},
                    "trabajo 1 en la máquina 1 (20000) no es menor que 20000"},
        CasoRechazo{"SumaDeLaUnoYLaDos",
                    {{19999, 10001, 19999}},
                    "máquinas 1 y 2 (30000) no es menor que 30000"},
        CasoRechazo{"SumaDeLaDosYLaTres", {{0, 15000, 15000}}, "máquinas 2 y 3 (30000)"},
        CasoRechazo{
            "TotalDeLaUno", {{19000, 0, 0}, {13768, 0, 0}}, "máquina 1 (32768) pasa de 32767"},
        CasoRechazo{"FinalDeLaTres",
                    {{10000, 0, 19000}, {10000, 0, 19000}},
                    "La máquina 3 terminaría en el instante 48000"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// After the first solve the rows are ordered 2, 1, 3 by finish, so row 1 of Trabajos2 is job 2.
// Setting its time to 9 puts it above both minima (2 and 1). The rejection puts rows back in
// number order with zero start and end, and the 9 then sits in row 2, showing that it moved with
// its job.
TEST(ReglaJohnsonF3Test, NoDominadaRestableceLasTablasYLoDice) {
    Problema p = cargar({{4, 1, 3}, {2, 2, 5}, {3, 1, 1}});
    ASSERT_TRUE(ResolverJohnsonF3(p));
    p.Trabajos2[1].proceso = 9;  // ahora la máquina 2 pasa de los dos mínimos
    const auto r = ResolverJohnsonF3(p);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo, "La máquina intermedia no está dominada");
    EXPECT_EQ(r.rechazo().dato, Dato::MaquinaIntermedia);
    for (const TablaTrabajos* t : {&p.Trabajos, &p.Trabajos2, &p.Trabajos3})
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ((*t)[i].numero, i);
            EXPECT_EQ((*t)[i].inicio, 0);
            EXPECT_EQ((*t)[i].fin, 0);
        }
    EXPECT_EQ(p.Trabajos2[2].proceso, 9);
}

}  // namespace
}  // namespace cronavel
