/*
 * Hosts a GraficoPuntos on a Superficie in a window the user can resize. mostrar hands the points
 * and the chosen index to the graphic, then brings the window to the front with focus on the
 * drawing. colocar recomputes every widget's geometry in twips, both at construction and on each
 * resize.
 */
#include "ui/dibujo/form_puntos.h"

#include <QPushButton>
#include <algorithm>

#include "ui/base/programa.h"
#include "ui/dibujo/menu_dibujo.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {

namespace {

constexpr double kAnchoVolver = 975;
constexpr double kAltoVolver = 375;
constexpr double kMargen = 120;

}  // namespace

Form_Puntos::Form_Puntos(Programa& programa)
    : Ventana(programa, QStringLiteral("Form_Puntos"), Fondo::Elegido) {
    setWindowTitle(tr("Puntos eficientes"));
    Picture1 = crear<Superficie>(area(), "Picture1", QRect());
    CmdVolver = crear<QPushButton>(area(), "CmdVolver", QRect(), tr("&Volver"));
    conectar(CmdVolver, &Form_Puntos::CmdVolver_Click);
    fijarBotonCancelar(CmdVolver);
    grafico_ = new GraficoPuntos(*Picture1);
    new MenuDibujo(*Picture1, programa.plataforma());
    resize(tamanoTwips(9600, 7200));
    colocar();
}

void Form_Puntos::colocar() {
    const double ancho = aTwips(area()->width());
    const double alto = aTwips(area()->height());
    // For an area of 9600 by 7200 twips, the drawing is 9360 wide and 7200-120-600 = 6480 high,
    // and the button's top sits at 7200-495 = 6705 with its left edge at 4800-487.5 = 4312.5,
    // centred.
    Picture1->fijarLugar(kMargen, kMargen, std::max(0.0, ancho - 2 * kMargen),
                         std::max(0.0, alto - kMargen - 600));
    CmdVolver->setGeometry(
        rectTwips(ancho / 2 - kAnchoVolver / 2, alto - 495, kAnchoVolver, kAltoVolver));
}

void Form_Puntos::resizeEvent(QResizeEvent* e) {
    Ventana::resizeEvent(e);
    colocar();
}

void Form_Puntos::mostrar(std::vector<ValorPunto> puntos, std::optional<std::size_t> elegido) {
    grafico_->mostrar(std::move(puntos), elegido);
    mostrarDelante();
    Picture1->setFocus();
}

void Form_Puntos::CmdVolver_Click() { close(); }

}  // namespace cronavel
