#include "ui/base/filas_desplazables.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "ui/base/twips.h"

namespace cronavel {

namespace {

// Lo menos que se ve de la banda desplazada: un par de filas.
constexpr int kVisibleMinimoTwips = 600;
// Margen que deja ver la caja con foco junto a su etiqueta.
constexpr int kMargenFocoTwips = 120;

void cambiarPadre(QWidget* w, QWidget* padre) {
    const bool oculto = w->isHidden();
    w->setParent(padre);
    w->setVisible(!oculto);
}

}  // namespace

Encaje encajar(const MedidasFilas& m) {
    if (m.altoCliente + m.marco <= m.altoDisponible) return {false, m.altoCliente, 0, 0};
    const int pie = m.altoCliente - m.abajoFilas;
    const int banda = m.abajoFilas - m.arribaFilas;
    const int visible = std::clamp(m.altoDisponible - m.marco - m.arribaFilas - pie,
                                   std::min(m.visibleMinimo, banda), banda);
    const int cliente = m.arribaFilas + visible + pie;
    return {true, cliente, visible, m.altoCliente - cliente};
}

FilasDesplazables::FilasDesplazables(QWidget* area, int arribaTwips, int abajoTwips,
                                     std::vector<QWidget*> filas, std::vector<QWidget*> pie)
    : QObject(area),
      area_(area),
      arriba_(aPixeles(arribaTwips)),
      abajo_(aPixeles(abajoTwips)),
      filas_(std::move(filas)),
      pie_(std::move(pie)) {
    for (QWidget* w : filas_) w->installEventFilter(this);
}

QScrollArea* FilasDesplazables::desplazamiento() const { return desplazando_ ? zona_ : nullptr; }

QSizeF FilasDesplazables::ajustar(QSizeF clienteTwips, int marco) {
    const QScreen* pantalla = area_->screen() ? area_->screen() : QGuiApplication::primaryScreen();
    const int ancho = aPixeles(clienteTwips.width());
    MedidasFilas m;
    m.altoCliente = aPixeles(clienteTwips.height());
    m.marco = marco;
    m.altoDisponible = pantalla ? pantalla->availableGeometry().height() : m.altoCliente + marco;
    m.arribaFilas = arriba_;
    m.abajoFilas = abajo_;
    m.visibleMinimo = aPixeles(kVisibleMinimoTwips);
    // Mientras no se desplaza, el pie está donde lo puso el diseño.
    if (!desplazando_) {
        lugarPie_.clear();
        for (QWidget* w : pie_) lugarPie_.push_back(w->pos());
    }
    const Encaje e = encajar(m);
    if (!e.desplazar) {
        devolver();
        return clienteTwips;
    }
    desplazar(ancho, e);
    return {aTwips(zona_->width()), aTwips(e.altoCliente)};
}

void FilasDesplazables::desplazar(int anchoCliente, const Encaje& e) {
    if (!zona_) {
        zona_ = new QScrollArea(area_);
        zona_->setObjectName(QStringLiteral("Desplazamiento"));
        zona_->setFrameShape(QFrame::NoFrame);
        zona_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        zona_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // El foco va a las cajas; la zona no es una parada más del tabulador.
        zona_->setFocusPolicy(Qt::NoFocus);
        auto* contenido = new QWidget(zona_);
        contenido->resize(anchoCliente, abajo_ - arriba_);
        // Las filas conservan las coordenadas del diseño: el lienzo que las
        // lleva empieza donde empieza el área de cliente.
        lienzo_ = new QWidget(contenido);
        lienzo_->setGeometry(0, -arriba_, anchoCliente, abajo_);
        zona_->setWidget(contenido);
        // El color de fondo de la ventana se ve a través de la zona.
        zona_->viewport()->setAutoFillBackground(false);
        contenido->setAutoFillBackground(false);
    }
    if (!desplazando_) {
        desplazando_ = true;
        for (QWidget* w : filas_) cambiarPadre(w, lienzo_);
        zona_->show();
    }
    const int barra = zona_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, zona_);
    zona_->setGeometry(0, arriba_, anchoCliente + barra, e.altoVisible);
    for (std::size_t i = 0; i < pie_.size(); ++i) pie_[i]->move(lugarPie_[i] - QPoint(0, e.subida));
}

void FilasDesplazables::devolver() {
    if (!desplazando_) return;
    desplazando_ = false;
    for (QWidget* w : filas_) cambiarPadre(w, area_);
    zona_->hide();
    for (std::size_t i = 0; i < pie_.size(); ++i) pie_[i]->move(lugarPie_[i]);
}

bool FilasDesplazables::eventFilter(QObject* objeto, QEvent* evento) {
    if (desplazando_ && evento->type() == QEvent::FocusIn)
        if (auto* w = qobject_cast<QWidget*>(objeto)) {
            const int margen = aPixeles(kMargenFocoTwips);
            zona_->ensureWidgetVisible(w, 0, margen);
        }
    return QObject::eventFilter(objeto, evento);
}

}  // namespace cronavel
