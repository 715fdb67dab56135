// Coste de "&Resolver" en F2 | | Cmax: de la tabla A cargada a las dos tablas
// escritas y ordenadas. La construcción de Johnson es O(N log N).
#include <benchmark/benchmark.h>

#include <random>

#include "core/fichero_datos.h"
#include "solvers/johnson.h"

namespace cronavel {
namespace {

// Problema cargado con tiempos al azar entre 0 y `maximo`, elegido para que
// las sumas quepan en 16 bits.
Problema cargado(int trabajos, int maximo) {
    std::mt19937 azar(20261213);
    std::uniform_int_distribution<int> tiempo(0, maximo);
    std::vector<Trabajo> t(static_cast<std::size_t>(trabajos));
    for (Trabajo& x : t) {
        x.proceso = static_cast<Entero>(tiempo(azar));
        x.limite = static_cast<Entero>(tiempo(azar));
    }
    Problema p;
    CargarProblema(p, ProblemaDeDatos(t));
    return p;
}

void BM_ResolverJohnson(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    // Con N = 32767 los tiempos son 0 o 1: la media de las sumas queda a la mitad del rango.
    const Problema base = cargado(n, std::max(1, 32000 / n));
    for (auto _ : estado) {
        estado.PauseTiming();
        Problema p = base;
        estado.ResumeTiming();
        const auto cmax = ResolverJohnson(p);
        if (!cmax) {
            estado.SkipWithError("la instancia no cabe en 16 bits");
            return;
        }
        benchmark::DoNotOptimize(*cmax);
    }
}

BENCHMARK(BM_ResolverJohnson)->Arg(327)->Arg(5000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cronavel
