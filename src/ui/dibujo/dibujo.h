#pragma once
// Un dibujo medido en twips: lo que se pinta en una superficie, en una imagen,
// en un documento PDF o en la impresora. Anota líneas, cajas rellenas,
// contornos, círculos, textos, polilíneas y polígonos rellenos en orden; las
// pruebas leen lo anotado.

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace cronavel {

struct Primitiva {
    enum class Tipo { Linea, Caja, Contorno, Circulo, Texto, Polilinea, Poligono };
    Tipo tipo = Tipo::Linea;
    QPointF desde;  // twips; centro del círculo, esquina superior izquierda del texto
    QPointF hasta;  // twips; esquina opuesta de la caja o del contorno
    double radio = 0;
    QColor color = Qt::black;       // trazo, relleno de la caja o texto
    std::optional<QColor> relleno;  // círculo relleno, o fondo de un texto
    QString texto;
    std::vector<QPointF> puntos;  // twips; vértices de la polilínea o del polígono
    double grosor = 0;            // del trazo, en twips; 0 es el más fino
    // No se desplaza con la barra horizontal: los rótulos de la franja de la
    // izquierda y el título se ven siempre.
    bool fija = false;
};

struct Dibujo {
    QSizeF tamano;  // twips
    // Ancho, en twips, de la franja izquierda que no se desplaza. Cuando el
    // dibujo está desplazado, lo que no es fijo no se pinta en ella.
    double franjaFija = 0;
    // Cuánto se puede acercar: más allá no se ve nada nuevo.
    double zoomMaximo = 8;
    std::vector<Primitiva> primitivas;

    // Cada una anota una primitiva y la devuelve para ajustar el resto
    // (grosor, fija); la referencia vale hasta la siguiente anotación.
    Primitiva& linea(QPointF desde, QPointF hasta, const QColor& color = Qt::black);
    Primitiva& caja(QPointF desde, QPointF hasta, const QColor& relleno);
    Primitiva& contorno(QPointF desde, QPointF hasta, const QColor& color = Qt::black);
    Primitiva& circulo(QPointF centro, double radio, const QColor& color = Qt::black,
                       std::optional<QColor> relleno = std::nullopt);
    Primitiva& texto(QPointF esquina, const QString& texto, const QColor& color = Qt::black);
    Primitiva& polilinea(std::vector<QPointF> puntos, const QColor& color = Qt::black);
    // Relleno de `color`, con el borde del mismo color.
    Primitiva& poligono(std::vector<QPointF> puntos, const QColor& color = Qt::black);
};

}  // namespace cronavel
