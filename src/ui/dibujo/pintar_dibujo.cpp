/*
 * Paints a drawing's primitives through QPainter, mapping drawing twips to painter coordinates
 * with an Encuadre's origin and scale. It also builds the horizontal interval of each primitive
 * that feeds IndiceX. PintarDibujo fills the white background and scales the font. It then walks
 * either every primitive or only those the index returns for the visible span, keeping the drawing
 * order. Fixed primitives ignore horizontal scrolling and get their own clip; once the view is
 * scrolled, moving ones are clipped to the right of the fixed band.
 */
#include "ui/dibujo/pintar_dibujo.h"

#include <QPainter>
#include <algorithm>
#include <limits>
#include <optional>

#include "ui/base/twips.h"
#include "ui/dibujo/indice_x.h"

namespace cronavel {

namespace {

// De los twips del dibujo a las medidas del pintor.
class Transformacion {
public:
    explicit Transformacion(const Encuadre& e) : e_(e) {}

    // A fixed primitive keeps its x and only follows the vertical origin; both coordinates then
    // scale by escala before rounding to the painter's integer grid.
    QPoint punto(QPointF t, bool fija) const {
        return puntoTwips((t.x() - (fija ? 0.0 : e_.origen.x())) * e_.escala,
                          (t.y() - e_.origen.y()) * e_.escala);
    }
    int largo(double twips) const { return aPixeles(twips * e_.escala); }
    QPolygon poligono(const std::vector<QPointF>& puntos, bool fija) const {
        QPolygon r;
        r.reserve(static_cast<qsizetype>(puntos.size()));
        for (const QPointF& t : puntos) r.append(punto(t, fija));
        return r;
    }

private:
    Encuadre e_;
};

void pintarPrimitiva(QPainter& pintor, const Primitiva& p, const Transformacion& t, int ascenso) {
    const QPoint a = t.punto(p.desde, p.fija);
    const QPoint b = t.punto(p.hasta, p.fija);
    const auto pluma = [&] {
        // A grosor of 0 or less gives Qt's zero-width pen, one device pixel at any scale; a
        // positive thickness keeps at least one pixel after scaling.
        return QPen(p.color, p.grosor > 0 ? std::max(1, t.largo(p.grosor)) : 0);
    };
    switch (p.tipo) {
        case Primitiva::Tipo::Linea:
            pintor.setPen(pluma());
            pintor.drawLine(a, b);
            break;
        case Primitiva::Tipo::Caja:
            // Bordes incluidos: una caja de ancho cero es una raya vertical.
            pintor.fillRect(QRect(a, b).normalized(), p.color);
            break;
        case Primitiva::Tipo::Contorno:
            pintor.setPen(pluma());
            pintor.setBrush(Qt::NoBrush);
            // Drawn as a four-corner polygon with no brush, so only the pen outline shows.
            pintor.drawPolygon(QPolygon({a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y())}));
            break;
        case Primitiva::Tipo::Circulo: {
            const int r = t.largo(p.radio);
            pintor.setPen(pluma());
            pintor.setBrush(p.relleno ? QBrush(*p.relleno) : QBrush(Qt::NoBrush));
            pintor.drawEllipse(a, r, r);
            break;
        }
        case Primitiva::Tipo::Polilinea:
            pintor.setPen(pluma());
            pintor.drawPolyline(t.poligono(p.puntos, p.fija));
            break;
        case Primitiva::Tipo::Poligono:
            pintor.setPen(pluma());
            pintor.setBrush(p.relleno ? QBrush(*p.relleno) : QBrush(Qt::NoBrush));
            pintor.drawPolygon(t.poligono(p.puntos, p.fija));
            break;
        case Primitiva::Tipo::Texto:
            if (p.relleno) {
                const QFontMetrics m = pintor.fontMetrics();
                // The background box is measured with the painter's font, which is already scaled.
                pintor.fillRect(QRect(a.x(), a.y(), m.horizontalAdvance(p.texto), m.height()),
                                *p.relleno);
            }
            pintor.setPen(p.color);
            // drawText at a point puts the baseline there, so adding the ascent brings the top of
            // the text to the primitive's corner.
            pintor.drawText(QPoint(a.x(), a.y() + ascenso), p.texto);
            break;
    }
}

}  // namespace

void PintarDibujo(QPainter& pintor, const Dibujo& dibujo, const QFont& letra,
                  const Encuadre& encuadre, const IndiceX* indice) {
    const QRect todo(QPoint(0, 0), tamanoTwips(encuadre.tamano.width(), encuadre.tamano.height()));
    pintor.save();
    pintor.fillRect(todo, Qt::white);
    QFont escalada = letra;
    // The point size follows the scale so letters grow with the zoom; at scale 1 the font is used
    // as given.
    if (encuadre.escala != 1) escalada.setPointSizeF(letra.pointSizeF() * encuadre.escala);
    pintor.setFont(escalada);
    const int ascenso = pintor.fontMetrics().ascent();
    const Transformacion t(encuadre);

    // Con el dibujo desplazado, lo que se mueve pasa por debajo de la franja fija.
    const bool desplazado = encuadre.origen.x() > 0 && dibujo.franjaFija > 0;
    const QRect movil = desplazado ? todo.adjusted(t.largo(dibujo.franjaFija), 0, 0, 0) : todo;
    const double desde = encuadre.origen.x();
    // The visible span in drawing twips: with origin 3000, width 6000 and scale 2, it runs from
    // 3000 to 6000.
    const double hasta = desde + encuadre.tamano.width() / encuadre.escala;

    // El recorte solo cambia cuando se pasa de lo fijo a lo que se mueve.
    std::optional<bool> recorteFijo;
    const QFontMetrics metricas = pintor.fontMetrics();
    const auto pintar = [&](std::size_t i) {
        const Primitiva& p = dibujo.primitivas[i];
        // Un texto cortado por el borde de lo que se ve se leería como otro
        // número ("2950" como "0" o "295"): o se ve entero o no se pinta.
        if (p.tipo == Primitiva::Tipo::Texto) {
            const QRect zona = p.fija ? todo : movil;
            const int x = t.punto(p.desde, p.fija).x();
            if (x < zona.left() || x + metricas.horizontalAdvance(p.texto) > zona.right() + 1)
                return;
        }
        // recorteFijo starts empty, so the first primitive painted always sets the clip; after
        // that the clip changes only when fixed and moving primitives alternate.
        if (recorteFijo != p.fija) {
            pintor.setClipRect(p.fija ? todo : movil);
            recorteFijo = p.fija;
        }
        pintarPrimitiva(pintor, p, t, ascenso);
    };
    if (indice) {
        // tocan returns indices in increasing order, so the primitives are still painted in the
        // order they were added.
        for (const std::uint32_t i : indice->tocan(desde, hasta)) pintar(i);
    } else {
        for (std::size_t i = 0; i < dibujo.primitivas.size(); ++i) pintar(i);
    }
    pintor.restore();
}

std::vector<std::pair<double, double>> IntervalosDibujo(const Dibujo& dibujo,
                                                        double anchoMaximoLetra) {
    // Fixed primitives get an infinite interval, so every query returns them.
    constexpr double kTodo = std::numeric_limits<double>::infinity();
    std::vector<std::pair<double, double>> r;
    r.reserve(dibujo.primitivas.size());
    for (const Primitiva& p : dibujo.primitivas) {
        if (p.fija) {
            r.emplace_back(-kTodo, kTodo);
            continue;
        }
        // El trazo grueso y el redondeo a píxeles sobresalen un poco.
        const double margen = p.grosor + 30;
        switch (p.tipo) {
            case Primitiva::Tipo::Circulo:
                r.emplace_back(p.desde.x() - p.radio - margen, p.desde.x() + p.radio + margen);
                break;
            case Primitiva::Tipo::Texto:
                r.emplace_back(p.desde.x() - margen,
                               p.desde.x() + p.texto.size() * anchoMaximoLetra + margen);
                break;
            case Primitiva::Tipo::Polilinea:
            case Primitiva::Tipo::Poligono: {
                const auto [menor, mayor] = std::minmax_element(
                    p.puntos.begin(), p.puntos.end(),
                    [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
                // A shape without points gets the empty interval at 0.
                if (menor == p.puntos.end())
                    r.emplace_back(0, 0);
                else
                    r.emplace_back(menor->x() - margen, mayor->x() + margen);
                break;
            }
            default:
                r.emplace_back(std::min(p.desde.x(), p.hasta.x()) - margen,
                               std::max(p.desde.x(), p.hasta.x()) + margen);
        }
    }
    return r;
}

}  // namespace cronavel
