/*
 * Connects a Gantt description to a Superficie. It installs a producer that redraws the diagram
 * with DibujarGantt for the current visible size and zoom, and a help callback that maps a point
 * to the bar under it. mostrar replaces the description and redraws at once; editar hands out the
 * description for in-place changes and only invalidates. Both discard the per-machine start-order
 * cache, which ordenar rebuilds lazily on the next hit test.
 */
#include "ui/dibujo/grafico_gantt.h"

#include <algorithm>
#include <numeric>

#include "ui/base/programa.h"
#include "ui/dibujo/medida_texto.h"
#include "ui/dibujo/superficie.h"
#include "ui/plataforma/plataforma.h"

namespace cronavel {

namespace {

// Una barra estrecha se alcanza con el ratón a 3 píxeles de su centro.
constexpr double kAlcance = 45;

}  // namespace

ColorDeTrabajo ColoresDelPrograma(Programa& programa) {
    // The lambda captures the Programa by reference, so the Programa must outlive the returned
    // function.
    return [&programa](int trabajo) {
        const ColorRgb c =
            programa.colores().color(trabajo, programa.problema().generador,
                                     [&programa] { return programa.plataforma().ticks(); });
        return QColor(c.rojo, c.verde, c.azul);
    };
}

GraficoGantt::GraficoGantt(Superficie& superficie, ColorDeTrabajo color)
    : QObject(&superficie), superficie_(superficie), color_(std::move(color)) {}

void GraficoGantt::ocupar() {
    // If the surface already has any producer, nothing is reinstalled.
    if (superficie_.conProductor()) return;
    superficie_.fijarProductor(
        [this](QSizeF visible, double zoom) {
            // The text measure is built from the surface font at every draw, so a font change
            // shows on the next redraw.
            return DibujarGantt(gantt_, visible, zoom, MedidaTexto(superficie_.font()), color_);
        },
        kEjeGantt);
    superficie_.fijarAyuda([this](QPointF punto) { return ayudaEn(punto); });
}

void GraficoGantt::mostrar(Gantt gantt) {
    gantt_ = std::move(gantt);
    // Bar positions may have changed, so the start order is rebuilt on the next hit test.
    ordenadas_ = false;
    if (superficie_.conProductor()) {
        superficie_.rehacer();
    } else {
        ocupar();
    }
}

Gantt& GraficoGantt::editar() {
    ordenadas_ = false;
    if (superficie_.conProductor())
        superficie_.invalidar();
    else
        ocupar();
    return gantt_;
}

EscalaGantt GraficoGantt::escala() const {
    return EscalaDeGantt(gantt_, superficie_.visibleTwips(), superficie_.zoom(),
                         MedidaTexto(superficie_.font()));
}

void GraficoGantt::ordenar() const {
    if (ordenadas_) return;
    // For each machine, bar indices are sorted by start; the stable sort keeps drawing order among
    // equal starts.
    porInicio_.assign(gantt_.maquinas.size(), {});
    for (std::size_t m = 0; m < gantt_.maquinas.size(); ++m) {
        const auto& barras = gantt_.maquinas[m];
        auto& orden = porInicio_[m];
        orden.resize(barras.size());
        std::iota(orden.begin(), orden.end(), std::size_t{0});
        std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
            return barras[a].inicio < barras[b].inicio;
        });
    }
    ordenadas_ = true;
}

std::optional<std::pair<int, std::size_t>> GraficoGantt::barraEn(QPointF punto) const {
    // The scale comes from the current size and zoom, so the hit test matches what is on screen.
    const EscalaGantt e = escala();
    if (!e.conBarras) return std::nullopt;
    ordenar();
    for (std::size_t m = 0; m < gantt_.maquinas.size(); ++m) {
        const double y = e.base(static_cast<int>(m) + 1);
        // A bar spans from its band's base line up by altoBarra.
        if (punto.y() < y - e.altoBarra || punto.y() > y) continue;
        const auto& barras = gantt_.maquinas[m];
        const auto& orden = porInicio_[m];
        // La primera barra que empieza después del punto; el punto está en
        // la anterior o, por el alcance, en alguna de sus vecinas.
        const auto siguiente =
            std::upper_bound(orden.begin(), orden.end(), punto.x(),
                             [&](double x, std::size_t i) { return x < e.x(barras[i].inicio); });
        // Example: bars start at x 350, 500 and 700 and the point is at 600; siguiente is the 700
        // bar, k = 2, and bars 0 to 2 are checked.
        const auto k = siguiente - orden.begin();
        std::optional<std::size_t> mejor;
        // Only a bar edge within kAlcance can win; with <=, a later candidate at equal distance
        // replaces an earlier one.
        double distancia = kAlcance;
        for (auto j = std::max<std::ptrdiff_t>(0, k - 2);
             j < std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(orden.size()), k + 2); ++j) {
            const BarraGantt& b = barras[orden[static_cast<std::size_t>(j)]];
            const double x1 = e.x(b.inicio);
            const double x2 = e.x(b.fin);
            if (punto.x() >= x1 && punto.x() <= x2)
                return std::pair{static_cast<int>(m) + 1, orden[static_cast<std::size_t>(j)]};
            const double d = std::min(std::abs(punto.x() - x1), std::abs(punto.x() - x2));
            if (d <= distancia) {
                distancia = d;
                mejor = orden[static_cast<std::size_t>(j)];
            }
        }
        // With no bar near enough on this machine, the search goes on to the next band.
        if (mejor) return std::pair{static_cast<int>(m) + 1, *mejor};
    }
    return std::nullopt;
}

QString GraficoGantt::ayudaEn(QPointF punto) const {
    const auto barra = barraEn(punto);
    if (!barra) return {};
    // barraEn counts machines from 1, so the index into maquinas is one less.
    return AyudaDeBarra(gantt_.maquinas[static_cast<std::size_t>(barra->first - 1)][barra->second],
                        barra->first);
}

}  // namespace cronavel
