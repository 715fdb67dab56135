#include "ui/base/ventana.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

#include "ui/base/apariencia.h"
#include "ui/base/programa.h"
#include "ui/plataforma/plataforma.h"

namespace cronavel {

namespace {

const char* const kPropiedadTransparente = "cronavel_transparente";

// Espera al marco del gestor de ventanas: 40 vistazos, uno cada 50 ms.
constexpr int kEsperasMarco = 40;
constexpr int kEsperaMarcoMs = 50;

}  // namespace

void Ventana::fijarTransparente(QWidget* etiqueta, bool transparente) {
    etiqueta->setProperty(kPropiedadTransparente, transparente);
    etiqueta->setAutoFillBackground(!transparente);
}

QMargins Ventana::marco() const {
    // Una ventana sin marco no tiene ninguno, aunque el sistema de ventanas,
    // mientras la coloca, dé a veces medidas sin sentido.
    if (windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    return programa_.plataforma().marco(*this);
}

Ventana::Ventana(Programa& programa, const QString& nombre, Fondo fondo)
    : QWidget(nullptr), programa_(programa), area_(new QWidget(this)) {
    setObjectName(nombre);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/cronavel/icono.png")));
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    capas->addWidget(area_);
    if (fondo == Fondo::Elegido) {
        Apariencia& apariencia = programa.apariencia();
        if (const auto fondo = apariencia.fondo()) aplicarFondo(*fondo);
        connect(&apariencia, &Apariencia::fondoCambiado, this, &Ventana::aplicarFondo);
    }
}

void Ventana::protegido(const std::function<void()>& accion) {
    // Un manejador de Qt no debe dejar escapar excepciones: el bucle de eventos
    // terminaría el programa. Los resolutores no escriben nada hasta tener el
    // resultado entero, así que un fallo así deja las tablas como estaban.
    QString detalle;
    try {
        accion();
        return;
    } catch (const std::exception& e) {
        detalle = QString::fromUtf8(e.what());
    } catch (...) {
        detalle = tr("error desconocido");
    }
    programa_.plataforma().avisar(
        this, tr("No se pudo completar la operación por un error interno (%1).").arg(detalle),
        Icono::Stop);
}

void Ventana::fijarTamanoCliente(double ancho, double alto) {
    area_->setFixedSize(tamanoTwips(ancho, alto));
    // El usuario puede agrandar la ventana; el área de cliente conserva su diseño.
    area_->setMinimumSize(tamanoTwips(ancho, alto));
    area_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
}

QMenuBar* Ventana::barraMenu() {
    if (!menu_) {
        menu_ = new QMenuBar(this);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menu_);
    }
    return menu_;
}

void Ventana::fijarBotonPorDefecto(QPushButton* b) {
    porDefecto_ = b;
    b->setDefault(true);
}

void Ventana::fijarBotonCancelar(QPushButton* b) { cancelar_ = b; }

void Ventana::centrarEnPantalla() {
    centrando_ = true;
    esperas_ = 0;
    centrarAhora();
    esperarMarco();
}

void Ventana::esperarMarco() {
    // El gestor de ventanas puede dar a conocer el marco sin mover ni activar
    // la ventana, sin que llegue ningún evento: mientras no se conoce, se mira
    // de nuevo cada poco, durante un par de segundos como mucho.
    if (esperando_ || !centrando_ || esperas_ >= kEsperasMarco) return;
    esperando_ = true;
    QTimer::singleShot(kEsperaMarcoMs, this, [this] {
        esperando_ = false;
        ++esperas_;
        if (centrando_ && isVisible() && !recolocando_) {
            // El sistema de ventanas solo vuelve a medir el marco cuando la
            // ventana se mueve de verdad: un píxel, que el vistazo siguiente
            // deshace al centrarla.
            if (marco().isNull() && (esperas_ == 2 || esperas_ == 10))
                move(pos() + QPoint(0, 1));
            else
                centrarAhora();
        }
        esperarMarco();
    });
}

void Ventana::revisarCentrado() {
    if (!centrando_ || recolocando_ || !isVisible()) return;
    if (marco() == marcoCentrado_ && size() == tamanoCentrado_) return;
    centrarAhora();
}

void Ventana::centrarAhora() {
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QScopedValueRollback<bool> guarda(recolocando_, true);
    QMargins m = marco();
    if (marcoAvisado_ != m) {
        // La ventana ajusta su tamaño al marco antes de centrarse con él.
        marcoAvisado_ = m;
        alConocerMarco(m);
        m = marco();
    }
    QRect exterior = geometry().marginsAdded(m);
    exterior.moveCenter(pantalla->availableGeometry().center());
    const QPoint cliente = exterior.topLeft() + QPoint(m.left(), m.top());
    // move() coloca el marco que de verdad tiene la ventana en este momento.
    move(cliente - (geometry().topLeft() - frameGeometry().topLeft()));
    marcoCentrado_ = m;
    tamanoCentrado_ = size();
    // Centrada ya con su marco (o sin marco, si no lo lleva): en adelante se
    // queda donde el usuario la ponga.
    if (isVisible() && (!m.isNull() || windowFlags().testFlag(Qt::FramelessWindowHint)))
        centrando_ = false;
}

void Ventana::mostrarDelante() {
    show();
    if (!centrada_) {
        centrada_ = true;
        centrarEnPantalla();
    }
    raise();
    activateWindow();
}

void Ventana::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (fondo_) protegerControles();
    revisarCentrado();
}

void Ventana::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // El gestor de ventanas mueve la ventana al ponerle el marco.
    revisarCentrado();
}

void Ventana::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    revisarCentrado();
}

void Ventana::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Cuando el gestor de ventanas la activa, el marco ya se conoce.
    if (e->type() == QEvent::ActivationChange) revisarCentrado();
}

void Ventana::sinMaximizar() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

void Ventana::keyPressEvent(QKeyEvent* e) {
    const bool intro = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (intro && e->modifiers() == Qt::NoModifier) {
        // Como en cualquier ventana de diálogo: Intro pulsa el botón que tiene
        // el foco, y si no lo tiene ninguno, el botón por defecto.
        auto* conFoco = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* b = conFoco ? conFoco : porDefecto_;
        if (b && b->isEnabled()) {
            b->click();
            return;
        }
    }
    if (e->key() == Qt::Key_Escape && cancelar_ && cancelar_->isEnabled()) {
        cancelar_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Ventana::aplicarFondo(const QColor& color) {
    // Solo el fondo de la ventana: la paleta no se toca, para que el color no
    // pase a los controles ni a los cuadros de mensaje.
    fondo_ = color;
    protegerControles();
    update();
}

void Ventana::protegerControles() {
    // Solo los controles puestos directamente en la ventana tapan su fondo;
    // los de dentro de un marco ya ven el fondo estándar del marco.
    for (QWidget* w : area_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) continue;
        if (qobject_cast<QLabel*>(w)) {
            const QVariant marcada = w->property(kPropiedadTransparente);
            w->setAutoFillBackground(marcada.isValid() && !marcada.toBool());
        } else if (qobject_cast<QGroupBox*>(w) || qobject_cast<QRadioButton*>(w) ||
                   qobject_cast<QCheckBox*>(w) || qobject_cast<QStatusBar*>(w)) {
            w->setAutoFillBackground(true);
        }
    }
    if (menu_) menu_->setAutoFillBackground(true);
}

void Ventana::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (fondo_) QPainter(this).fillRect(rect(), *fondo_);
}

}  // namespace cronavel
