#include "ui/dibujo/dibujo_grafo.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/base/twips.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {

namespace {

// Largo de cada trozo recto con que se sigue una curva: a la escala de la
// pantalla, unos 5 píxeles, que no se distinguen de la curva.
constexpr double kTrozo = 4;  // puntos
// Media anchura de la punta de flecha respecto de su largo, la de Graphviz.
constexpr double kAnchuraPunta = 0.35;

QPointF aTwips(PuntoTrazado p) {
    return {kMargenGrafo + p.x * kTwipsPorPunto, kMargenGrafo + p.y * kTwipsPorPunto};
}

double largo(PuntoTrazado a, PuntoTrazado b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Cada tramo de Bézier cúbica en tantos trozos rectos como pide su polígono
// de control, que nunca es más corto que la curva.
std::vector<QPointF> seguirCurva(const std::vector<PuntoTrazado>& c) {
    std::vector<QPointF> puntos{aTwips(c.front())};
    for (std::size_t i = 0; i + 3 < c.size(); i += 3) {
        const double control =
            largo(c[i], c[i + 1]) + largo(c[i + 1], c[i + 2]) + largo(c[i + 2], c[i + 3]);
        const int trozos = std::clamp(static_cast<int>(std::ceil(control / kTrozo)), 1, 64);
        for (int k = 1; k <= trozos; ++k) {
            const double u = static_cast<double>(k) / trozos;
            const double v = 1 - u;
            const double a = v * v * v, b = 3 * v * v * u, d = 3 * v * u * u, e = u * u * u;
            puntos.push_back(
                aTwips({a * c[i].x + b * c[i + 1].x + d * c[i + 2].x + e * c[i + 3].x,
                        a * c[i].y + b * c[i + 1].y + d * c[i + 2].y + e * c[i + 3].y}));
        }
    }
    return puntos;
}

// Triángulo de la punta: el vértice en `punta` y la base, perpendicular al
// arco, centrada en `base`.
std::vector<QPointF> punta(PuntoTrazado base, PuntoTrazado punta) {
    const double dx = punta.x - base.x;
    const double dy = punta.y - base.y;
    const PuntoTrazado n{-dy * kAnchuraPunta, dx * kAnchuraPunta};
    return {aTwips(punta), aTwips({base.x + n.x, base.y + n.y}),
            aTwips({base.x - n.x, base.y - n.y})};
}

}  // namespace

QSizeF tamanoGrafo(const Trazado& trazado) {
    return {trazado.ancho * kTwipsPorPunto + 2 * kMargenGrafo,
            trazado.alto * kTwipsPorPunto + 2 * kMargenGrafo};
}

void DibujarGrafo(Superficie& superficie, const Trazado& trazado) {
    for (const ArcoTrazado& arco : trazado.arcos) {
        superficie.polilinea(seguirCurva(arco.curva));
        superficie.poligono(punta(arco.curva.back(), arco.punta));
    }
    // Los textos se centran con las medidas de la letra de la superficie,
    // que es con la que se pintan.
    const QFontMetricsF medidas(superficie.font());
    const double twipsPorPixel = 1440.0 / puntosPorPulgada();
    const double altoTexto = medidas.height() * twipsPorPixel;
    for (const NodoTrazado& nodo : trazado.nodos) {
        const QPointF centro = aTwips(nodo.centro);
        superficie.circulo(centro, nodo.ancho / 2 * kTwipsPorPunto, Qt::black, QColor(Qt::white));
        const QString numero = QString::number(nodo.nodo);
        const double anchoTexto = medidas.horizontalAdvance(numero) * twipsPorPixel;
        superficie.texto({centro.x() - anchoTexto / 2, centro.y() - altoTexto / 2}, numero);
    }
}

}  // namespace cronavel
