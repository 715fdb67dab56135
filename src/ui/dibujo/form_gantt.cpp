#include "ui/dibujo/form_gantt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "ui/base/programa.h"
#include "ui/dibujo/grafico_gantt.h"
#include "ui/dibujo/menu_dibujo.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {

namespace {

constexpr double kAnchoVolver = 975;
constexpr double kAltoVolver = 375;

// Área de cliente de la ventana maximizada: el área útil de la pantalla menos
// el marco que el gestor de ventanas pone a las ventanas del programa, medido
// en una ventana visible (la que pide el diagrama lo está). Así "&Volver" no
// queda tapado por el borde inferior.
QSize clienteMaximizado() {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const QSize util = pantalla ? pantalla->availableGeometry().size() : QSize(800, 600);
    QSize marco;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow()) {
            marco = w->frameGeometry().size() - w->size();
            break;
        }
    return util - marco.expandedTo(QSize(0, 0));
}

}  // namespace

Form_Gantt::Form_Gantt(Programa& programa)
    : Ventana(programa, QStringLiteral("Form_Gantt"), Fondo::Elegido) {
    setWindowTitle(tr("Diagrama de Gantt"));
    sinMaximizar();
    // Se dibuja antes de mostrarla: se coloca ya para el tamaño que tendrá
    // maximizada, y no se vuelve a colocar.
    const QSize cliente = clienteMaximizado();
    const double ancho = aTwips(cliente.width());
    const double alto = aTwips(cliente.height());

    Picture1 = crear<Superficie>(area(), "Picture1", QRect());
    Picture1->fijarLugar(250, 250, std::max(0.0, ancho - 500), std::max(0.0, alto - 1000));
    CmdVolver = crear<QPushButton>(
        area(), "CmdVolver",
        rectTwips(ancho / 2 - kAnchoVolver / 2, alto - 600, kAnchoVolver, kAltoVolver),
        tr("&Volver"));
    conectar(CmdVolver, &Form_Gantt::CmdVolver_Click);
    grafico_ = new GraficoGantt(*Picture1, ColoresDelPrograma(programa));
    // El diagrama se guarda, se copia y se imprime desde su menú contextual.
    auto* menu = new MenuDibujo(*Picture1, programa.plataforma());
    crearPasoAPaso(*menu);
    resize(cliente);
}

EscalaGantt Form_Gantt::escala() const { return grafico_->escala(); }

void Form_Gantt::mostrar() {
    showMaximized();
    raise();
    activateWindow();
    Picture1->setFocus();
}

void Form_Gantt::CmdVolver_Click() { close(); }

void DibujarEjes(Programa& programa, float maquinas, Entero horizonte) {
    Gantt& g = programa.ventana<Form_Gantt>().grafico().editar();
    // Pedir el diagrama con la ventana aún abierta dibuja uno solo, no dos superpuestos.
    g = Gantt{};
    g.horizonte = horizonte;
    g.maquinas.resize(maquinas >= 1 ? static_cast<std::size_t>(maquinas) : 0);
}

void DibujarTrabajo(Programa& programa, float maquina, Entero inicio, Entero fin,
                    const Trabajo& trabajo) {
    Gantt& g = programa.ventana<Form_Gantt>().grafico().editar();
    if (!(maquina >= 1) || maquina >= static_cast<float>(g.maquinas.size()) + 1) return;
    BarraGantt barra{trabajo.numero, inicio, fin, std::nullopt, false};
    if (g.maquinas.size() == 1) barra.limite = trabajo.limite;
    g.maquinas[static_cast<std::size_t>(maquina) - 1].push_back(barra);
}

}  // namespace cronavel
