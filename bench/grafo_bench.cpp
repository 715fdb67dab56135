// Problema 1: la eliminación de ciclos del grafo generado, la transcripción
// literal del procedimiento y la rápida lado a lado (la razón entre las dos
// es una cifra medida), la generación completa y la regla de Lawler.
#include <benchmark/benchmark.h>

#include <random>

#include "core/fichero_datos.h"
#include "quitar_ciclos_literal.h"
#include "solvers/grafo_azar.h"
#include "solvers/lawler.h"

namespace cronavel {
namespace {

// Los arcos sorteados de un grafo de n nodos, siempre los mismos.
MatrizArcos sorteado(int n) {
    Generador generador;
    generador.sembrar(327);
    return SortearArcos(generador, n);
}

void BM_QuitarCiclosLiteral(benchmark::State& estado) {
    const MatrizArcos base = sorteado(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        referencia::QuitarCiclosLiteral literal(base);
        const int pasadas = literal.ejecutar();
        estado.counters["pasadas"] = pasadas;
        estado.counters["quitados"] = literal.quitados();
        // Las dos dan el mismo grafo también aquí, fuera de las pruebas.
        estado.PauseTiming();
        MatrizArcos rapido = base;
        QuitarCiclos(rapido);
        if (!(rapido == literal.resultado())) estado.SkipWithError("grafos distintos");
        estado.ResumeTiming();
    }
}

void BM_QuitarCiclos(benchmark::State& estado) {
    const MatrizArcos base = sorteado(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        MatrizArcos g = base;
        QuitarCiclos(g);
        benchmark::DoNotOptimize(g);
        estado.counters["quitados"] = base.numArcos() - g.numArcos();
    }
}

BENCHMARK(BM_QuitarCiclosLiteral)
    ->Arg(100)
    ->Arg(200)
    ->Arg(327)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_QuitarCiclos)->Arg(100)->Arg(200)->Arg(327)->Unit(benchmark::kMillisecond);

// "&Generar" entero: sorteo y eliminación de ciclos, hasta el mayor número de nodos admitido.
void BM_GenerarGrafo(benchmark::State& estado) {
    for (auto _ : estado) {
        Problema p;
        if (!GenerarGrafo(p, static_cast<int>(estado.range(0)))) {
            estado.SkipWithError("número de nodos rechazado");
            return;
        }
        benchmark::DoNotOptimize(p.Grafo);
    }
}

BENCHMARK(BM_GenerarGrafo)->Arg(327)->Arg(kMaxNodosGenerar)->Unit(benchmark::kMillisecond);

// Un problema cargado de n trabajos con un grafo sin ciclos: el generado, o
// para n mayores uno al azar con arcos solo de menor a mayor número.
Problema cargado(int n) {
    std::mt19937 azar(20261213);
    std::uniform_int_distribution<int> proceso(0, 32000 / n);
    std::uniform_int_distribution<int> limite(0, 32000);
    std::vector<Trabajo> t(static_cast<std::size_t>(n));
    for (Trabajo& x : t) {
        x.proceso = static_cast<Entero>(proceso(azar));
        x.limite = static_cast<Entero>(limite(azar));
    }
    Problema p;
    CargarProblema(p, ProblemaDeDatos(t));
    if (n <= kMaxNodosGenerar) {
        if (!GenerarGrafo(p, n)) throw std::logic_error("no se generó el grafo");
        return p;
    }
    MatrizArcos g(n);
    std::bernoulli_distribution arco(0.01);
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            if (arco(azar)) g.fijar(a, b, true);
    p.Grafo = std::move(g);
    return p;
}

// "&Resolver" tras sus comprobaciones de datos: nodos, ciclos, Lawler y la tabla escrita.
void BM_MinimizarCosteMaximo(benchmark::State& estado) {
    const Problema base = cargado(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        estado.PauseTiming();
        Problema p = base;
        estado.ResumeTiming();
        const auto coste = MinimizarCosteMaximo(p, FuncionCoste::Lmax);
        if (!coste) {
            estado.SkipWithError("rechazado");
            return;
        }
        benchmark::DoNotOptimize(*coste);
    }
}

BENCHMARK(BM_MinimizarCosteMaximo)->Arg(327)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cronavel

BENCHMARK_MAIN();
