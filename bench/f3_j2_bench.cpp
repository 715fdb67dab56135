// Coste de "&Resolver" en F3 | | Cmax con máquina dominada y en
// J2 | mj <= 2 | Cmax: de las tablas cargadas a las tablas escritas y
// ordenadas. Las dos reglas usan la construcción de Johnson, O(N log N).
#include <benchmark/benchmark.h>

#include <random>

#include "core/fichero_datos.h"
#include "core/fichero_tres.h"
#include "solvers/jackson.h"
#include "solvers/johnson_f3.h"

namespace cronavel {
namespace {

// Con N = 32767 los tiempos son 0 o 1 para que las sumas quepan en 16 bits;
// la máquina 2 del taller de flujo, dominada, no tiene tiempos.
Entero tiempo(std::mt19937& azar, int n) {
    return static_cast<Entero>(std::uniform_int_distribution<int>(0, std::max(1, 32000 / n))(azar));
}

void BM_ResolverJohnsonF3(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    std::mt19937 azar(20261213);
    std::vector<TiemposTres> tiempos(static_cast<std::size_t>(n));
    for (TiemposTres& t : tiempos) t = {tiempo(azar, n), 0, tiempo(azar, n)};
    Problema base;
    CargarProblema(base, ProblemaDeTresColumnas(tiempos));
    for (auto _ : estado) {
        estado.PauseTiming();
        Problema p = base;
        estado.ResumeTiming();
        const auto cmax = ResolverJohnsonF3(p);
        if (!cmax) {
            estado.SkipWithError(cmax.rechazo().motivo.c_str());
            return;
        }
        benchmark::DoNotOptimize(*cmax);
    }
}

void BM_ResolverJackson(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    std::mt19937 azar(20261213);
    std::vector<Trabajo> trabajos(static_cast<std::size_t>(n));
    for (Trabajo& t : trabajos) {
        t.proceso = tiempo(azar, n);
        t.limite = tiempo(azar, n);
    }
    Problema base;
    CargarProblema(base, ProblemaDeDatos(trabajos));
    // Una cuarta parte de los trabajos por trayectoria, en un orden al azar.
    std::vector<Entero> orden(static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j) orden[static_cast<std::size_t>(j - 1)] = static_cast<Entero>(j);
    std::shuffle(orden.begin(), orden.end(), azar);
    RutasJ2 rutas;
    for (std::size_t k = 0; k < orden.size(); ++k)
        (k % 4 == 0   ? rutas.ListaM1
         : k % 4 == 1 ? rutas.ListaM2
         : k % 4 == 2 ? rutas.ListaM1M2
                      : rutas.ListaM2M1)
            .push_back(orden[k]);
    for (auto _ : estado) {
        estado.PauseTiming();
        Problema p = base;
        estado.ResumeTiming();
        const auto cmax = ResolverJackson(p, rutas);
        if (!cmax) {
            estado.SkipWithError(cmax.rechazo().motivo.c_str());
            return;
        }
        benchmark::DoNotOptimize(*cmax);
    }
}

BENCHMARK(BM_ResolverJohnsonF3)->Arg(327)->Arg(5000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResolverJackson)->Arg(327)->Arg(5000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cronavel
