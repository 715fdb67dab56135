// Coste de ReglaJohnson, que busca en cada paso el menor tiempo entre los
// pendientes: cuadrático en el número de trabajos.
#include <benchmark/benchmark.h>

#include <random>

#include "core/fichero_datos.h"
#include "core/ordenar.h"
#include "solvers/johnson.h"

namespace cronavel {
namespace {

// Tablas preparadas como las deja "&Resolver" justo antes de la regla, con
// tiempos al azar entre 1 y `maximo`, elegido para que las sumas quepan en 16 bits.
std::optional<Problema> preparado(int trabajos, int maximo) {
    std::mt19937 azar(20261213);
    std::uniform_int_distribution<int> tiempo(1, maximo);
    std::vector<Trabajo> t(static_cast<std::size_t>(trabajos));
    for (Trabajo& x : t) {
        x.proceso = static_cast<Entero>(tiempo(azar));
        x.limite = static_cast<Entero>(tiempo(azar));
    }
    Problema p;
    CargarTrabajos(p, t);
    if (ResolverJohnson(p)) return std::nullopt;
    Restablecer(p, p.Trabajos);
    Restablecer(p, p.Trabajos2);
    return p;
}

void BM_ReglaJohnson(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    const std::optional<Problema> base = preparado(n, 32000 / n);
    if (!base) {
        estado.SkipWithError("la instancia no cabe en 16 bits");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        Problema p = *base;
        estado.ResumeTiming();
        ReglaJohnson(p);
        benchmark::DoNotOptimize(p.Trabajos2[n].fin);
    }
}

BENCHMARK(BM_ReglaJohnson)->Arg(327)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cronavel
