// Coste de "&Resolver" en los problemas 4 y 5: de la tabla A cargada a la
// planificación escrita (problema 4) o a la lista entera de puntos eficientes
// (problema 5). Cada planificación se construye hacia atrás en O(N log N).
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

#include "core/fichero_datos.h"
#include "core/generar.h"
#include "solvers/con_delta.h"
#include "solvers/puntos_eficientes.h"

namespace cronavel {
namespace {

// N = 327 es el mayor problema que genera el programa (tiempos de 1 a 100);
// con N = 5000 los tiempos van de 1 a 6 para que la suma quepa en 16 bits.
// Las fechas límite, como las del generador, en un intervalo alrededor de
// una fracción de la suma de los tiempos: aquí de 0,2 a 1 veces esa suma,
// lo que da muchos puntos eficientes.
Problema cargado(int trabajos) {
    Problema p;
    if (trabajos == 327) {
        auto nuevo = GenerarProblema(p.generador, {327, 1, 0.4, 0.8});
        if (!nuevo) throw std::runtime_error("no se generó");
        CargarProblema(p, std::move(*nuevo));
        return p;
    }
    std::mt19937 azar(20261213);
    std::uniform_int_distribution<int> tiempo(1, 6);
    std::vector<Trabajo> t(static_cast<std::size_t>(trabajos));
    int suma = 0;
    for (Trabajo& x : t) {
        x.proceso = static_cast<Entero>(tiempo(azar));
        suma += x.proceso;
    }
    std::uniform_int_distribution<int> limite(suma / 5, suma);
    for (Trabajo& x : t) x.limite = static_cast<Entero>(limite(azar));
    CargarProblema(p, ProblemaDeDatos(t));
    return p;
}

void BM_ResolverConDelta(benchmark::State& estado) {
    const Problema base = cargado(static_cast<int>(estado.range(0)));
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
    const Problema base = cargado(static_cast<int>(estado.range(0)));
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
        benchmark::DoNotOptimize(p.Eficientes.data());
    }
    estado.counters["puntos"] = static_cast<double>(puntos);
}

BENCHMARK(BM_ResolverConDelta)->Arg(327)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcularPuntosEficientes)->Arg(327)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cronavel
