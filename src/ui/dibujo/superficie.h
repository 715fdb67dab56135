#pragma once
// Superficie de dibujo medida en twips: anota líneas, cajas rellenas,
// contornos, círculos, textos, polilíneas y polígonos rellenos, y los pinta a escala de la pantalla
// en cada repintado, de modo que lo dibujado se conserva hasta que se borra. Las pruebas leen las
// primitivas anotadas.

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QPainter;

namespace cronavel {

struct Primitiva {
    enum class Tipo { Linea, Caja, Contorno, Circulo, Texto, Polilinea, Poligono };
    Tipo tipo = Tipo::Linea;
    QPointF desde;  // twips; centro del círculo, esquina superior izquierda del texto
    QPointF hasta;  // twips; esquina opuesta de la caja o del contorno
    double radio = 0;
    QColor color = Qt::black;       // trazo, relleno de la caja o texto
    std::optional<QColor> relleno;  // círculo relleno
    QString texto;
    std::vector<QPointF> puntos;  // twips; vértices de la polilínea o del polígono
};

class Superficie : public QWidget {
    Q_OBJECT
public:
    explicit Superficie(QWidget* padre);

    // Lugar y tamaño en twips dentro del padre; el tamaño se conserva exacto
    // para quien dibuja a escala de la superficie.
    void fijarLugar(double izquierda, double arriba, double ancho, double alto);
    double anchoTwips() const { return ancho_; }
    double altoTwips() const { return alto_; }

    void linea(QPointF desde, QPointF hasta, const QColor& color = Qt::black);
    void caja(QPointF desde, QPointF hasta, const QColor& relleno);
    void contorno(QPointF desde, QPointF hasta, const QColor& color = Qt::black);
    void circulo(QPointF centro, double radio, const QColor& color = Qt::black,
                 std::optional<QColor> relleno = std::nullopt);
    void texto(QPointF esquina, const QString& texto, const QColor& color = Qt::black);
    void polilinea(std::vector<QPointF> puntos, const QColor& color = Qt::black);
    // Relleno de `color`, con el borde del mismo color.
    void poligono(std::vector<QPointF> puntos, const QColor& color = Qt::black);
    void limpiar();

    const std::vector<Primitiva>& primitivas() const { return primitivas_; }

    // Pinta el fondo blanco y todo lo anotado con la fuente de la superficie.
    void pintar(QPainter& pintor) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void anotar(Primitiva p);

    std::vector<Primitiva> primitivas_;
    double ancho_ = 0;
    double alto_ = 0;
};

}  // namespace cronavel
