#include "ui/ventana.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <exception>

#include "ui/apariencia.h"
#include "ui/plataforma.h"
#include "ui/programa.h"

namespace cronavel {

Ventana::Ventana(Programa& programa, const QString& nombre)
    : QWidget(nullptr), programa_(programa), area_(new QWidget(this)) {
    setObjectName(nombre);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/cronavel/icono.png")));
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    capas->addWidget(area_);
    Apariencia& apariencia = programa.apariencia();
    if (const auto fondo = apariencia.fondo()) aplicarFondo(*fondo);
    connect(&apariencia, &Apariencia::fondoCambiado, this, &Ventana::aplicarFondo);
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
        detalle = QStringLiteral("error desconocido");
    }
    programa_.plataforma().avisar(
        this,
        QStringLiteral("No se pudo completar la operación por un error interno (%1).").arg(detalle),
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
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return;
    QRect marco = frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    move(marco.topLeft());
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
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, color);
    setPalette(paleta);
    setAutoFillBackground(true);
}

}  // namespace cronavel
