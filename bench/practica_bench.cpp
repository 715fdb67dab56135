// Coste de puntuar una secuencia de 32767 trabajos, el mayor problema que
// caben en 16 bits, en cada uno de los ocho problemas: leer las cajas,
// comprobar la secuencia, planificarla y medirla ("&Evaluar"), y después
// resolver el problema con su regla y compararlas ("&Comparar con la regla").
// Los tiempos son 0 o 1 para que todas las sumas quepan.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <random>
#include <stdexcept>

#include "core/fichero_datos.h"
#include "core/fichero_tres.h"
#include "solvers/comparar.h"
#include "solvers/practica.h"

namespace cronavel {
namespace {

constexpr int kTrabajos = 32767;

struct Instancia {
    Problema p;
    Practica practica;
    std::vector<std::string> textos;
};

std::string texto(const std::vector<int>& orden) {
    std::string s;
    for (const int k : orden) s += std::to_string(k) + " ";
    return s;
}

std::vector<int> alAzar(std::mt19937& azar, int n) {
    std::vector<int> orden(static_cast<std::size_t>(n));
    std::iota(orden.begin(), orden.end(), 1);
    std::shuffle(orden.begin(), orden.end(), azar);
    return orden;
}

Entero cero(std::mt19937& azar, double probabilidadUno) {
    return static_cast<Entero>(std::bernoulli_distribution(probabilidadUno)(azar) ? 1 : 0);
}

// Una máquina: tiempos 1 (la suma es 32767) y fechas límite que dejan un
// orden sin retrasos, para que el problema 3 tenga planificación.
std::unique_ptr<Instancia> unaMaquina(int problema, std::mt19937& azar) {
    auto i = std::make_unique<Instancia>();
    const std::vector<int> holgado = alAzar(azar, kTrabajos);
    std::vector<Trabajo> trabajos(static_cast<std::size_t>(kTrabajos));
    for (std::size_t k = 0; k < holgado.size(); ++k) {
        Trabajo& t = trabajos[static_cast<std::size_t>(holgado[k] - 1)];
        t.proceso = 1;
        t.limite = static_cast<Entero>(std::min<int>(
            kEnteroMax, static_cast<int>(k) + 1 + std::uniform_int_distribution(0, 50)(azar)));
    }
    CargarProblema(i->p, ProblemaDeDatos(trabajos));
    i->practica.problema = problema;
    std::vector<int> orden = alAzar(azar, kTrabajos);
    if (problema == 1) {
        // Dos arcos por trabajo hacia trabajos posteriores de la secuencia.
        i->p.Grafo = MatrizArcos(kTrabajos);
        for (std::size_t a = 0; a + 1 < orden.size(); ++a)
            for (int arco = 0; arco < 2; ++arco) {
                const auto b =
                    std::uniform_int_distribution<std::size_t>(a + 1, orden.size() - 1)(azar);
                i->p.Grafo.fijar(orden[a], orden[b], true);
            }
        i->practica.coste = FuncionCoste::Lmax;
    }
    if (problema == 2) {
        // Tantas cadenas como admite su ventana, escritas en otro orden.
        CadenasEscritas cadenas(kMaxCadenas);
        for (std::size_t k = 0; k < orden.size(); ++k)
            cadenas[k % cadenas.size()].push_back(orden[k]);
        orden.clear();
        for (const int c : alAzar(azar, kMaxCadenas))
            orden.insert(orden.end(), cadenas[static_cast<std::size_t>(c - 1)].begin(),
                         cadenas[static_cast<std::size_t>(c - 1)].end());
        i->practica.cadenas = std::move(cadenas);
    }
    if (problema == 4) {
        std::vector<TrabajoUnaMaquina> t;
        for (const Trabajo& x : trabajos) t.push_back({x.proceso, x.limite});
        i->practica.delta = *LeerDelta(std::to_string(TmaxOrdenLimite(t)), '.');
    }
    i->textos = {texto(orden)};
    return i;
}

std::unique_ptr<Instancia> taller(int problema, std::mt19937& azar) {
    auto i = std::make_unique<Instancia>();
    i->practica.problema = problema;
    if (problema == 7) {
        // Máquina 2 sin tiempos: dominada.
        std::vector<TiemposTres> t;
        for (int k = 0; k < kTrabajos; ++k) t.push_back({cero(azar, 0.45), 0, cero(azar, 0.45)});
        CargarProblema(i->p, ProblemaDeTresColumnas(t));
        i->textos = {texto(alAzar(azar, kTrabajos))};
        return i;
    }
    std::vector<Trabajo> trabajos(static_cast<std::size_t>(kTrabajos));
    for (Trabajo& t : trabajos) {
        t.proceso = cero(azar, 0.45);
        t.limite = cero(azar, 0.45);
    }
    CargarProblema(i->p, ProblemaDeDatos(trabajos));
    if (problema == 6) {
        i->textos = {texto(alAzar(azar, kTrabajos))};
        return i;
    }
    // Cada trabajo en una trayectoria al azar; cada máquina, primero los
    // que empiezan en ella, después los de una sola operación y por último
    // los que vienen de la otra: órdenes que nunca se esperan sin fin.
    RutasJ2& r = i->practica.rutas;
    for (const int j : alAzar(azar, kTrabajos))
        std::array{&r.ListaM1, &r.ListaM2, &r.ListaM1M2,
                   &r.ListaM2M1}[std::uniform_int_distribution<std::size_t>(0, 3)(azar)]
            ->push_back(static_cast<Entero>(j));
    const auto une = [](std::initializer_list<const std::vector<Entero>*> listas) {
        std::vector<int> orden;
        for (const auto* l : listas) orden.insert(orden.end(), l->begin(), l->end());
        return texto(orden);
    };
    i->textos = {une({&r.ListaM1M2, &r.ListaM1, &r.ListaM2M1}),
                 une({&r.ListaM2M1, &r.ListaM2, &r.ListaM1M2})};
    return i;
}

std::unique_ptr<Instancia> preparar(int problema) {
    std::mt19937 azar(20261213);
    return problema <= 5 ? unaMaquina(problema, azar) : taller(problema, azar);
}

void BM_EvaluarSecuencia(benchmark::State& estado) {
    const auto i = preparar(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        const auto e = EvaluarSecuencia(i->p, i->practica, i->textos);
        if (!e) {
            estado.SkipWithError(e.rechazo().motivo.c_str());
            return;
        }
        benchmark::DoNotOptimize(e->planificacion.medidas.cmax);
    }
}

void BM_CompararConRegla(benchmark::State& estado) {
    const auto i = preparar(static_cast<int>(estado.range(0)));
    const auto e = EvaluarSecuencia(i->p, i->practica, i->textos);
    if (!e) {
        estado.SkipWithError(e.rechazo().motivo.c_str());
        return;
    }
    for (auto _ : estado) {
        const auto c = CompararConRegla(i->p, i->practica, *e, ',');
        if (!c) {
            estado.SkipWithError(c.rechazo().motivo.c_str());
            return;
        }
        benchmark::DoNotOptimize(c->linea.data());
    }
}

BENCHMARK(BM_EvaluarSecuencia)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompararConRegla)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cronavel
