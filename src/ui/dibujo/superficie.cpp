#include "ui/dibujo/superficie.h"

#include <QPainter>

#include "ui/base/twips.h"

namespace cronavel {

namespace {

QPoint aPantalla(QPointF twips) { return puntoTwips(twips.x(), twips.y()); }

QPolygon aPantalla(const std::vector<QPointF>& puntos) {
    QPolygon p;
    p.reserve(static_cast<qsizetype>(puntos.size()));
    for (const QPointF& t : puntos) p.append(aPantalla(t));
    return p;
}

}  // namespace

Superficie::Superficie(QWidget* padre) : QWidget(padre) {
    // El fondo es siempre blanco, sea cual sea el color común de las ventanas.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Superficie::fijarLugar(double izquierda, double arriba, double ancho, double alto) {
    ancho_ = ancho;
    alto_ = alto;
    setGeometry(rectTwips(izquierda, arriba, ancho, alto));
}

void Superficie::anotar(Primitiva p) {
    primitivas_.push_back(std::move(p));
    update();
}

void Superficie::linea(QPointF desde, QPointF hasta, const QColor& color) {
    anotar({Primitiva::Tipo::Linea, desde, hasta, 0, color, std::nullopt, {}, {}});
}

void Superficie::caja(QPointF desde, QPointF hasta, const QColor& relleno) {
    anotar({Primitiva::Tipo::Caja, desde, hasta, 0, relleno, std::nullopt, {}, {}});
}

void Superficie::contorno(QPointF desde, QPointF hasta, const QColor& color) {
    anotar({Primitiva::Tipo::Contorno, desde, hasta, 0, color, std::nullopt, {}, {}});
}

void Superficie::circulo(QPointF centro, double radio, const QColor& color,
                         std::optional<QColor> relleno) {
    anotar({Primitiva::Tipo::Circulo, centro, centro, radio, color, relleno, {}, {}});
}

void Superficie::texto(QPointF esquina, const QString& texto, const QColor& color) {
    anotar({Primitiva::Tipo::Texto, esquina, esquina, 0, color, std::nullopt, texto, {}});
}

void Superficie::polilinea(std::vector<QPointF> puntos, const QColor& color) {
    anotar({Primitiva::Tipo::Polilinea, {}, {}, 0, color, std::nullopt, {}, std::move(puntos)});
}

void Superficie::poligono(std::vector<QPointF> puntos, const QColor& color) {
    anotar({Primitiva::Tipo::Poligono, {}, {}, 0, color, color, {}, std::move(puntos)});
}

void Superficie::limpiar() {
    primitivas_.clear();
    update();
}

void Superficie::pintar(QPainter& pintor) const {
    pintor.fillRect(rect(), Qt::white);
    pintor.setFont(font());
    const int ascenso = pintor.fontMetrics().ascent();
    for (const Primitiva& p : primitivas_) {
        const QPoint a = aPantalla(p.desde);
        const QPoint b = aPantalla(p.hasta);
        switch (p.tipo) {
            case Primitiva::Tipo::Linea:
                pintor.setPen(p.color);
                pintor.drawLine(a, b);
                break;
            case Primitiva::Tipo::Caja:
                // Bordes incluidos: una caja de ancho cero es una raya vertical.
                pintor.fillRect(QRect(a, b).normalized(), p.color);
                break;
            case Primitiva::Tipo::Contorno:
                pintor.setPen(p.color);
                pintor.setBrush(Qt::NoBrush);
                pintor.drawPolygon(QPolygon({a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y())}));
                break;
            case Primitiva::Tipo::Circulo: {
                const int r = aPixeles(p.radio);
                pintor.setPen(p.color);
                pintor.setBrush(p.relleno ? QBrush(*p.relleno) : QBrush(Qt::NoBrush));
                pintor.drawEllipse(a, r, r);
                break;
            }
            case Primitiva::Tipo::Texto:
                pintor.setPen(p.color);
                pintor.drawText(QPoint(a.x(), a.y() + ascenso), p.texto);
                break;
            case Primitiva::Tipo::Polilinea:
                pintor.setPen(p.color);
                pintor.drawPolyline(aPantalla(p.puntos));
                break;
            case Primitiva::Tipo::Poligono:
                pintor.setPen(p.color);
                pintor.setBrush(p.color);
                pintor.drawPolygon(aPantalla(p.puntos));
                break;
        }
    }
}

void Superficie::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintar(pintor);
}

}  // namespace cronavel
