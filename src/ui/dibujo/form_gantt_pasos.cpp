// El paso a paso de Form_Gantt: su botón, el panel y las teclas.

#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include <map>

#include "ui/base/programa.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/grafico_gantt.h"
#include "ui/dibujo/menu_dibujo.h"
#include "ui/dibujo/panel_pasos.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {

namespace {

// Sizes are in twips. The panel height is further capped at half the drawing's height in
// crearPasoAPaso.
constexpr double kAnchoPasos = 1335;
constexpr double kAltoPanel = 3200;

// El diagrama de un paso: sus barras con el título del resuelto y, en los de
// una máquina, la fecha límite que cada trabajo tiene en él.
Gantt GanttDelPaso(const VistaPaso& vista, const Gantt& resuelto) {
    // Due dates are collected only when the solved diagram has a single machine, keyed by job
    // number. A step view carries none, so each step bar takes the due date its job had in the
    // solved diagram, and the red outline for late jobs stays consistent across steps.
    std::map<int, long long> limites;
    if (resuelto.maquinas.size() == 1)
        for (const BarraGantt& b : resuelto.maquinas[0])
            if (b.limite) limites[b.trabajo] = *b.limite;
    // The problem and objective come from the solved diagram and the horizon from the step. The
    // title line therefore stays that of the solved program unless mostrarPaso overrides the
    // objective.
    Gantt g{resuelto.problema, resuelto.objetivo, vista.horizonte, {}};
    g.maquinas.resize(vista.maquinas.size());
    for (std::size_t m = 0; m < vista.maquinas.size(); ++m)
        for (const BarraPaso& b : vista.maquinas[m]) {
            // The step's destacada flag is carried over so that the job just placed gets the blue
            // outer outline.
            BarraGantt barra{b.trabajo, b.inicio, b.fin, std::nullopt, b.destacada};
            if (const auto l = limites.find(b.trabajo); l != limites.end())
                barra.limite = l->second;
            g.maquinas[m].push_back(barra);
        }
    return g;
}

}  // namespace

void Form_Gantt::crearPasoAPaso(MenuDibujo& menu) {
    // El botón va a la derecha de "&Volver", en la franja libre bajo el
    // diagrama; el panel ocupa el pie del diagrama, que mientras está
    // abierto se dibuja entero por encima de él. Ni el diagrama ni "&Volver"
    // cambian de lugar ni de tamaño.
    const QRect volver = CmdVolver->geometry();
    // The button shares Volver's top and height, starting 240 twips to the right of Volver's right
    // edge.
    CmdPasos = crear<QPushButton>(area(), "CmdPasos",
                                  QRect(volver.right() + 1 + aPixeles(240), volver.top(),
                                        aPixeles(kAnchoPasos), volver.height()),
                                  tr("Paso a &paso"));
    // It stays disabled until fijarPasos receives a non-null Pasos with at least one step.
    CmdPasos->setEnabled(false);
    conectar(CmdPasos, &Form_Gantt::CmdPasos_Click);

    panel_ = new PanelPasos(area());
    const QRect dibujo = Picture1->geometry();
    // The panel's bottom edge coincides with the drawing's bottom edge. For example, a drawing 500
    // px tall yields a panel at most 250 px tall, whose top is bottom+1-250.
    const int altoPanel = std::min(aPixeles(kAltoPanel), dibujo.height() / 2);
    panel_->setGeometry(dibujo.left(), dibujo.bottom() + 1 - altoPanel, dibujo.width(), altoPanel);
    panel_->colocar(aTwips(dibujo.width()), aTwips(altoPanel));
    panel_->hide();
    conectar(panel_->CmdInicio, &Form_Gantt::CmdInicio_Click);
    conectar(panel_->CmdAnterior, &Form_Gantt::CmdAnterior_Click);
    conectar(panel_->CmdSiguiente, &Form_Gantt::CmdSiguiente_Click);
    conectar(panel_->CmdFinal, &Form_Gantt::CmdFinal_Click);
    // Each step chosen in the panel goes through protegido and then mostrarPaso, which rebuilds
    // the diagram for step k.
    connect(panel_, &PanelPasos::pasoCambiado, this,
            [this](std::size_t k) { protegido([this, k] { mostrarPaso(k); }); });
    // The filter lets eventFilter intercept the arrow, Home and End keys pressed on the drawing.
    Picture1->installEventFilter(this);
    // The annex is empty while the panel is hidden, so the menu's saved or printed output includes
    // the step text only while the panel is open.
    menu.fijarAnexo([this] {
        return panel_->isHidden() ? QString()
                                  : tr("Pasos") + QStringLiteral("\n\n") + panel_->texto();
    });
}

void Form_Gantt::fijarPasos(std::shared_ptr<const Pasos> pasos, std::size_t inicial,
                            std::function<void(const VistaPaso&)> alMostrar,
                            std::function<QString(const VistaPaso&)> objetivoDe) {
    // El diagrama nuevo ya está puesto: el panel se cierra sin devolver el anterior.
    cerrarPanel(false);
    pasos_ = std::move(pasos);
    pasoInicial_ = inicial;
    alMostrar_ = std::move(alMostrar);
    objetivoDe_ = std::move(objetivoDe);
    CmdPasos->setEnabled(pasos_ && pasos_->cuantos() > 0);
}

bool Form_Gantt::conPanel() const { return panel_->isVisible(); }

void Form_Gantt::CmdPasos_Click() {
    if (!panel_->isHidden()) {
        cerrarPanel(true);
        return;
    }
    if (!pasos_ || pasos_->cuantos() == 0) return;
    // resuelto_ must hold the solved diagram before panel_->fijar. mostrarPaso reads resuelto_ for
    // due dates and replaces what the graphic shows, and cerrarPanel(true) moves resuelto_ back.
    resuelto_ = grafico_->gantt();
    // Reserves the panel's height at the bottom of the drawing, so the diagram is laid out above
    // the panel.
    Picture1->fijarReservaInferior(aTwips(panel_->height()));
    panel_->show();
    panel_->raise();
    panel_->fijar(pasos_, pasoInicial_);
}

void Form_Gantt::cerrarPanel(bool devolverResuelto) {
    if (panel_->isHidden()) return;
    panel_->hide();
    panel_->fijar(nullptr, 0);
    Picture1->fijarReservaInferior(0);
    if (!devolverResuelto) return;
    grafico_->mostrar(std::move(resuelto_));
    // After returning to the solved diagram, the listener is told about the initial step's view; a
    // null or empty Pasos skips this.
    if (alMostrar_ && pasos_ && pasos_->cuantos() > 0) alMostrar_(pasos_->vista(pasoInicial_));
}

void Form_Gantt::CmdInicio_Click() { panel_->inicio(); }
void Form_Gantt::CmdAnterior_Click() { panel_->anterior(); }
void Form_Gantt::CmdSiguiente_Click() { panel_->siguiente(); }
void Form_Gantt::CmdFinal_Click() { panel_->final(); }

void Form_Gantt::mostrarPaso(std::size_t k) {
    // pasos_ is non-null here: mostrarPaso is called only from the panel's pasoCambiado, and the
    // panel opens only when pasos_ has steps.
    const VistaPaso vista = pasos_->vista(k);
    Gantt g = GanttDelPaso(vista, resuelto_);
    // An empty string from objetivoDe_ keeps the solved diagram's objective.
    if (objetivoDe_)
        if (QString objetivo = objetivoDe_(vista); !objetivo.isEmpty()) g.objetivo = objetivo;
    grafico_->mostrar(std::move(g));
    if (alMostrar_) alMostrar_(vista);
}

bool Form_Gantt::eventFilter(QObject* objeto, QEvent* e) {
    // Only unmodified or keypad key presses on Picture1, with the panel visible, step through the
    // panel. Returning true consumes the key so the drawing does not receive it, and anything else
    // falls through to Ventana::eventFilter.
    if (objeto == Picture1 && e->type() == QEvent::KeyPress && !panel_->isHidden()) {
        const auto* tecla = static_cast<QKeyEvent*>(e);
        if (tecla->modifiers() == Qt::NoModifier || tecla->modifiers() == Qt::KeypadModifier) {
            switch (tecla->key()) {
                case Qt::Key_Left:
                    panel_->anterior();
                    return true;
                case Qt::Key_Right:
                    panel_->siguiente();
                    return true;
                case Qt::Key_Home:
                    panel_->inicio();
                    return true;
                case Qt::Key_End:
                    panel_->final();
                    return true;
                default:
                    break;
            }
        }
    }
    return Ventana::eventFilter(objeto, e);
}

}  // namespace cronavel
