#pragma once
// Superficie de dibujo: el control que muestra un dibujo (dibujo.h) medido en
// twips, a escala de la pantalla, y lo conserva entre repintados. Es la vista
// de todos los gráficos del programa: el diagrama de Gantt, el gráfico de
// puntos y lo que venga, con el mismo zoom, el mismo desplazamiento y el
// mismo menú contextual (menu_dibujo.h).
//
// Lo dibujado llega de dos maneras:
//   - anotado directamente (linea, caja, texto...), con el tamaño de la
//     superficie; el zoom lo agranda todo, letras incluidas, con barras de
//     desplazamiento en las dos direcciones si hacen falta;
//   - de un productor (fijarProductor): una función que dibuja para un tamaño
//     visible y un zoom dados. La superficie se lo pide cuando cambia el zoom
//     o el tamaño, y la exportación se lo pide para el tamaño del papel. El
//     zoom de un productor estira solo el eje horizontal, a partir de una x
//     de origen (el eje vertical del gráfico), y deja las letras de su tamaño:
//     así cada zoom coloca sus rótulos para el espacio que tiene. El dibujo
//     cabe a lo alto y, acercado, se recorre con una barra horizontal.
//
// Teclado y ratón, con el foco en la superficie (se enfoca con un clic o con
// el tabulador): Ctrl+rueda, Ctrl++, Ctrl+- y Ctrl+0 acercan, alejan y
// vuelven al tamaño normal; la rueda sola desplaza; la tecla de menú y
// Mayús+F10 abren el menú contextual en medio de lo visible; Intro y el
// doble clic llaman a fijarActivar, si se dio. Las demás teclas (flechas,
// Inicio, Fin...) siguen hacia la ventana, que puede usarlas.
//
// La ayuda emergente sale de fijarAyuda: recibe el punto del dibujo (twips)
// bajo el ratón y devuelve el texto, o nada.

#include <QWidget>
#include <functional>
#include <optional>

#include "ui/dibujo/dibujo.h"
#include "ui/dibujo/indice_x.h"

class QPainter;
class QScrollBar;

namespace cronavel {

class Superficie : public QWidget {
    Q_OBJECT
public:
    explicit Superficie(QWidget* padre);

    // Lugar y tamaño en twips dentro del padre; el tamaño se conserva exacto
    // para quien dibuja a escala de la superficie.
    void fijarLugar(double izquierda, double arriba, double ancho, double alto);
    double anchoTwips() const { return ancho_; }
    double altoTwips() const { return alto_; }

    // --- Lo dibujado a mano, con el tamaño de la superficie. Anotar quita el
    // productor, si lo había.
    void linea(QPointF desde, QPointF hasta, const QColor& color = Qt::black);
    void caja(QPointF desde, QPointF hasta, const QColor& relleno);
    void contorno(QPointF desde, QPointF hasta, const QColor& color = Qt::black);
    void circulo(QPointF centro, double radio, const QColor& color = Qt::black,
                 std::optional<QColor> relleno = std::nullopt);
    void texto(QPointF esquina, const QString& texto, const QColor& color = Qt::black);
    void polilinea(std::vector<QPointF> puntos, const QColor& color = Qt::black);
    // Relleno de `color`, con el borde del mismo color.
    void poligono(std::vector<QPointF> puntos, const QColor& color = Qt::black);
    // Lo borra todo: lo dibujado, el productor y la ayuda; vuelve al zoom 1.
    void limpiar();

    // Lo que se ve ahora (si el productor tiene algo pendiente, lo dibuja antes).
    const Dibujo& dibujo() const;
    const std::vector<Primitiva>& primitivas() const { return dibujo().primitivas; }

    // Sustituye lo dibujado (sin productor) y repinta solo lo que cambia.
    void mostrar(Dibujo nuevo);

    // --- Productor
    using Productor = std::function<Dibujo(QSizeF visible, double zoom)>;
    // `origenZoom`: la x (twips) que el zoom deja quieta; el productor
    // dibuja la x del zoom 1 en origenZoom + (x - origenZoom) * zoom.
    void fijarProductor(Productor productor, double origenZoom);
    bool conProductor() const { return static_cast<bool>(productor_); }
    // Los datos del productor cambiaron: se redibuja cuando haga falta verlo.
    void invalidar();
    // Los datos del productor cambiaron: se redibuja ya y se repinta solo la
    // parte que cambia (un paso que resalta otra barra repinta esas dos).
    void rehacer();
    // El dibujo para otro tamaño visible y otro zoom (sin él, el actual):
    // el del productor o, sin él, el que se ve.
    Dibujo dibujoPara(QSizeF visible, std::optional<double> zoom = std::nullopt) const;

    // --- Zoom y desplazamiento
    double zoom() const { return zoom_; }
    // Entre 1 y el zoomMaximo del dibujo. `ancla` (píxeles de la superficie)
    // es el punto que queda en su sitio; sin él, el centro de lo visible.
    void fijarZoom(double zoom, std::optional<QPoint> ancla = std::nullopt);
    void acercar(std::optional<QPoint> ancla = std::nullopt);
    void alejar(std::optional<QPoint> ancla = std::nullopt);
    void zoomNormal() { fijarZoom(1); }
    // Lo que se ve del dibujo, en twips: la superficie menos sus barras y
    // la reserva de abajo.
    QSizeF visibleTwips() const;
    // Deja libre una franja de `alto` twips al pie de la superficie, para un
    // panel que la ventana pone encima: el dibujo y su barra horizontal
    // quedan por encima de ella. Con 0, la superficie entera.
    void fijarReservaInferior(double alto);
    double reservaInferior() const { return reserva_; }
    QScrollBar* barraHorizontal() const { return barraH_; }
    QScrollBar* barraVertical() const { return barraV_; }
    // El punto del dibujo (twips, de lo que se desplaza) bajo un píxel.
    QPointF aDibujo(QPoint pixel) const;

    // --- Ganchos
    void fijarAyuda(std::function<QString(QPointF)> ayuda) { ayuda_ = std::move(ayuda); }
    QString ayudaEn(QPoint pixel) const;
    void fijarActivar(std::function<void()> activar) { activar_ = std::move(activar); }
    // El menú contextual en medio de lo visible, como con la tecla de menú.
    void abrirMenu();

    // Pinta el dibujo entero, sin desplazar, con el zoom 1.
    void pintar(QPainter& pintor) const;

Q_SIGNALS:
    void zoomCambiado(double zoom);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    Dibujo& aMano();
    // Twips de salida por twip del dibujo: el zoom sin productor, 1 con él.
    double escala() const { return productor_ ? 1.0 : zoom_; }
    QPointF origen() const;
    int grosorBarra() const;
    // Qué barras hacen falta y dónde van; después, su recorrido.
    void colocarBarras();
    void ajustarRecorrido() const;
    const IndiceX* indice() const;
    // La zona de la superficie (píxeles) que pintan las primitivas que
    // cambian de `antes` a `despues`, o nada si es demasiado para contarla.
    std::optional<QRegion> zonaCambiada(const Dibujo& antes, const Dibujo& despues) const;

    double ancho_ = 0;
    double alto_ = 0;
    double reserva_ = 0;
    double zoom_ = 1;
    Productor productor_;
    double origenZoom_ = 0;
    std::function<QString(QPointF)> ayuda_;
    std::function<void()> activar_;
    QScrollBar* barraH_;
    QScrollBar* barraV_;
    bool conBarraH_ = false;
    bool conBarraV_ = false;
    // Lo que se ve; con productor, se rehace al pedirlo si está pendiente.
    mutable Dibujo dibujo_;
    mutable bool pendiente_ = false;
    mutable std::optional<IndiceX> indice_;
};

}  // namespace cronavel
