/*
 * Records drawing primitives in call order in the drawing's list. Every method appends one entry
 * through a shared helper that sets the type, both points and the colour, and then fills the
 * fields that kind needs.
 */
#include "ui/dibujo/dibujo.h"

namespace cronavel {

namespace {

Primitiva& anotar(std::vector<Primitiva>& primitivas, Primitiva::Tipo tipo, QPointF desde,
                  QPointF hasta, const QColor& color) {
    Primitiva& p = primitivas.emplace_back();
    p.tipo = tipo;
    p.desde = desde;
    p.hasta = hasta;
    p.color = color;
    return p;
}

}  // namespace

Primitiva& Dibujo::linea(QPointF desde, QPointF hasta, const QColor& color) {
    return anotar(primitivas, Primitiva::Tipo::Linea, desde, hasta, color);
}

Primitiva& Dibujo::caja(QPointF desde, QPointF hasta, const QColor& relleno) {
    return anotar(primitivas, Primitiva::Tipo::Caja, desde, hasta, relleno);
}

Primitiva& Dibujo::contorno(QPointF desde, QPointF hasta, const QColor& color) {
    return anotar(primitivas, Primitiva::Tipo::Contorno, desde, hasta, color);
}

Primitiva& Dibujo::circulo(QPointF centro, double radio, const QColor& color,
                           std::optional<QColor> relleno) {
    // A circle stores its centre in both points; its size travels in radio.
    Primitiva& p = anotar(primitivas, Primitiva::Tipo::Circulo, centro, centro, color);
    p.radio = radio;
    p.relleno = relleno;
    return p;
}

Primitiva& Dibujo::texto(QPointF esquina, const QString& texto, const QColor& color) {
    Primitiva& p = anotar(primitivas, Primitiva::Tipo::Texto, esquina, esquina, color);
    p.texto = texto;
    return p;
}

Primitiva& Dibujo::polilinea(std::vector<QPointF> puntos, const QColor& color) {
    // Polylines and polygons leave both points default-constructed and keep their vertices in
    // puntos.
    Primitiva& p = anotar(primitivas, Primitiva::Tipo::Polilinea, {}, {}, color);
    p.puntos = std::move(puntos);
    return p;
}

Primitiva& Dibujo::poligono(std::vector<QPointF> puntos, const QColor& color) {
    Primitiva& p = anotar(primitivas, Primitiva::Tipo::Poligono, {}, {}, color);
    // Setting relleno to the stroke colour is what gives the polygon its fill and a border of the
    // same colour.
    p.relleno = color;
    p.puntos = std::move(puntos);
    return p;
}

}  // namespace cronavel
