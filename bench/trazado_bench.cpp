// Problema 1 dibujado: la disposición de Graphviz de grafos generados, el
// completo o con los arcos implícitos ocultos, hasta el mayor que se admite;
// la reducción transitiva; y el camino entero hasta la pantalla: reducción,
// disposición con un trazador nuevo, dibujo en la superficie y un pintado
// del tamaño de una pantalla.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "grafos_prueba.h"
#include "solvers/grafo_azar.h"
#include "solvers/reduccion_transitiva.h"
#include "trazado/trazado_grafo.h"
#include "ui/dibujo/dibujo_grafo.h"
#include "ui/dibujo/medida_texto.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {
namespace {

// El grafo de "&Generar" con n nodos, siempre el mismo.
MatrizArcos generado(int n) {
    Problema p;
    p.generador.sembrar(327);
    if (!GenerarGrafo(p, n)) throw std::logic_error("no se generó el grafo");
    return p.Grafo;
}

MatrizArcos reducido(const MatrizArcos& g) {
    auto r = ReduccionTransitiva(g);
    if (!r) throw std::logic_error("el grafo generado tiene ciclos");
    return *r;
}

void contar(benchmark::State& estado, const MatrizArcos& g) {
    const TamanoTrazado t = MedirTrazado(g);
    estado.counters["nodos"] = t.nodos;
    estado.counters["arcos"] = t.arcos;
    estado.counters["tamano"] = static_cast<double>(t.total());
}

void trazar(benchmark::State& estado, const MatrizArcos& g) {
    contar(estado, g);
    Trazador trazador;
    for (auto _ : estado) {
        auto t = trazador.trazar(g);
        if (!t) {
            estado.SkipWithError(t.rechazo().motivo.c_str());
            return;
        }
        benchmark::DoNotOptimize(t);
    }
}

void BM_TrazarCompleto(benchmark::State& estado) {
    trazar(estado, generado(static_cast<int>(estado.range(0))));
}

void BM_TrazarReducido(benchmark::State& estado) {
    trazar(estado, reducido(generado(static_cast<int>(estado.range(0)))));
}

void BM_TrazarCadenaYAbanico(benchmark::State& estado) {
    trazar(estado, cadenaYAbanico(static_cast<int>(estado.range(0))));
}

// Con la semilla de las medidas, 120 nodos es el mayor grafo generado
// completo que se dibuja, y 440 el mayor reducido; 125 nodos en cadena y
// abanico suman 7998.
BENCHMARK(BM_TrazarCompleto)->Arg(20)->Arg(60)->Arg(100)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrazarReducido)->Arg(60)->Arg(200)->Arg(327)->Arg(440)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrazarCadenaYAbanico)->Arg(60)->Arg(125)->Unit(benchmark::kMillisecond);

void BM_ReduccionTransitiva(benchmark::State& estado) {
    const MatrizArcos g = generado(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        auto r = ReduccionTransitiva(g);
        benchmark::DoNotOptimize(r);
    }
}

BENCHMARK(BM_ReduccionTransitiva)
    ->Arg(60)
    ->Arg(327)
    ->Arg(kMaxNodosGenerar)
    ->Unit(benchmark::kMillisecond);

// Del grafo cargado a la pantalla, con los arcos implícitos ocultos o no.
void BM_EnPantalla(benchmark::State& estado) {
    const MatrizArcos g = generado(static_cast<int>(estado.range(0)));
    const bool ocultar = estado.range(1) != 0;
    contar(estado, ocultar ? reducido(g) : g);
    Superficie superficie(nullptr);
    superficie.fijarLugar(0, 0, 1600 * 15, 1000 * 15);
    const MedidaTexto medida(superficie.font());
    QImage pantalla(1600, 1000, QImage::Format_RGB32);
    for (auto _ : estado) {
        const MatrizArcos dibujado = ocultar ? reducido(g) : g;
        Trazador trazador;
        const auto t = trazador.trazar(dibujado);
        if (!t) {
            estado.SkipWithError(t.rechazo().motivo.c_str());
            return;
        }
        superficie.mostrar(DibujoGrafo(*t, medida));
        QPainter pintor(&pantalla);
        superficie.pintar(pintor);
    }
    estado.counters["primitivas"] = static_cast<double>(superficie.primitivas().size());
}

BENCHMARK(BM_EnPantalla)
    ->Args({60, 0})
    ->Args({60, 1})
    ->Args({327, 1})
    ->ArgNames({"nodos", "ocultar"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cronavel
