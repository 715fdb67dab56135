/*
 * Shows a precedence graph in a resizable window. cambiarGrafo copies the graph and drops the
 * cached reduction and layouts only when the new graph differs from the stored one. redibujar
 * picks the full or transitively reduced graph according to ChkOcultar and obtains its layout from
 * trazado, which computes each variant once and keeps it. The layout and the solution marks become
 * a Dibujo shown in Picture1, while LblArcos reports how many arcs are drawn. colocar places the
 * widgets from the area's size in twips and runs again on every resize.
 */
#include "ui/dibujo/form_grafo.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "solvers/reduccion_transitiva.h"
#include "ui/base/programa.h"
#include "ui/dibujo/dibujo_grafo.h"
#include "ui/dibujo/medida_texto.h"
#include "ui/dibujo/menu_dibujo.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {

namespace {

constexpr double kMargen = 120;
constexpr double kAltoFila = 375;
constexpr double kAnchoVolver = 975;
constexpr double kAnchoTexto = 1575;

// Graphviz no se puede interrumpir: mientras dispone, el cursor de espera.
class CursorOcupado {
public:
    // The cursor is pushed in the constructor and restored in the destructor, so it comes back
    // even if trazar throws. Copying is deleted so the cursor is restored exactly once.
    CursorOcupado() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorOcupado() { QGuiApplication::restoreOverrideCursor(); }
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;
};

}  // namespace

Form_Grafo::Form_Grafo(Programa& programa)
    : Ventana(programa, QStringLiteral("Form_Grafo"), Fondo::Elegido) {
    setWindowTitle(tr("Grafo de precedencia"));
    Picture1 = crear<Superficie>(area(), "Picture1", QRect());
    Picture1->setFocusPolicy(Qt::StrongFocus);
    ChkOcultar = crear<QCheckBox>(area(), "ChkOcultar", QRect(), tr("Ocultar arcos implícitos"));
    LblArcos = crear<QLabel>(area(), "LblArcos", QRect());
    LblArcos->setWordWrap(true);
    CmdTexto = crear<QPushButton>(area(), "CmdTexto", QRect(), tr("Ver como &texto..."));
    CmdVolver = crear<QPushButton>(area(), "CmdVolver", QRect(), tr("&Volver"));
    conectar(ChkOcultar, &Form_Grafo::ChkOcultar_Click);
    conectar(CmdTexto, &Form_Grafo::CmdTexto_Click);
    conectar(CmdVolver, &Form_Grafo::CmdVolver_Click);
    fijarBotonCancelar(CmdVolver);
    new MenuDibujo(*Picture1, programa.plataforma());
    // colocar is called directly so the widgets have their places before any resize event arrives.
    resize(tamanoTwips(10800, 7800));
    colocar();
}

void Form_Grafo::colocar() {
    const double ancho = aTwips(area()->width());
    const double alto = aTwips(area()->height());
    // fila is the top of the bottom row of widgets. For an area 7800 twips high, fila =
    // 7800-120-375 = 7305, and the drawing is 7305-240 = 7065 twips high.
    const double fila = alto - kMargen - kAltoFila;
    Picture1->fijarLugar(kMargen, kMargen, std::max(0.0, ancho - 2 * kMargen),
                         std::max(0.0, fila - 2 * kMargen));
    ChkOcultar->setGeometry(rectTwips(kMargen, fila + 45, 2775, 285));
    const double derecha = ancho - kMargen - kAnchoVolver;
    CmdVolver->setGeometry(rectTwips(derecha, fila, kAnchoVolver, kAltoFila));
    CmdTexto->setGeometry(rectTwips(derecha - kMargen - kAnchoTexto, fila, kAnchoTexto, kAltoFila));
    // Dos líneas: la cuenta y, si la hay, la razón de no ocultar nada.
    LblArcos->setGeometry(
        rectTwips(3000, fila - 60, std::max(0.0, derecha - 2 * kMargen - kAnchoTexto - 3000), 495));
}

void Form_Grafo::resizeEvent(QResizeEvent* e) {
    Ventana::resizeEvent(e);
    colocar();
}

void Form_Grafo::mostrar(const MatrizArcos* grafo, const QString& fichero,
                         const std::optional<SolucionGrafo>& solucion) {
    // Delante antes de disponer: así se ve la ventana mientras espera y los
    // avisos salen sobre ella.
    mostrarDelante();
    cambiarGrafo(grafo, fichero, solucion);
    Picture1->setFocus();
}

void Form_Grafo::cambiarGrafo(const MatrizArcos* grafo, const QString& fichero,
                              const std::optional<SolucionGrafo>& solucion) {
    fichero_ = fichero;
    CmdTexto->setEnabled(!fichero_.isEmpty());
    // A null graph or an empty store always counts as a change. An equal graph keeps the caches
    // and the user's checkbox state. On a change, 101 arcs opens with implicit arcs hidden, while
    // 100 arcs does not.
    const bool otro = !grafo || !grafo_ || !(*grafo == *grafo_);
    if (otro) {
        grafo_ = grafo ? std::optional<MatrizArcos>(*grafo) : std::nullopt;
        reducido_.reset();
        completo_.reset();
        trazadoReducido_.reset();
        ChkOcultar->setEnabled(grafo_.has_value());
        ChkOcultar->setChecked(grafo_ && grafo_->numArcos() > kArcosParaOcultar);
    }
    solucion_ = solucion;
    // The zoom is refitted only when the graph changed; a new solution alone keeps the zoom and
    // scroll position.
    redibujar(otro);
}

void Form_Grafo::marcar(const std::optional<SolucionGrafo>& solucion) {
    solucion_ = solucion;
    redibujar(false);
}

const Resultado<Trazado>& Form_Grafo::trazado(bool reducido) {
    // A stored failure stays cached just like a success, so a graph that cannot be laid out is not
    // retried and its message appears only once.
    std::optional<Resultado<Trazado>>& guardado = reducido ? trazadoReducido_ : completo_;
    if (!guardado) {
        LblArcos->setText(tr("Disponiendo el grafo..."));
        // repaint paints immediately, because trazar blocks the event loop until it returns.
        LblArcos->repaint();
        const CursorOcupado ocupado;
        // reducido_ is a successful reduction here: redibujar asks for the reduced layout only
        // after checking it.
        guardado = trazador_.trazar(reducido ? **reducido_ : *grafo_);
        // Un grafo que no se puede dibujar se avisa una vez, al intentarlo.
        if (!*guardado) sinDibujo(guardado->rechazo().motivo);
    }
    return *guardado;
}

void Form_Grafo::sinDibujo(const std::string& motivo) {
    const QString texto = QString::fromStdString(motivo);
    Plataforma& plataforma = programa().plataforma();
    // With no file, the user only gets a warning. With a file, the user is offered the graph's
    // text in the editor.
    if (fichero_.isEmpty()) {
        plataforma.avisar(this, texto, Icono::Exclamacion);
    } else if (plataforma.preguntar(
                   this, texto + QStringLiteral("\n\n") + tr("¿Desea ver el grafo como texto?"))) {
        plataforma.abrirEditor(fichero_);
    }
}

void Form_Grafo::redibujar(bool ajustar) {
    if (!grafo_) {
        Picture1->limpiar();
        LblArcos->setText(tr("No hay ningún grafo cargado."));
        return;
    }
    bool ocultar = ChkOcultar->isChecked();
    QString nota;
    if (ocultar) {
        // The reduction is computed once per graph. On failure the checkbox stays unchecked and
        // disabled until cambiarGrafo receives a different graph.
        if (!reducido_) reducido_ = ReduccionTransitiva(*grafo_);
        if (!*reducido_) {
            // Con ciclos no hay una reducción única: se dibuja entero.
            nota = QString::fromStdString(reducido_->rechazo().motivo);
            ChkOcultar->setChecked(false);
            ChkOcultar->setEnabled(false);
            ocultar = false;
        }
    }
    const Resultado<Trazado>& t = trazado(ocultar);
    // If the layout failed, the drawing is cleared and the label reports zero drawn arcs out of
    // the total.
    if (!t) {
        Picture1->limpiar();
        LblArcos->setText(tr("Arcos dibujados: ninguno de %1").arg(grafo_->numArcos()));
        return;
    }
    QStringList leyenda;
    std::vector<MarcaNodo> marcas;
    // The legend's first line names the objective. The second line appears only if some mark is
    // flagged retrasado.
    if (solucion_) {
        marcas = solucion_->marcas;
        leyenda << tr("%1. En azul, junto a cada nodo, su posición en la secuencia.")
                       .arg(solucion_->objetivo);
        if (std::any_of(marcas.begin(), marcas.end(),
                        [](const MarcaNodo& m) { return m.retrasado; }))
            leyenda << tr("Rodeados de rojo: trabajos retrasados.");
    }
    Dibujo dibujo = DibujoGrafo(*t, MedidaTexto(Picture1->font()), marcas, leyenda);
    // The size is read before the Dibujo is moved into Picture1.
    const QSizeF tamano = dibujo.tamano;
    if (ajustar) Picture1->zoomNormal();
    Picture1->mostrar(std::move(dibujo));
    if (ajustar) {
        const QSizeF visible = Picture1->visibleTwips();
        const double llena =
            std::min(visible.width() / tamano.width(), visible.height() / tamano.height());
        Picture1->fijarZoom(std::min(llena, kZoomAjuste), QPoint(0, 0));
        // Lo primero que se ve es el principio del grafo, no el sitio al que
        // se había desplazado el anterior.
        Picture1->barraHorizontal()->setValue(0);
        Picture1->barraVertical()->setValue(0);
    }
    QString arcos = tr("Arcos dibujados: %1 de %2")
                        .arg(static_cast<qsizetype>(t->arcos.size()))
                        .arg(grafo_->numArcos());
    // The reason the reduction was refused, if any, follows the arc count on the same label.
    if (!nota.isEmpty()) arcos += QStringLiteral(". ") + nota;
    LblArcos->setText(arcos);
}

// Toggling changes which graph is drawn, so the zoom is refitted and the scroll resets to the
// start.
void Form_Grafo::ChkOcultar_Click() { redibujar(true); }

void Form_Grafo::CmdTexto_Click() { programa().plataforma().abrirEditor(fichero_); }

void Form_Grafo::CmdVolver_Click() { close(); }

}  // namespace cronavel
