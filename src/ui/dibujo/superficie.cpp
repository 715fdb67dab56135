/*
 * Implements the scrollable, zoomable widget that shows a Dibujo. The drawing is either built by
 * hand through aMano() or produced on demand by a Productor for the current visible size and zoom.
 * Changes that alter what the producer would draw only set pendiente_; dibujo() then regenerates
 * lazily, drops the IndiceX cache and readjusts the scroll ranges, and painting, tooltips and zoom
 * all read through it. Scroll bar values are in pixels and give origen(); colocarBarras decides
 * which bars show and ajustarRecorrido sets their ranges. When a new drawing replaces one of the
 * same size, only the region of the changed primitives is repainted.
 */
#include "ui/dibujo/superficie.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "ui/base/twips.h"
#include "ui/dibujo/medida_texto.h"
#include "ui/dibujo/pintar_dibujo.h"

namespace cronavel {

namespace {

// Pasos del zoom: 1, 1,25, 1,5, 2, 2,5, 3, 4, 5, 6, 8, 10... cada uno un
// cuarto o un tercio mayor que el anterior.
constexpr double kPasos[] = {1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 8};

// Walks the steps decade by decade. Going up it returns the first step above zoom; going down, the
// step before the first one not below it. So from 2 it goes up to 2.5 and down to 1.5, from 8 up
// to 10, and down from 1 it stays at 1. The 1e-9 tolerance treats a zoom a rounding error away
// from a step as that step.
double pasoSiguiente(double zoom, int sentido) {
    double anterior = 1;
    for (double decada = 1;; decada *= 10)
        for (const double p : kPasos) {
            const double paso = decada * p;
            if (sentido > 0 && paso > zoom * (1 + 1e-9)) return paso;
            if (sentido < 0 && paso >= zoom * (1 - 1e-9)) return anterior;
            anterior = paso;
        }
}

// A partir de cuántas primitivas compensa pintar solo las que se ven.
constexpr std::size_t kConIndice = 2000;
// Más cambios que estos se repintan enteros.
constexpr std::size_t kCambiosContados = 200;

// Field-by-field equality that confirms a hash match; resumen leaves relleno out, but equal
// primitives still always share a hash.
bool iguales(const Primitiva& a, const Primitiva& b) {
    return a.tipo == b.tipo && a.desde.x() == b.desde.x() && a.desde.y() == b.desde.y() &&
           a.hasta.x() == b.hasta.x() && a.hasta.y() == b.hasta.y() && a.radio == b.radio &&
           a.color == b.color && a.relleno == b.relleno && a.texto == b.texto &&
           a.grosor == b.grosor && a.fija == b.fija && a.puntos == b.puntos;
}

// Mixes text, coordinates, radius, thickness, points, colour, type and the fixed flag into one
// value; iguales settles collisions.
std::size_t resumen(const Primitiva& p) {
    std::size_t h = qHash(p.texto);
    for (const double v : {p.desde.x(), p.desde.y(), p.hasta.x(), p.hasta.y(), p.radio, p.grosor})
        h = h * 1000003u ^ std::hash<double>{}(v);
    for (const QPointF& v : p.puntos)
        h = (h * 1000003u ^ std::hash<double>{}(v.x())) * 31u ^ std::hash<double>{}(v.y());
    return h * 31u + static_cast<std::size_t>(p.color.rgba()) + static_cast<std::size_t>(p.tipo) +
           (p.fija ? 7u : 0u);
}

// Lo que pinta una primitiva, en twips del dibujo.
QRectF cajaDe(const Primitiva& p, const MedidaTexto& medida) {
    // The box grows by the same margin as in IntervalosDibujo, thickness plus 30 twips, to cover
    // wide pens and pixel rounding.
    QRectF r;
    switch (p.tipo) {
        case Primitiva::Tipo::Circulo:
            r = QRectF(p.desde - QPointF(p.radio, p.radio), QSizeF(2 * p.radio, 2 * p.radio));
            break;
        case Primitiva::Tipo::Texto:
            r = medida.caja(p.desde, p.texto);
            break;
        case Primitiva::Tipo::Polilinea:
        case Primitiva::Tipo::Poligono:
            r = QPolygonF(QList<QPointF>(p.puntos.begin(), p.puntos.end())).boundingRect();
            break;
        default:
            r = QRectF(p.desde, p.hasta).normalized();
    }
    const double margen = p.grosor + 30;
    return r.adjusted(-margen, -margen, margen, margen);
}

}  // namespace

Superficie::Superficie(QWidget* padre)
    : QWidget(padre),
      barraH_(new QScrollBar(Qt::Horizontal, this)),
      barraV_(new QScrollBar(Qt::Vertical, this)) {
    // El fondo es siempre blanco, sea cual sea el color común de las ventanas.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Con el foco recibe las teclas del zoom y la del menú contextual.
    setFocusPolicy(Qt::StrongFocus);
    // The bars stay hidden until colocarBarras decides otherwise. They take no focus, so keys keep
    // reaching the surface, and they repaint on every scroll.
    for (QScrollBar* b : {barraH_, barraV_}) {
        b->hide();
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QScrollBar::valueChanged, this, [this] { update(); });
    }
}

void Superficie::fijarLugar(double izquierda, double arriba, double ancho, double alto) {
    ancho_ = ancho;
    alto_ = alto;
    setGeometry(rectTwips(izquierda, arriba, ancho, alto));
    // With a producer the new size only marks the drawing stale; an empty hand drawing takes the
    // widget's size as its own.
    if (productor_)
        pendiente_ = true;
    else if (dibujo_.primitivas.empty())
        dibujo_.tamano = QSizeF(ancho_, alto_);
    colocarBarras();
    update();
}

Dibujo& Superficie::aMano() {
    // Drawing by hand drops the producer, its tooltip callback and its drawing before the first
    // primitive is added.
    if (productor_) {
        productor_ = nullptr;
        ayuda_ = nullptr;
        dibujo_ = Dibujo{};
        pendiente_ = false;
    }
    if (dibujo_.primitivas.empty()) dibujo_.tamano = QSizeF(ancho_, alto_);
    // Every hand-drawn primitive changes the list, so the index is dropped and rebuilt on the next
    // paint.
    indice_.reset();
    update();
    return dibujo_;
}

void Superficie::linea(QPointF desde, QPointF hasta, const QColor& color) {
    aMano().linea(desde, hasta, color);
}

void Superficie::caja(QPointF desde, QPointF hasta, const QColor& relleno) {
    aMano().caja(desde, hasta, relleno);
}

void Superficie::contorno(QPointF desde, QPointF hasta, const QColor& color) {
    aMano().contorno(desde, hasta, color);
}

void Superficie::circulo(QPointF centro, double radio, const QColor& color,
                         std::optional<QColor> relleno) {
    aMano().circulo(centro, radio, color, relleno);
}

void Superficie::texto(QPointF esquina, const QString& texto, const QColor& color) {
    aMano().texto(esquina, texto, color);
}

void Superficie::polilinea(std::vector<QPointF> puntos, const QColor& color) {
    aMano().polilinea(std::move(puntos), color);
}

void Superficie::poligono(std::vector<QPointF> puntos, const QColor& color) {
    aMano().poligono(std::move(puntos), color);
}

void Superficie::limpiar() {
    productor_ = nullptr;
    ayuda_ = nullptr;
    pendiente_ = false;
    dibujo_ = Dibujo{};
    dibujo_.tamano = QSizeF(ancho_, alto_);
    indice_.reset();
    // zoomCambiado fires only when the zoom actually moved back to 1.
    const bool habiaZoom = zoom_ != 1;
    zoom_ = 1;
    colocarBarras();
    update();
    if (habiaZoom) Q_EMIT zoomCambiado(zoom_);
}

const Dibujo& Superficie::dibujo() const {
    // dibujo() is const but regenerates the mutable cache: the producer gets the visible size and
    // the zoom, and the scroll ranges then follow the new size.
    if (pendiente_ && productor_) {
        dibujo_ = productor_(visibleTwips(), zoom_);
        pendiente_ = false;
        indice_.reset();
        ajustarRecorrido();
    }
    return dibujo_;
}

void Superficie::mostrar(Dibujo nuevo) {
    productor_ = nullptr;
    ayuda_ = nullptr;
    pendiente_ = false;
    // A changed region is worked out only when the size is unchanged; otherwise the whole widget
    // repaints.
    const std::optional<QRegion> zona =
        nuevo.tamano == dibujo_.tamano ? zonaCambiada(dibujo_, nuevo) : std::nullopt;
    dibujo_ = std::move(nuevo);
    indice_.reset();
    colocarBarras();
    if (zona)
        update(*zona);
    else
        update();
}

void Superficie::fijarProductor(Productor productor, double origenZoom) {
    productor_ = std::move(productor);
    // origenZoom_ is the x that stays put when fijarZoom stretches the producer's drawing
    // horizontally.
    origenZoom_ = origenZoom;
    pendiente_ = true;
    indice_.reset();
    colocarBarras();
    update();
}

void Superficie::invalidar() {
    // Barato: quien arma un diagrama barra a barra lo llama en cada barra.
    if (pendiente_ || !productor_) return;
    pendiente_ = true;
    indice_.reset();
    update();
}

void Superficie::rehacer() {
    if (!productor_) return;
    // A pending regeneration will happen on the next dibujo(), so nothing is rebuilt now.
    if (pendiente_) {
        invalidar();
        return;
    }
    Dibujo nuevo = productor_(visibleTwips(), zoom_);
    const std::optional<QRegion> zona =
        nuevo.tamano == dibujo_.tamano ? zonaCambiada(dibujo_, nuevo) : std::nullopt;
    dibujo_ = std::move(nuevo);
    indice_.reset();
    ajustarRecorrido();
    if (zona)
        update(*zona);
    else
        update();
}

// Builds a drawing for another size or zoom without touching the cache; without a producer it
// returns the current drawing.
Dibujo Superficie::dibujoPara(QSizeF visible, std::optional<double> zoom) const {
    return productor_ ? productor_(visible, zoom.value_or(zoom_)) : dibujo();
}

std::optional<QRegion> Superficie::zonaCambiada(const Dibujo& antes, const Dibujo& despues) const {
    if (antes.franjaFija != despues.franjaFija) return std::nullopt;
    // Las primitivas que están en uno y no en el otro, contando repetidas.
    std::unordered_multimap<std::size_t, std::size_t> previas;
    previas.reserve(antes.primitivas.size());
    // The difference counts repeats: each new primitive consumes one equal old one. With old A, A,
    // B and new A, C, one A is matched and C is new, while the other A and B remain, so three
    // boxes repaint.
    for (std::size_t i = 0; i < antes.primitivas.size(); ++i)
        previas.emplace(resumen(antes.primitivas[i]), i);
    std::vector<const Primitiva*> cambiadas;
    for (const Primitiva& p : despues.primitivas) {
        auto [desde, hasta] = previas.equal_range(resumen(p));
        const auto igual = std::find_if(
            desde, hasta, [&](const auto& e) { return iguales(antes.primitivas[e.second], p); });
        if (igual != hasta)
            previas.erase(igual);
        else
            cambiadas.push_back(&p);
        // Beyond kCambiosContados changes a full repaint is used instead of a region, so the loop
        // stops early.
        if (cambiadas.size() > kCambiosContados) return std::nullopt;
    }
    if (previas.size() + cambiadas.size() > kCambiosContados) return std::nullopt;
    for (const auto& [clave, i] : previas) cambiadas.push_back(&antes.primitivas[i]);

    const MedidaTexto medida(font());
    const QPointF o = origen();
    const double e = escala();
    QRegion zona;
    for (const Primitiva* p : cambiadas) {
        const QRectF r = cajaDe(*p, medida);
        const double dx = p->fija ? 0 : o.x();
        // Boxes go through the same origin and scale as painting, fixed ones without the
        // horizontal origin, and grow by a pixel to absorb rounding.
        zona += QRect(puntoTwips((r.left() - dx) * e, (r.top() - o.y()) * e),
                      puntoTwips((r.right() - dx) * e, (r.bottom() - o.y()) * e))
                    .adjusted(-1, -1, 1, 1);
    }
    return zona;
}

void Superficie::fijarZoom(double zoom, std::optional<QPoint> ancla) {
    // The zoom stays between 1 and the drawing's zoomMaximo, which counts as 1 if it is lower.
    zoom = std::clamp(zoom, 1.0, std::max(1.0, dibujo().zoomMaximo));
    if (zoom == zoom_) return;
    const QSizeF visible = visibleTwips();
    // Without an anchor, the zoom keeps the centre of the visible area in place.
    const QPoint a =
        ancla.value_or(QPoint(aPixeles(visible.width() / 2), aPixeles(visible.height() / 2)));
    const QPointF bajo = aDibujo(a);
    const double antes = zoom_;
    zoom_ = zoom;
    // El punto bajo el ancla, en el dibujo nuevo.
    QPointF despues = bajo;
    if (productor_) {
        // The producer stretches x around origenZoom_, so with origenZoom_ 0, a point at 1000
        // twips at zoom 1 sits at 2000 at zoom 2.
        despues.setX(origenZoom_ + (bajo.x() - origenZoom_) * zoom_ / antes);
        pendiente_ = true;
        indice_.reset();
    }
    // The order matters. The bars are placed for the new zoom, the drawing is regenerated, and the
    // ranges are set before the values; otherwise setValue would clamp to the old range.
    colocarBarras();
    dibujo();
    ajustarRecorrido();
    // The scroll values put `despues` back under the anchor pixel.
    barraH_->setValue(aPixeles(despues.x() * escala()) - a.x());
    barraV_->setValue(aPixeles(despues.y() * escala()) - a.y());
    update();
    Q_EMIT zoomCambiado(zoom_);
}

void Superficie::acercar(std::optional<QPoint> ancla) { fijarZoom(pasoSiguiente(zoom_, 1), ancla); }

void Superficie::alejar(std::optional<QPoint> ancla) { fijarZoom(pasoSiguiente(zoom_, -1), ancla); }

int Superficie::grosorBarra() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QSizeF Superficie::visibleTwips() const {
    // The visible area is the widget minus the bottom reserve and the thickness of any bar shown.
    const double grueso = aTwips(grosorBarra());
    return {std::max(0.0, ancho_ - (conBarraV_ ? grueso : 0)),
            std::max(0.0, alto_ - reserva_ - (conBarraH_ ? grueso : 0))};
}

void Superficie::fijarReservaInferior(double alto) {
    // The reserve can never exceed the widget's height.
    alto = std::clamp(alto, 0.0, alto_);
    if (alto == reserva_) return;
    reserva_ = alto;
    if (productor_) pendiente_ = true;
    colocarBarras();
    update();
}

QPointF Superficie::origen() const {
    const double e = escala();
    // Bar values are pixels of the scaled drawing; dividing by the scale gives drawing twips.
    return {conBarraH_ ? aTwips(barraH_->value()) / e : 0,
            conBarraV_ ? aTwips(barraV_->value()) / e : 0};
}

QPointF Superficie::aDibujo(QPoint pixel) const {
    return origen() + QPointF(aTwips(pixel.x()), aTwips(pixel.y())) / escala();
}

void Superficie::colocarBarras() {
    if (productor_) {
        // El productor dibuja a lo alto de lo visible y a lo ancho según el
        // zoom: la barra horizontal sale al acercar.
        conBarraH_ = zoom_ > 1;
        conBarraV_ = false;
    } else {
        const QSizeF grande = dibujo_.tamano * zoom_;
        const double grueso = aTwips(grosorBarra());
        // Without a producer, the horizontal bar shows when the scaled drawing is wider than the
        // widget. The vertical bar shows when it is taller than the height left after the reserve
        // and that bar. A vertical bar narrows the width, so the horizontal test is repeated.
        conBarraH_ = aPixeles(grande.width()) > aPixeles(ancho_);
        conBarraV_ =
            aPixeles(grande.height()) > aPixeles(alto_ - reserva_ - (conBarraH_ ? grueso : 0));
        if (conBarraV_ && !conBarraH_)
            conBarraH_ = aPixeles(grande.width()) > aPixeles(ancho_ - grueso);
    }
    const int g = grosorBarra();
    // The bars sit above the reserved strip at the bottom.
    const int pie = height() - aPixeles(reserva_);
    barraH_->setGeometry(0, pie - g, width() - (conBarraV_ ? g : 0), g);
    barraV_->setGeometry(width() - g, 0, g, pie - (conBarraH_ ? g : 0));
    barraH_->setVisible(conBarraH_);
    barraV_->setVisible(conBarraV_);
    // While the drawing is stale its size is unknown; dibujo() sets the ranges after regenerating
    // it.
    if (!pendiente_) ajustarRecorrido();
}

void Superficie::ajustarRecorrido() const {
    const QSizeF visible = visibleTwips();
    const QSizeF grande = dibujo_.tamano * escala();
    const int anchoVisible = aPixeles(visible.width());
    const int altoVisible = aPixeles(visible.height());
    // Each range is the scaled drawing minus what shows, in pixels; a 400-pixel view pages by 400
    // and steps by 20.
    barraH_->setRange(0, conBarraH_ ? std::max(0, aPixeles(grande.width()) - anchoVisible) : 0);
    barraH_->setPageStep(std::max(1, anchoVisible));
    barraH_->setSingleStep(std::max(1, anchoVisible / 20));
    barraV_->setRange(0, conBarraV_ ? std::max(0, aPixeles(grande.height()) - altoVisible) : 0);
    barraV_->setPageStep(std::max(1, altoVisible));
    barraV_->setSingleStep(std::max(1, altoVisible / 20));
}

const IndiceX* Superficie::indice() const {
    const Dibujo& d = dibujo();
    // Small drawings are painted whole; the index is built once per drawing and kept until
    // something resets it.
    if (d.primitivas.size() < kConIndice) return nullptr;
    if (!indice_) indice_.emplace(IntervalosDibujo(d, MedidaTexto(font()).anchoMaximoLetra()));
    return &*indice_;
}

QString Superficie::ayudaEn(QPoint pixel) const {
    if (!ayuda_) return {};
    // Brings a pending drawing up to date before asking the tooltip callback about the point.
    dibujo();
    return ayuda_(aDibujo(pixel));
}

void Superficie::abrirMenu() {
    const QSizeF visible = visibleTwips();
    const QPoint centro(aPixeles(visible.width() / 2), aPixeles(visible.height() / 2));
    // Sends a keyboard context-menu event at the centre of the visible area, as the menu key
    // would.
    QContextMenuEvent e(QContextMenuEvent::Keyboard, centro, mapToGlobal(centro));
    QCoreApplication::sendEvent(this, &e);
}

void Superficie::pintar(QPainter& pintor) const {
    const Dibujo& d = dibujo();
    // Paints the whole drawing at scale 1 from its corner, ignoring scroll and zoom.
    PintarDibujo(pintor, d, font(), Encuadre{{}, d.tamano, 1});
}

bool Superficie::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* ayuda = static_cast<QHelpEvent*>(e);
        const QString texto = ayudaEn(ayuda->pos());
        // An empty text hides any tooltip, and the event is still reported as handled.
        if (texto.isEmpty()) {
            QToolTip::hideText();
            e->ignore();
        } else {
            QToolTip::showText(ayuda->globalPos(), texto, this);
        }
        return true;
    }
    return QWidget::event(e);
}

void Superficie::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const Dibujo& d = dibujo();
    const QSizeF visible = visibleTwips();
    PintarDibujo(pintor, d, font(), Encuadre{origen(), visible, escala()}, indice());
    // With both bars shown, the corner square between them gets the window colour, since the
    // opaque surface paints nothing else there.
    if (conBarraH_ && conBarraV_)
        pintor.fillRect(QRect(barraV_->x(), barraH_->y(), barraV_->width(), barraH_->height()),
                        palette().window());
    if (hasFocus()) {
        QStyleOptionFocusRect marco;
        marco.initFrom(this);
        // The focus frame surrounds only the visible area, one pixel inside it.
        marco.rect = QRect(QPoint(0, 0), tamanoTwips(visible.width(), visible.height()))
                         .adjusted(1, 1, -1, -1);
        marco.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &marco, &pintor, this);
    }
}

void Superficie::resizeEvent(QResizeEvent* e) {
    // Quien cambia el tamaño sin fijarLugar (una ventana que se estira) da
    // el nuevo en píxeles.
    if (size() != tamanoTwips(ancho_, alto_)) {
        ancho_ = aTwips(width());
        alto_ = aTwips(height());
    }
    if (productor_) pendiente_ = true;
    colocarBarras();
    QWidget::resizeEvent(e);
}

void Superficie::keyPressEvent(QKeyEvent* e) {
    const bool control = e->modifiers() & Qt::ControlModifier;
    const int tecla = e->key();
    // Ctrl+= also zooms in, since many keyboards need Shift to type +.
    if (control && (tecla == Qt::Key_Plus || tecla == Qt::Key_Equal)) {
        acercar();
    } else if (control && tecla == Qt::Key_Minus) {
        alejar();
    } else if (control && tecla == Qt::Key_0) {
        zoomNormal();
    } else if (tecla == Qt::Key_Menu ||
               (tecla == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier)) {
        abrirMenu();
    } else if (activar_ && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) &&
               e->modifiers() == Qt::NoModifier) {
        activar_();
    } else {
        QWidget::keyPressEvent(e);
    }
}

void Superficie::wheelEvent(QWheelEvent* e) {
    // One notch is 120 units of angleDelta; smaller deltas, such as some touchpads send, give 0
    // notches and do nothing.
    const int muescas = e->angleDelta().y() / 120;
    if (e->modifiers() & Qt::ControlModifier) {
        const QPoint ancla = e->position().toPoint();
        for (int i = 0; i < std::abs(muescas); ++i) muescas > 0 ? acercar(ancla) : alejar(ancla);
        e->accept();
        return;
    }
    // Sin Ctrl, la rueda desplaza: en vertical si hay barra vertical y, si no,
    // en horizontal.
    QScrollBar* barra = conBarraV_ ? barraV_ : conBarraH_ ? barraH_ : nullptr;
    if (!barra || muescas == 0) {
        e->ignore();
        return;
    }
    // Each notch moves three single steps; turning the wheel away from the user scrolls up or
    // left.
    barra->setValue(barra->value() - muescas * barra->singleStep() * 3);
    e->accept();
}

void Superficie::mouseDoubleClickEvent(QMouseEvent* e) {
    if (activar_) {
        activar_();
        return;
    }
    QWidget::mouseDoubleClickEvent(e);
}

void Superficie::focusInEvent(QFocusEvent* e) {
    // Repainting when focus changes draws or erases the focus frame.
    update();
    QWidget::focusInEvent(e);
}

void Superficie::focusOutEvent(QFocusEvent* e) {
    update();
    QWidget::focusOutEvent(e);
}

}  // namespace cronavel
