#pragma once
// Base de todas las ventanas del programa: colocación de controles en twips,
// botón por defecto (Intro) y botón de cancelar (Esc), centrado en pantalla y
// color de fondo común.
//
// El color de fondo elegido en la principal llega a las ventanas que lo
// toman (todas salvo la presentación y Acerca de), y solo a su propio fondo:
// los marcos, los botones de opción y las etiquetas opacas pintan el suyo, el
// estándar. Las
// etiquetas puestas directamente en la ventana son transparentes (todas las
// que el diseño pone ahí lo son) y dejan ver el color; las que están dentro
// de un marco muestran el fondo estándar del marco. Una etiqueta de la
// ventana se puede marcar opaca con fijarTransparente(etiqueta, false).

#include <QAbstractButton>
#include <QColor>
#include <QMargins>
#include <QWidget>
#include <functional>
#include <optional>

#include "ui/base/twips.h"

class QPushButton;
class QMenuBar;

namespace cronavel {

class Programa;

// Si la ventana toma el color de fondo elegido en la principal o conserva el
// suyo de siempre.
enum class Fondo { Elegido, Propio };

class Ventana : public QWidget {
    Q_OBJECT
public:
    Ventana(Programa& programa, const QString& nombre, Fondo fondo);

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

    // Color de fondo común que pinta esta ventana, si lo toma y se eligió.
    std::optional<QColor> fondo() const { return fondo_; }
    // Marca una etiqueta puesta en la ventana como transparente (true, lo
    // normal) u opaca (false).
    static void fijarTransparente(QWidget* etiqueta, bool transparente);

    // Marco actual de la ventana, tal como lo da la plataforma. El gestor de
    // ventanas lo pone a veces después de mostrarla.
    QMargins marco() const;

protected:
    // Tamaño del área de cliente en twips (la barra de menú, si la hay, va aparte).
    void fijarTamanoCliente(double ancho, double alto);
    QMenuBar* barraMenu();
    void fijarBotonPorDefecto(QPushButton* b);
    void fijarBotonCancelar(QPushButton* b);
    // Centra la ventana en la pantalla por su marco exterior (barra de título
    // incluida). Mientras el gestor de ventanas no ha puesto el marco, la
    // vuelve a centrar cada vez que el marco o el tamaño cambian (al moverla,
    // activarla o mostrarla el gestor, y mirando cada poco durante un par de
    // segundos); una vez centrada con el marco conocido, la deja donde esté.
    void centrarEnPantalla();
    // Muestra la ventana delante y con el foco; la primera vez, centrada.
    void mostrarDelante();
    // Se llama cuando se conoce el marco o cambia, antes de centrar: las
    // ventanas cuyo tamaño exterior está fijado lo ajustan aquí.
    virtual void alConocerMarco(const QMargins& marco) { Q_UNUSED(marco); }
    // Ventana con título, menú de sistema, minimizar y cerrar, sin maximizar.
    void sinMaximizar();

    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void aplicarFondo(const QColor& color);
    // Los controles que tapan el fondo común pintan el suyo.
    void protegerControles();
    void revisarCentrado();
    void centrarAhora();
    void esperarMarco();

    Programa& programa_;
    QWidget* area_;
    QMenuBar* menu_ = nullptr;
    QPushButton* porDefecto_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    bool centrada_ = false;
    bool centrando_ = false;
    bool recolocando_ = false;
    bool esperando_ = false;
    int esperas_ = 0;
    std::optional<QMargins> marcoAvisado_;
    QMargins marcoCentrado_;
    QSize tamanoCentrado_;
    std::optional<QColor> fondo_;
};

}  // namespace cronavel
