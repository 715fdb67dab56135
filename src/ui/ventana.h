#pragma once
// Base de todas las ventanas del programa: colocación de controles en twips,
// botón por defecto (Intro) y botón de cancelar (Esc), centrado en pantalla y
// color de fondo común.

#include <QAbstractButton>
#include <QWidget>
#include <functional>

#include "ui/twips.h"

class QPushButton;
class QMenuBar;

namespace cronavel {

class Programa;

class Ventana : public QWidget {
    Q_OBJECT
public:
    explicit Ventana(Programa& programa, const QString& nombre);

    Programa& programa() { return programa_; }

    // Superficie donde se colocan los controles: el área de cliente.
    QWidget* area() { return area_; }

    // Crea un control hijo de `padre` con su nombre de objeto y lugar en twips.
    template <typename W, typename... Args>
    W* crear(QWidget* padre, const char* nombre, QRect lugar, Args&&... args) {
        auto* w = new W(std::forward<Args>(args)..., padre);
        w->setObjectName(QString::fromLatin1(nombre));
        w->setGeometry(lugar);
        return w;
    }

    // Conecta el clic de `boton` con el manejador `m` de esta ventana. Un
    // error que escape del manejador se avisa y no termina el programa.
    template <typename V>
    void conectar(QAbstractButton* boton, void (V::*m)()) {
        connect(boton, &QAbstractButton::clicked, this,
                [this, m] { protegido([this, m] { (static_cast<V*>(this)->*m)(); }); });
    }
    // Ejecuta `accion` y, si lanza una excepción, la avisa con el icono de stop.
    void protegido(const std::function<void()>& accion);

    QPushButton* botonPorDefecto() const { return porDefecto_; }
    QPushButton* botonCancelar() const { return cancelar_; }

protected:
    // Tamaño del área de cliente en twips (la barra de menú, si la hay, va aparte).
    void fijarTamanoCliente(double ancho, double alto);
    QMenuBar* barraMenu();
    void fijarBotonPorDefecto(QPushButton* b);
    void fijarBotonCancelar(QPushButton* b);
    void centrarEnPantalla();
    // Muestra la ventana delante y con el foco; la primera vez, centrada.
    void mostrarDelante();
    // Ventana con título, menú de sistema, minimizar y cerrar, sin maximizar.
    void sinMaximizar();

    void keyPressEvent(QKeyEvent* e) override;

private:
    void aplicarFondo(const QColor& color);

    Programa& programa_;
    QWidget* area_;
    QMenuBar* menu_ = nullptr;
    QPushButton* porDefecto_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    bool centrada_ = false;
};

}  // namespace cronavel
