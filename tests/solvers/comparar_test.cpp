/*
 * Checks CompararConRegla against the dedicated solver of each problem from 1 to 8. The solver
 * fills the tables, and the sequence those tables imply is written as the student's text and run
 * through EvaluarSecuencia. Both the student's planning and the comparator's own rule planning
 * must then reproduce the solver's tables and objective. Seeded random instances cover each
 * problem, and parameterized cases pin the exact summary line and evaluation text for small
 * hand-checked instances. Further cases cover rule refusals, and problem 5 is checked against
 * brute force over every permutation.
 */
#include "solvers/comparar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

#include "core/fichero_tres.h"
#include "core/ordenar.h"
#include "fuerza_bruta.h"
#include "problema_f2.h"
#include "solvers/cadenas.h"
#include "solvers/con_delta.h"
#include "solvers/puntos_eficientes.h"
#include "solvers/sin_retraso.h"

namespace cronavel {
namespace {

// Delta como lo lee la ventana, desde lo escrito.
DeltaEscrito delta(const std::string& escrito) { return *LeerDelta(escrito, '.'); }

// Numbers separated by single spaces, trailing space included.
std::string texto(const std::vector<int>& orden) {
    std::string s;
    for (const int k : orden) s += std::to_string(k) + " ";
    return s;
}

// Los trabajos en el orden en que los procesan las tablas de un resolutor:
// por inicio y fin en la primera máquina y, a igualdad, en las siguientes.
std::vector<int> ordenDe(const std::vector<TablaTrabajos>& tablas) {
    // Rows are indexed 1..n, and each row's number places its (inicio, fin) pair by job. The jobs
    // start as 1..n and stable_sort compares their pairs machine by machine, so jobs whose pairs
    // are equal on every machine stay in number order. Two zero-duration jobs at the same instant
    // are such a tie, and so several tests avoid zeros.
    const int n = tablas[0].filas();
    std::vector<std::vector<std::pair<int, int>>> tramos(tablas.size(),
                                                         std::vector<std::pair<int, int>>(n + 1));
    for (std::size_t m = 0; m < tablas.size(); ++m)
        for (int i = 1; i <= n; ++i) {
            const Trabajo& t = tablas[m][i];
            tramos[m][static_cast<std::size_t>(t.numero)] = {t.inicio, t.fin};
        }
    std::vector<int> orden(static_cast<std::size_t>(n));
    std::iota(orden.begin(), orden.end(), 1);
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        for (const auto& m : tramos)
            if (m[static_cast<std::size_t>(a)] != m[static_cast<std::size_t>(b)])
                return m[static_cast<std::size_t>(a)] < m[static_cast<std::size_t>(b)];
        return false;
    });
    return orden;
}

// Lo que deja el resolutor del problema: sus tablas en orden de fin y el
// valor de su objetivo.
struct DeLaRegla {
    std::vector<TablaTrabajos> tablas;
    std::vector<double> objetivo;
};

// Each criterion of the practice's objective reads its measured value, and any criterion other
// than FMedio, Tmax or Lmax reads cmax.
std::vector<double> objetivo(const Practica& practica, const Medidas& m) {
    std::vector<double> r;
    for (const Criterio c : ObjetivoDe(practica).criterios)
        r.push_back(c == Criterio::FMedio ? m.fMedio
                    : c == Criterio::Tmax ? m.tmax
                    : c == Criterio::Lmax ? m.lmax
                                          : m.cmax);
    return r;
}

// La secuencia de la regla, escrita en las cajas, da las tablas y el
// objetivo del resolutor; y comparada con la regla, la diferencia es nula.
void comoLaRegla(const Problema& p, const Practica& practica, const DeLaRegla& regla,
                 const std::vector<std::string>& textos) {
    // The student's planning must already equal the solver's tables before any comparison is made.
    const auto e = EvaluarSecuencia(p, practica, textos);
    ASSERT_TRUE(e) << e.rechazo().motivo;
    EXPECT_EQ(e->planificacion.maquinas, regla.tablas);
    EXPECT_EQ(objetivo(practica, e->planificacion.medidas), regla.objetivo);
    const auto c = CompararConRegla(p, practica, *e, ',');
    ASSERT_TRUE(c) << c.rechazo().motivo;
    EXPECT_EQ(c->regla.planificacion.maquinas, regla.tablas);
    // Problem 5 reports efficiency instead of a difference. For the other problems a zero
    // difference shows as "0,0 %", or as a bare "0" when the rule's objective is 0 or below, the
    // plain form that LmaxDeLaReglaEnCero shows with "+5".
    if (practica.problema == 5) {
        EXPECT_EQ(c->eficiencia, Eficiencia::Eficiente);
    } else {
        EXPECT_TRUE(c->diferencia == "0,0 %" || c->diferencia == "0") << c->diferencia;
    }
}

// Con otra secuencia del alumno, la regla del comparador da las tablas y el
// objetivo del resolutor.
void reglaDelComparador(const Problema& p, const Practica& practica, const DeLaRegla& regla,
                        const std::vector<std::string>& textos) {
    // The student's sequence can be any accepted one here. Only the comparator's own rule planning
    // is checked against the solver.
    const auto e = EvaluarSecuencia(p, practica, textos);
    ASSERT_TRUE(e) << e.rechazo().motivo;
    const auto c = CompararConRegla(p, practica, *e, ',');
    ASSERT_TRUE(c) << c.rechazo().motivo;
    EXPECT_EQ(c->regla.planificacion.maquinas, regla.tablas);
    EXPECT_EQ(objetivo(practica, c->regla.planificacion.medidas), regla.objetivo);
}

// The tables are taken by value, so p keeps its rows, and each copy is sorted by end time with
// OrdenarPorFin.
std::vector<TablaTrabajos> porFin(const Problema& p, std::vector<TablaTrabajos> tablas) {
    for (TablaTrabajos& t : tablas) OrdenarPorFin(p, t);
    return tablas;
}

// Cada prueba con sus instancias al azar, siempre las mismas.
class ContraLaReglaTest : public ::testing::Test {
protected:
    // Both bounds are inclusive. The generator belongs to the fixture, so each test restarts from
    // seed 18 and always sees the same instances.
    int entre(int desde, int hasta) { return std::uniform_int_distribution(desde, hasta)(azar); }

    // n jobs with processing time 0..maxProceso, zero included, and a limit in [desdeFecha,
    // hastaFecha].
    std::vector<TrabajoUnaMaquina> unaMaquina(int n, int maxProceso, int desdeFecha,
                                              int hastaFecha) {
        std::vector<TrabajoUnaMaquina> t;
        for (int k = 0; k < n; ++k)
            t.push_back({entre(0, maxProceso), entre(desdeFecha, hastaFecha)});
        return t;
    }

    std::mt19937 azar{18};
};

constexpr int kInstancias = 300;

TEST_F(ContraLaReglaTest, Problema1ConCadaFuncionDeCoste) {
    for (int i = 0; i < kInstancias; ++i) {
        const int n = entre(1, 10);
        const auto trabajos = unaMaquina(n, 9, -5, 40);
        Problema p = cargar(trabajos);
        // Un grafo sin ciclos: arcos que siguen un orden al azar.
        std::vector<int> topologico(static_cast<std::size_t>(n));
        std::iota(topologico.begin(), topologico.end(), 1);
        std::shuffle(topologico.begin(), topologico.end(), azar);
        // Arcs only go from an earlier job to a later job of the shuffled order, each with a 1 in
        // 4 chance, so the graph has no cycle and topologico itself respects every arc.
        p.Grafo = MatrizArcos(n);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (entre(0, 3) == 0)
                    p.Grafo.fijar(topologico[static_cast<std::size_t>(a)],
                                  topologico[static_cast<std::size_t>(b)], true);
        for (const FuncionCoste coste :
             {FuncionCoste::Tmax, FuncionCoste::Lmax, FuncionCoste::Cmax, FuncionCoste::Fmax}) {
            SCOPED_TRACE(testing::Message()
                         << "instancia " << i << ", coste " << static_cast<int>(coste));
            const auto valor = MinimizarCosteMaximo(p, coste);
            ASSERT_TRUE(valor) << valor.rechazo().motivo;
            // The solver writes its planning into p.Trabajos, and its returned value is the
            // objective that the evaluation must match.
            const DeLaRegla regla{{p.Trabajos}, {static_cast<double>(*valor)}};
            const Practica practica{.problema = 1, .coste = coste};
            // Con trabajos de duración 0 en el mismo instante, las tablas no
            // dicen cuál va antes, y un arco entre ellos sí lo dice.
            const bool sinCeros = std::all_of(trabajos.begin(), trabajos.end(),
                                              [](const auto& t) { return t.proceso > 0; });
            if (sinCeros) comoLaRegla(p, practica, regla, {texto(ordenDe(regla.tablas))});
            // Because topologico respects every arc, it is an accepted sequence even when zeros
            // keep the solver's order from being read off its tables.
            reglaDelComparador(p, practica, regla, {texto(topologico)});
        }
    }
}

TEST_F(ContraLaReglaTest, Problema2EscribiendoTrabajosOCadenas) {
    for (int i = 0; i < kInstancias; ++i) {
        SCOPED_TRACE(i);
        const int n = entre(1, 10);
        // All limits are 0, since only completion times count in problem 2.
        Problema p = cargar(unaMaquina(n, 9, 0, 0));
        std::vector<int> trabajos(static_cast<std::size_t>(n));
        std::iota(trabajos.begin(), trabajos.end(), 1);
        std::shuffle(trabajos.begin(), trabajos.end(), azar);
        // There are between 1 and n chains. The first chains.size() shuffled jobs start one chain
        // each, and the rest go to random chains.
        CadenasEscritas cadenas(static_cast<std::size_t>(entre(1, n)));
        for (std::size_t k = 0; k < trabajos.size(); ++k)
            cadenas[k < cadenas.size()
                        ? k
                        : static_cast<std::size_t>(entre(0, static_cast<int>(cadenas.size()) - 1))]
                .push_back(trabajos[k]);
        ASSERT_TRUE(ResolverCadenas(p, cadenas));
        // Las cadenas, de donde las toma la práctica: de la tabla A.
        const auto leidas = CadenasDeLaTabla(p);
        ASSERT_TRUE(leidas) << leidas.rechazo().motivo;
        const Practica practica{.problema = 2, .cadenas = *leidas};
        double suma = 0;
        for (int k = 1; k <= n; ++k) suma += p.Trabajos[k].fin;
        // The objective is the mean completion time: the sum of fin divided by n.
        const DeLaRegla regla{porFin(p, {p.Trabajos}), {suma / n}};
        // El orden de la regla, de sus cadenas ordenadas: con trabajos de
        // duración 0 las tablas no dirían a qué cadena toca.
        std::vector<int> ordenCadenas;
        std::vector<int> ordenTrabajos;
        // p.Cadenas lists the chains in the order the solver processes them. Joining their jobs
        // gives the rule's sequence, and their numbers alone give the same sequence written by
        // chain.
        for (const Cadena& c : p.Cadenas) {
            ordenCadenas.push_back(c.numero);
            const auto& cadena = cadenas[static_cast<std::size_t>(c.numero - 1)];
            ordenTrabajos.insert(ordenTrabajos.end(), cadena.begin(), cadena.end());
        }
        comoLaRegla(p, practica, regla, {texto(ordenTrabajos)});
        // The chain-number form is tried only when there are fewer chains than jobs, so the two
        // texts never have the same length.
        if (static_cast<int>(cadenas.size()) < n)
            comoLaRegla(p, practica, regla, {texto(ordenCadenas)});
    }
}

TEST_F(ContraLaReglaTest, Problema3ConSusCuatroMedias) {
    for (int i = 0; i < kInstancias; ++i) {
        SCOPED_TRACE(i);
        // Fechas límite con holgura sobre un orden al azar: hay planificación
        // sin retrasos.
        std::vector<TrabajoUnaMaquina> trabajos = unaMaquina(entre(1, 10), 9, 0, 0);
        // Each job in a shuffled order gets a limit equal to its completion in that order plus
        // 0..6, so that order meets every limit. For example, times 2 then 3 in that order give
        // limits in 2..8 and 5..11.
        std::vector<std::size_t> orden(trabajos.size());
        std::iota(orden.begin(), orden.end(), std::size_t{0});
        std::shuffle(orden.begin(), orden.end(), azar);
        int fin = 0;
        for (const std::size_t k : orden) {
            fin += trabajos[k].proceso;
            trabajos[k].limite = fin + entre(0, 6);
        }
        Problema p = cargar(trabajos);
        const auto medias = ResolverSinRetraso(p);
        ASSERT_TRUE(medias) << medias.rechazo().motivo;
        const DeLaRegla regla{porFin(p, {p.Trabajos}), {medias->fin}};
        comoLaRegla(p, {.problema = 3}, regla, {texto(ordenDe(regla.tablas))});
        // The three means returned by the solver must match the evaluation of its own sequence,
        // and no job in it may be marked as not permitted.
        const auto e = EvaluarSecuencia(p, {.problema = 3}, {texto(ordenDe(regla.tablas))});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->planificacion.medidas.wMedio, medias->espera);
        EXPECT_EQ(e->planificacion.medidas.lMedio, medias->retraso);
        EXPECT_EQ(e->planificacion.medidas.cMedio, medias->fin);
        EXPECT_TRUE(e->noPermitida.empty());
    }
}

TEST_F(ContraLaReglaTest, Problema4EnSimplePrecision) {
    for (int i = 0; i < kInstancias; ++i) {
        SCOPED_TRACE(i);
        const int n = entre(1, 10);
        const auto trabajos = unaMaquina(n, 9, -5, 40);
        // Delta is TmaxOrdenLimite for these jobs plus 0..8, with ".5" added half the time, so it
        // is never below that Tmax and ResolverConDelta must succeed.
        const DeltaEscrito escrito = delta(std::to_string(TmaxOrdenLimite(trabajos) + entre(0, 8)) +
                                           (entre(0, 1) ? ".5" : ""));
        Problema p = cargar(trabajos);
        const auto solucion = ResolverConDelta(p, escrito);
        ASSERT_TRUE(solucion) << solucion.rechazo().motivo;
        const DeLaRegla regla{{p.Trabajos}, {solucion->fmedio}};
        const Practica practica{.problema = 4, .delta = escrito};
        comoLaRegla(p, practica, regla, {texto(ordenDe(regla.tablas))});
    }
}

TEST_F(ContraLaReglaTest, Problema5CadaPuntoEficiente) {
    for (int i = 0; i < kInstancias; ++i) {
        SCOPED_TRACE(i);
        Problema p = cargar(unaMaquina(entre(1, 10), 9, -5, 40));
        // Each point's planning is rebuilt into p.Trabajos from the text the problem 5 window
        // shows. That text must then evaluate as Eficiente, with the point's fmedio and tmax.
        ASSERT_TRUE(CalcularPuntosEficientes(p));
        const PlanificacionesEficientes planificaciones(p.Eficientes);
        for (std::size_t k = 0; k < p.Eficientes.size(); ++k) {
            const PuntoEficiente& punto = p.Eficientes[k];
            // La planificación del punto como la muestra la ventana del
            // problema 5.
            const std::string secuencia = planificaciones.texto(k);
            ASSERT_TRUE(ReconstruirPlanificacion(p, secuencia));
            const DeLaRegla regla{{p.Trabajos}, {punto.fmedio, static_cast<double>(punto.tmax)}};
            comoLaRegla(p, {.problema = 5}, regla, {secuencia});
        }
    }
}

TEST_F(ContraLaReglaTest, Problema6) {
    for (int i = 0; i < kInstancias; ++i) {
        SCOPED_TRACE(i);
        std::vector<TiemposF2> tiempos;
        // Between 1 and 10 two-machine jobs, with times 0..20 on each machine.
        for (int k = entre(1, 10); k > 0; --k) tiempos.push_back({entre(0, 20), entre(0, 20)});
        Problema p = cargarF2(tiempos);
        const auto cmax = ResolverJohnson(p);
        ASSERT_TRUE(cmax) << cmax.rechazo().motivo;
        const DeLaRegla regla{{p.Trabajos, p.Trabajos2}, {static_cast<double>(*cmax)}};
        comoLaRegla(p, {.problema = 6}, regla, {texto(ordenDe(regla.tablas))});
    }
}

TEST_F(ContraLaReglaTest, Problema7ConLaMaquinaIntermediaDominada) {
    for (int i = 0; i < kInstancias; ++i) {
        SCOPED_TRACE(i);
        // Dominada por la máquina 1 o por la 3; tiempos 0 incluidos.
        const bool porLa1 = entre(0, 1) == 0;
        std::vector<TiemposTres> tiempos;
        for (int k = entre(1, 10); k > 0; --k) {
            // Dominant times are 5..20 and middle times 0..5, so every dominant time is at least
            // every middle time, with equality possible at 5. The free machine takes 0..20.
            const Entero dominante = static_cast<Entero>(entre(5, 20));
            const Entero libre = static_cast<Entero>(entre(0, 20));
            tiempos.push_back({porLa1 ? dominante : libre, static_cast<Entero>(entre(0, 5)),
                               porLa1 ? libre : dominante});
        }
        Problema p;
        CargarProblema(p, ProblemaDeTresColumnas(tiempos));
        const auto cmax = ResolverJohnsonF3(p);
        ASSERT_TRUE(cmax) << cmax.rechazo().motivo;
        const DeLaRegla regla{{p.Trabajos, p.Trabajos2, p.Trabajos3}, {static_cast<double>(*cmax)}};
        comoLaRegla(p, {.problema = 7}, regla, {texto(ordenDe(regla.tablas))});
    }
}

TEST_F(ContraLaReglaTest, Problema8ConTrayectoriasAlAzar) {
    for (int i = 0; i < kInstancias; ++i) {
        SCOPED_TRACE(i);
        const int n = entre(1, 10);
        // Sin tiempos 0 para que el orden de cada máquina se lea de sus
        // tablas sin empates; con tiempos 0, la regla se comprueba abajo.
        const bool sinCeros = i % 2 == 0;
        std::vector<TiemposF2> tiempos;
        for (int k = 0; k < n; ++k)
            tiempos.push_back({entre(sinCeros ? 1 : 0, 15), entre(sinCeros ? 1 : 0, 15)});
        RutasJ2 rutas;
        std::vector<std::vector<int>> porMaquina(2);
        for (int j = 1; j <= n; ++j) {
            // Routes 0 to 3 go to ListaM1, ListaM2, ListaM1M2 and ListaM2M1. The fifth array entry
            // only fills index 4 and is never added to. Machine 1 collects routes 0, 2 and 3, and
            // machine 2 collects routes 1, 2 and 3.
            const int ruta = entre(0, 4);  // 4: en ninguna
            auto* lista =
                std::array{&rutas.ListaM1, &rutas.ListaM2, &rutas.ListaM1M2, &rutas.ListaM2M1,
                           &rutas.ListaM1}[static_cast<std::size_t>(ruta)];
            if (ruta < 4) lista->push_back(static_cast<Entero>(j));
            if (ruta != 1 && ruta < 4) porMaquina[0].push_back(j);
            if (ruta != 0 && ruta < 4) porMaquina[1].push_back(j);
        }
        // Only ListaM1M2 is shuffled. The other lists keep rising job numbers.
        std::shuffle(rutas.ListaM1M2.begin(), rutas.ListaM1M2.end(), azar);
        Problema p = cargarF2(tiempos);
        const auto cmax = ResolverJackson(p, rutas);
        ASSERT_TRUE(cmax) << cmax.rechazo().motivo;
        // When every job drew route 4, neither machine has work and there is no sequence to write.
        if (porMaquina[0].empty() && porMaquina[1].empty()) continue;  // nada que programar
        const Practica practica{.problema = 8, .rutas = rutas};
        const DeLaRegla regla{{p.Trabajos, p.Trabajos2}, {static_cast<double>(*cmax)}};
        if (sinCeros) {
            std::vector<std::string> textos;
            for (std::size_t m = 0; m < 2; ++m) {
                // Each machine's order is read from its own table alone and then reduced to the
                // jobs that visit that machine, giving one text per machine.
                std::vector<int> orden = ordenDe({regla.tablas[m]});
                std::erase_if(orden, [&](int j) {
                    return std::find(porMaquina[m].begin(), porMaquina[m].end(), j) ==
                           porMaquina[m].end();
                });
                textos.push_back(texto(orden));
            }
            comoLaRegla(p, practica, regla, textos);
        } else {
            // With zeros the student's text is each machine's jobs in number order. That text may
            // be rejected, in which case the instance is skipped, but whenever it is accepted the
            // rule's tables and Cmax must still match the solver.
            const auto e =
                EvaluarSecuencia(p, practica, {texto(porMaquina[0]), texto(porMaquina[1])});
            if (!e) continue;  // este orden cualquiera puede bloquearse
            const auto c = CompararConRegla(p, practica, *e, ',');
            ASSERT_TRUE(c) << c.rechazo().motivo;
            EXPECT_EQ(c->regla.planificacion.maquinas, regla.tablas);
            EXPECT_EQ(c->regla.planificacion.medidas.cmax, *cmax);
        }
    }
}

// Problema 1 sin arcos con los trabajos (1, 1) y (5, 10); problemas 3 a 5
// con (4, 4), (2, 6) y (1, 20), sin retrasos en el orden 1 2 3.
Problema dosTrabajos() {
    Problema p = cargar({{1, 1}, {5, 10}});
    // An empty two-node matrix: there is no precedence between the two jobs.
    p.Grafo = MatrizArcos(2);
    return p;
}
// Order 1 2 3 ends the jobs at 4, 6 and 7, all within limits 4, 6 and 20, for a mean of 17/3.
// Order 3 2 1 ends them at 1, 3 and 7, for a mean of 11/3, but job 1 ends 3 past its limit.
Problema tresTrabajos() { return cargar({{4, 4}, {2, 6}, {1, 20}}); }
// Order 1 2 3 ends machine 1 at 3, 8 and 9 and machine 2 at 9, 11 and 13, so Cmax is 13. The waits
// are completion minus processing, 0 + 4 + 10 over 3 jobs, which gives 4,67. Johnson's order 3 1 2
// ends at 12, so the gap is +8,3 %.
Problema flujo() { return cargarF2({{3, 6}, {5, 2}, {1, 2}}); }
// With 3 1 4 on machine 1 and 4 2 3 on machine 2, job 3 holds machine 1 from 0 to 10 and machine 2
// from 10 to 20. Jobs 1, 2 and 4 end at 11, 2 and 12, so C medio is 45 / 4 = 11,25.
Problema taller() { return cargarF2({{1, 0}, {0, 1}, {10, 10}, {1, 1}}); }
Practica unaPorTrayectoria() {
    Practica q;
    q.problema = 8;
    // One job in each route list.
    q.rutas = {{1}, {2}, {3}, {4}};
    return q;
}

struct CasoLinea {
    const char* nombre;
    std::function<Problema()> problema;
    Practica practica;
    std::vector<std::string> textos;
    const char* linea;
    const char* lista;  // TextoEvaluacion; vacío si no se mira
};

class LineaTest : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(LineaTest, ElObjetivoDeCadaUnoYLaDiferencia) {
    const CasoLinea& c = GetParam();
    const Problema p = c.problema();
    const auto e = EvaluarSecuencia(p, c.practica, c.textos);
    ASSERT_TRUE(e) << e.rechazo().motivo;
    const auto r = CompararConRegla(p, c.practica, *e, ',');
    ASSERT_TRUE(r) << r.rechazo().motivo;
    EXPECT_EQ(r->linea, c.linea);
    // An empty lista, whose first char is '\0', skips the TextoEvaluacion check.
    if (*c.lista) {
        EXPECT_EQ(TextoEvaluacion(*e, ','), c.lista);
    }
}

// The expected texts use ',' as the decimal mark, matching the separator passed in. In
// LmaxDeLaReglaEnCero, order 2 1 ends job 1 at 6 against limit 1, so Lmax is 5, while order 1 2
// gives Lmax 0. In NoPermitidaYMejorQueLaRegla, (11/3 − 17/3) / (17/3) gives −35,3 %.
INSTANTIATE_TEST_SUITE_P(
    Casos, LineaTest,
    ::testing::Values(
        CasoLinea{"Flujo",
                  flujo,
                  {.problema = 6},
                  {"1 2 3"},
                  "Tu secuencia: Cmax 13 · Regla: Cmax 12 (+8,3 %)",
                  "1 2 3 · Cmax 13 · C medio 11 · F medio 11 · W medio 4,66666666666667"},
        // Con el objetivo de la regla en 0 o por debajo, la diferencia sin más.
        CasoLinea{"LmaxDeLaReglaEnCero",
                  dosTrabajos,
                  {.problema = 1, .coste = FuncionCoste::Lmax},
                  {"2 1"},
                  "Tu secuencia: Lmax 5 · Regla: Lmax 0 (+5)",
                  ""},
        CasoLinea{"FmaxSeMideComoCmax",
                  dosTrabajos,
                  {.problema = 1, .coste = FuncionCoste::Fmax},
                  {"2 1"},
                  "Tu secuencia: Fmax 6 · Regla: Fmax 6 (0,0 %)",
                  ""},
        CasoLinea{"NoPermitidaYMejorQueLaRegla",
                  tresTrabajos,
                  {.problema = 3},
                  {"3 2 1"},
                  "Tu secuencia: F medio 3,66666666666667 (no permitida) · Regla: F medio "
                  "5,66666666666667 (-35,3 %)",
                  "3 2 1 · Cmax 7 · C medio 3,66666666666667 · F medio 3,66666666666667 · W "
                  "medio 1,33333333333333 · L medio 0 · Lmax 3 · Tmax 3 · Retraso total 3 · "
                  "Trabajos retrasados 1 · no permitida"},
        CasoLinea{"DeltaQueLaPermite",
                  tresTrabajos,
                  {.problema = 4, .delta = delta("3")},
                  {"3 2 1"},
                  "Tu secuencia: F medio 3,666667 · Regla: F medio 3,666667 (0,0 %)",
                  ""},
        CasoLinea{"PuntoEficiente",
                  tresTrabajos,
                  {.problema = 5},
                  {"3 2 1"},
                  "Tu secuencia: F medio 3,666667 y Tmax 3 · Es un punto eficiente",
                  ""},
        // 1 3 2: fines 4, 5 y 7 y Tmax 1; con Tmax <= 1 la menor suma es
        // la de 3 1 2, fines 1, 5 y 7.
        CasoLinea{"PuntoDominado",
                  tresTrabajos,
                  {.problema = 5},
                  {"1 3 2"},
                  "Tu secuencia: F medio 5,333333 y Tmax 1 · Dominada por el punto eficiente de "
                  "F medio 4,333333 y Tmax 1",
                  ""},
        CasoLinea{"TallerJ2",
                  taller,
                  unaPorTrayectoria(),
                  {"3 1 4", "4 2 3"},
                  "Tu secuencia: Cmax 20 · Regla: Cmax 20 (0,0 %)",
                  "Máquina 1: 3 1 4 · Máquina 2: 4 2 3 · Cmax 20 · C medio 11,25 · F medio "
                  "11,25 · W medio 5,25"}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoSinRegla {
    const char* nombre;
    std::function<Problema()> problema;
    Practica practica;
    const char* texto;
    const char* motivo;
};

class SinReglaTest : public ::testing::TestWithParam<CasoSinRegla> {};

TEST_P(SinReglaTest, LaSecuenciaSeEvaluaPeroLaReglaNoDaPlanificacion) {
    const CasoSinRegla& c = GetParam();
    const Problema p = c.problema();
    // The student's sequence is accepted, yet the comparison is refused without pointing at any
    // data field.
    const auto e = EvaluarSecuencia(p, c.practica, {c.texto});
    ASSERT_TRUE(e) << e.rechazo().motivo;
    const auto r = CompararConRegla(p, c.practica, *e, ',');
    ASSERT_FALSE(r);
    EXPECT_EQ(r.rechazo().motivo, c.motivo);
    EXPECT_EQ(r.rechazo().dato, Dato::Ninguno);
}

// (5, 2) y (3, 6): el orden por fecha límite deja el trabajo 1 tres tarde.
Problema conRetraso() { return cargar({{5, 2}, {3, 6}}); }

// Order 1 2 ends job 1 at 5 against limit 2 and job 2 at 8 against limit 6, so Tmax is 3. No
// sequence is on time, and a Delta of 2.5 is too small. In the three-machine case the middle time
// 5 exceeds the outer 1s, so neither outer machine dominates.
INSTANTIATE_TEST_SUITE_P(
    Casos, SinReglaTest,
    ::testing::Values(
        CasoSinRegla{"SinPlanificacionSinRetrasos",
                     conRetraso,
                     {.problema = 3},
                     "2 1",
                     "Ninguna secuencia deja a todos los trabajos a tiempo: el orden por fecha "
                     "límite, el de menor retraso máximo, tiene Tmax = 3."},
        CasoSinRegla{"DeltaMenorQueElRetrasoDelOrdenPorFecha",
                     conRetraso,
                     {.problema = 4, .delta = delta("2.5")},
                     "1 2",
                     "Ninguna secuencia cumple Tmax <= Delta: el orden por fecha límite, el de "
                     "menor retraso máximo, tiene Tmax = 3."},
        CasoSinRegla{"MaquinaIntermediaNoDominada",
                     [] {
                         Problema p;
                         CargarProblema(p, ProblemaDeTresColumnas({{1, 5, 1}, {1, 5, 1}}));
                         return p;
                     },
                     {.problema = 7},
                     "2 1",
                     "La máquina intermedia no está dominada: la regla de Johnson sobre las "
                     "sumas de tiempos no vale para este problema."},
        // La secuencia cabe; las búsquedas de la regla parten de 30000.
        CasoSinRegla{"TiempoQueLaReglaNoAdmite",
                     [] {
                         return cargarF2({{30000, 1}});
                     },
                     {.problema = 6},
                     "1",
                     "El tiempo de proceso del trabajo 1 en la máquina 1 (30000) no es menor que "
                     "30000."}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(CompararConReglaTest, Problema5EficienteODominadaPorUnPuntoEficienteComoLaFuerzaBruta) {
    for (const auto& t : alAzar(120)) {
        SCOPED_TRACE(describir(t));
        const Problema p = cargar(t);
        // eficientesDeVerdad is the reference set of (sumaFin, tmax) pairs built by the
        // brute-force helpers. Every permutation of the instance is then evaluated and compared
        // against it.
        const std::vector<Valores> eficientesDeVerdad = eficientes(todas(t));
        std::vector<int> orden(t.size());
        std::iota(orden.begin(), orden.end(), 1);
        do {
            const auto e = EvaluarSecuencia(p, {.problema = 5}, {texto(orden)});
            ASSERT_TRUE(e) << e.rechazo().motivo;
            const auto c = CompararConRegla(p, {.problema = 5}, *e, ',');
            ASSERT_TRUE(c) << c.rechazo().motivo;
            const Medidas& mia = e->planificacion.medidas;
            const Medidas& punto = c->regla.planificacion.medidas;
            // Pairs use the integer sum of completions rather than the mean, so they compare
            // exactly with the brute-force values.
            const Valores v{static_cast<int>(mia.sumaFin), mia.tmax};
            const Valores w{static_cast<int>(punto.sumaFin), punto.tmax};
            const auto es = [&](const Valores& x) {
                return std::find(eficientesDeVerdad.begin(), eficientesDeVerdad.end(), x) !=
                       eficientesDeVerdad.end();
            };
            // A sequence is Eficiente exactly when its pair is in the set. In every case the
            // rule's point must be in the set and must be no worse on either coordinate.
            EXPECT_EQ(c->eficiencia == Eficiencia::Eficiente, es(v)) << texto(orden);
            EXPECT_TRUE(es(w)) << texto(orden);
            EXPECT_LE(w.sumaFin, v.sumaFin);
            EXPECT_LE(w.tmax, v.tmax);
        } while (std::next_permutation(orden.begin(), orden.end()));
    }
}

}  // namespace
}  // namespace cronavel
