// Coste de "&Resolver" en los problemas 4 y 5: de la tabla A cargada a la
// planificación escrita (problema 4) o a la lista entera de puntos eficientes
// (problema 5). Cada planificación se construye hacia atrás en O(N log N).
//
// La memoria de la enumeración se mide contando los bytes que se piden al
// montón: este ejecutable sustituye operator new y operator delete y lleva
// la cuenta de los bytes vivos (malloc_usable_size de cada bloque) y de su
// máximo.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "con_fechas.h"
#include "solvers/con_delta.h"
#include "solvers/puntos_eficientes.h"

namespace {

// Sin hilos que pidan memoria mientras se mide: Google Benchmark mide en el
// hilo principal.
std::size_t bytesVivos = 0;
std::size_t bytesPico = 0;

}  // namespace

void* operator new(std::size_t bytes) {
    void* bloque = std::malloc(std::max<std::size_t>(bytes, 1));
    if (!bloque) throw std::bad_alloc();
    bytesVivos += malloc_usable_size(bloque);
    bytesPico = std::max(bytesPico, bytesVivos);
    return bloque;
}

void operator delete(void* bloque) noexcept {
    if (!bloque) return;
    bytesVivos -= malloc_usable_size(bloque);
    std::free(bloque);
}

void operator delete(void* bloque, std::size_t) noexcept { operator delete(bloque); }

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

// Tiempo de la enumeración entera, con los puntos que halla y dos medidas de
// memoria: bytes_pico, el máximo de bytes vivos durante la enumeración por
// encima de los que había antes, y bytes_lista, los que ocupa la lista que
// queda en el problema.
void BM_CalcularPuntosEficientes(benchmark::State& estado) {
    const Problema base = conFechas(static_cast<int>(estado.range(0)), 20261213);
    std::size_t puntos = 0;
    std::size_t pico = 0;
    std::size_t lista = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        Problema p = base;
        const std::size_t antes = bytesVivos;
        bytesPico = bytesVivos;
        estado.ResumeTiming();
        if (const auto calculados = CalcularPuntosEficientes(p); !calculados) {
            estado.SkipWithError(calculados.rechazo().motivo.c_str());
            return;
        }
        puntos = p.Eficientes.size();
        benchmark::DoNotOptimize(p.Eficientes.puntos.data());
        estado.PauseTiming();
        pico = bytesPico - antes;
        lista = bytesVivos - antes;
        estado.ResumeTiming();
    }
    estado.counters["puntos"] = static_cast<double>(puntos);
    estado.counters["bytes_pico"] = static_cast<double>(pico);
    estado.counters["bytes_lista"] = static_cast<double>(lista);
}

// Lo que cuesta una entrada de la lista del problema 5 cuando se muestra:
// rehacer la planificación de un punto desde su cota y escribir su texto.
void BM_TextoDeUnPunto(benchmark::State& estado) {
    Problema p = conFechas(static_cast<int>(estado.range(0)), 20261213);
    if (const auto calculados = CalcularPuntosEficientes(p); !calculados) {
        estado.SkipWithError(calculados.rechazo().motivo.c_str());
        return;
    }
    const PlanificacionesEficientes planificaciones(p.Eficientes);
    std::size_t k = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(planificaciones.texto(k));
        k = (k + 1) % planificaciones.size();
    }
}

BENCHMARK(BM_ResolverConDelta)->Arg(327)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcularPuntosEficientes)
    ->Arg(327)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextoDeUnPunto)->Arg(327)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cronavel
