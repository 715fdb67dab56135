// Coste de "&Resolver" en los problemas 4 y 5: de la tabla A cargada a la
// planificación escrita (problema 4) o a la lista entera de puntos eficientes
// (problema 5). Cada planificación se construye hacia atrás en O(N log N).
#include <benchmark/benchmark.h>

#include "con_fechas.h"
#include "solvers/con_delta.h"
#include "solvers/puntos_eficientes.h"

namespace cronavel {
namespace {

void BM_ResolverConDelta(benchmark::State& estado) {
    const Problema base = conFechas(static_cast<int>(estado.range(0)), 20261213);
    // El menor Delta admitido, el que más fechas tope hace cumplir.
    const int menor = TmaxOrdenLimite(LeerTrabajos(base));
    const DeltaEscrito delta{static_cast<double>(menor), aEntero(menor)};
    for (auto _ : estado) {
        estado.PauseTiming();
        Problema p = base;
        estado.ResumeTiming();
        const auto solucion = ResolverConDelta(p, delta);
        if (!solucion) {
            estado.SkipWithError(solucion.rechazo().motivo.c_str());
            return;
        }
        benchmark::DoNotOptimize(solucion->fmedio);
    }
}

void BM_CalcularPuntosEficientes(benchmark::State& estado) {
    const Problema base = conFechas(static_cast<int>(estado.range(0)), 20261213);
    std::size_t puntos = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        Problema p = base;
        estado.ResumeTiming();
        if (const auto calculados = CalcularPuntosEficientes(p); !calculados) {
            estado.SkipWithError(calculados.rechazo().motivo.c_str());
            return;
        }
        puntos = p.Eficientes.size();
        benchmark::DoNotOptimize(p.Eficientes.puntos.data());
    }
    estado.counters["puntos"] = static_cast<double>(puntos);
}

BENCHMARK(BM_ResolverConDelta)->Arg(327)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcularPuntosEficientes)->Arg(327)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cronavel
