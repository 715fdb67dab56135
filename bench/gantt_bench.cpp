// Coste de un diagrama de Gantt completo del problema 6: ejes, dos barras por
// trabajo y un pintado de la superficie en una imagen.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "core/fichero_datos.h"
#include "solvers/johnson.h"
#include "ui/base/programa.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/superficie.h"
#include "ui/plataforma/plataforma_qt.h"

namespace cronavel {
namespace {

void BM_DiagramaCompleto(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    PlataformaQt plataforma;
    Programa programa(plataforma);
    Problema& p = programa.problema();
    std::mt19937 azar(20261213);
    std::uniform_int_distribution<int> tiempo(1, 99);
    std::vector<Trabajo> t(static_cast<std::size_t>(n));
    for (Trabajo& x : t) {
        x.proceso = static_cast<Entero>(tiempo(azar));
        x.limite = static_cast<Entero>(tiempo(azar));
    }
    CargarProblema(p, ProblemaDeDatos(t));
    if (!ResolverJohnson(p)) {
        estado.SkipWithError("la instancia no cabe en 16 bits");
        return;
    }
    const Entero makespan = p.Trabajos2[n].fin;
    Superficie& superficie = programa.ventana<Form_Gantt>().superficie();
    QImage imagen(superficie.size(), QImage::Format_RGB32);

    for (auto _ : estado) {
        DibujarEjes(programa, 2, makespan);
        for (int i = 1; i <= n; ++i) {
            const Trabajo& a = p.Trabajos[i];
            const Trabajo& b = p.Trabajos2[i];
            DibujarTrabajo(programa, 1, a.inicio, a.fin, a);
            DibujarTrabajo(programa, 2, b.inicio, b.fin, b);
        }
        QPainter pintor(&imagen);
        superficie.pintar(pintor);
    }
    estado.counters["primitivas"] = static_cast<double>(superficie.primitivas().size());
    estado.counters["ancho_px"] = imagen.width();
    estado.counters["alto_px"] = imagen.height();
}

BENCHMARK(BM_DiagramaCompleto)->Arg(327)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cronavel
