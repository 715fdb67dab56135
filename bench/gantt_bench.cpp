// Coste del diagrama de Gantt del problema 6 con 327, 5.000 y 32.767
// trabajos, por partes: armarlo barra a barra (DibujarEjes y DibujarTrabajo),
// colocar sus rótulos para el tamaño de la ventana y un zoom, pintar lo que
// se ve y, todo seguido, lo que tarda en verse desde que se pide.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <optional>
#include <random>

#include "core/fichero_datos.h"
#include "solvers/johnson.h"
#include "ui/base/programa.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/grafico_gantt.h"
#include "ui/dibujo/superficie.h"
#include "ui/plataforma/plataforma_qt.h"

namespace cronavel {
namespace {

// Un problema 6 de n trabajos resuelto, con tiempos que dejan el fin del
// programa dentro de los 16 bits.
class Diagrama {
public:
    explicit Diagrama(int n) : programa_(plataforma_), n_(n) {
        Problema& p = programa_.problema();
        const int mayor = std::max(1, 40000 / n);
        std::mt19937 azar(20261213);
        std::uniform_int_distribution<int> tiempo(mayor == 1 ? 0 : 1, mayor);
        std::vector<Trabajo> t(static_cast<std::size_t>(n));
        for (Trabajo& x : t) {
            x.proceso = static_cast<Entero>(tiempo(azar));
            x.limite = static_cast<Entero>(tiempo(azar));
        }
        CargarProblema(p, ProblemaDeDatos(t));
        resuelto_ = static_cast<bool>(ResolverJohnson(p));
    }

    bool resuelto() const { return resuelto_; }
    Form_Gantt& ventana() { return programa_.ventana<Form_Gantt>(); }
    Superficie& superficie() { return ventana().superficie(); }

    void armar() {
        const Problema& p = programa_.problema();
        DibujarEjes(programa_, 2, p.Trabajos2[n_].fin);
        for (int i = 1; i <= n_; ++i) {
            DibujarTrabajo(programa_, 1, p.Trabajos[i].inicio, p.Trabajos[i].fin, p.Trabajos[i]);
            DibujarTrabajo(programa_, 2, p.Trabajos2[i].inicio, p.Trabajos2[i].fin, p.Trabajos2[i]);
        }
    }

private:
    PlataformaQt plataforma_;
    Programa programa_;
    int n_;
    bool resuelto_ = false;
};

bool preparar(benchmark::State& estado, Diagrama& d) {
    if (d.resuelto()) return true;
    estado.SkipWithError("la instancia no cabe en 16 bits");
    return false;
}

void contar(benchmark::State& estado, Superficie& s) {
    estado.counters["primitivas"] = static_cast<double>(s.primitivas().size());
    estado.counters["ancho_px"] = s.width();
    estado.counters["alto_px"] = s.height();
}

// Armar la descripción: las dos operaciones de siempre, una vez por barra.
void BM_Armar(benchmark::State& estado) {
    Diagrama d(static_cast<int>(estado.range(0)));
    if (!preparar(estado, d)) return;
    for (auto _ : estado) d.armar();
}

// Dibujarlo y colocar sus rótulos para lo que se ve, con zoom range(1).
void BM_Colocar(benchmark::State& estado) {
    Diagrama d(static_cast<int>(estado.range(0)));
    if (!preparar(estado, d)) return;
    d.armar();
    Superficie& s = d.superficie();
    s.fijarZoom(static_cast<double>(estado.range(1)));
    for (auto _ : estado) {
        s.invalidar();
        benchmark::DoNotOptimize(s.dibujo().primitivas.data());
    }
    contar(estado, s);
}

// Pintar lo que se ve de la superficie, ya dibujada, con zoom range(1).
void BM_PintarVisible(benchmark::State& estado) {
    Diagrama d(static_cast<int>(estado.range(0)));
    if (!preparar(estado, d)) return;
    d.armar();
    Superficie& s = d.superficie();
    s.fijarZoom(static_cast<double>(estado.range(1)));
    s.barraHorizontal()->setValue(s.barraHorizontal()->maximum() / 2);
    QImage imagen(s.size(), QImage::Format_RGB32);
    s.render(&imagen);
    for (auto _ : estado) s.render(&imagen);
    contar(estado, s);
}

// Desde que se pide hasta que está pintado: armar, colocar y pintar.
void BM_EnPantalla(benchmark::State& estado) {
    Diagrama d(static_cast<int>(estado.range(0)));
    if (!preparar(estado, d)) return;
    Superficie& s = d.superficie();
    QImage imagen(s.size(), QImage::Format_RGB32);
    for (auto _ : estado) {
        d.armar();
        s.render(&imagen);
    }
    contar(estado, s);
}

const std::vector<std::int64_t> kTrabajos{327, 5000, 32767};

BENCHMARK(BM_Armar)->ArgsProduct({kTrabajos})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Colocar)->ArgsProduct({kTrabajos, {1, 8}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PintarVisible)->ArgsProduct({kTrabajos, {1, 8}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnPantalla)->ArgsProduct({kTrabajos})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cronavel
