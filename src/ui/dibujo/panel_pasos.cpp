/*
 * Builds the step-by-step panel: four navigation buttons, a list view fed by ModeloPasos and a
 * read-only explanation box. The current step lives in actual_. ir() clamps and changes it,
 * reflejar() pushes it to the buttons, the list selection and the explanation, and pasoCambiado
 * tells the host. A click in the list comes back through currentChanged into ir(), while
 * reflejando_ keeps reflejar's own selection change from looping back.
 */
#include "ui/dibujo/panel_pasos.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/base/numeros_qt.h"
#include "ui/base/twips.h"
#include "ui/dibujo/modelo_pasos.h"

namespace cronavel {

namespace {

// Button size and margins in twips, converted by rectTwips when the controls are laid out.
constexpr double kAnchoBoton = 1215;
constexpr double kAltoBoton = 375;
constexpr double kMargen = 120;

// Creates a widget from the given constructor arguments followed by the parent, and names it so it
// can be found by objectName.
template <typename W, typename... Args>
W* control(QWidget* padre, const char* nombre, Args&&... args) {
    auto* w = new W(std::forward<Args>(args)..., padre);
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

}  // namespace

PanelPasos::PanelPasos(QWidget* padre) : QWidget(padre), modelo_(new ModeloPasos(this)) {
    setObjectName(QStringLiteral("PanelPasos"));
    // El panel tapa lo que haya detrás con el fondo de los controles.
    setAutoFillBackground(true);
    CmdInicio = control<QPushButton>(this, "CmdInicio", tr("&Inicio"));
    CmdAnterior = control<QPushButton>(this, "CmdAnterior", tr("&Anterior"));
    CmdSiguiente = control<QPushButton>(this, "CmdSiguiente", tr("&Siguiente"));
    CmdFinal = control<QPushButton>(this, "CmdFinal", tr("&Final"));
    ListaPasos = control<QListView>(this, "Pasos");
    ListaPasos->setModel(modelo_);
    // Filas de un solo alto: la vista no mide cada línea, y con miles de
    // pasos sigue pidiendo solo las que se ven.
    ListaPasos->setUniformItemSizes(true);
    ListaPasos->setSelectionMode(QAbstractItemView::SingleSelection);
    ListaPasos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListaPasos->setAccessibleName(tr("Pasos"));
    Explicacion = control<QPlainTextEdit>(this, "Explicacion");
    Explicacion->setReadOnly(true);
    Explicacion->setAccessibleName(tr("Explicación"));

    auto* copiarPasos = new QAction(tr("&Copiar los pasos"), ListaPasos);
    copiarPasos->setObjectName(QStringLiteral("mnuCopiarPasos"));
    // El atajo se ve en el menú, pero lo atiende eventFilter: la lista toma
    // Ctrl+C para copiar solo la línea actual.
    copiarPasos->setShortcut(QKeySequence::Copy);
    copiarPasos->setShortcutContext(Qt::WidgetShortcut);
    ListaPasos->installEventFilter(this);
    connect(copiarPasos, &QAction::triggered, this, [this] { copiar(); });
    ListaPasos->addAction(copiarPasos);
    ListaPasos->setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(ListaPasos->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& actual) {
                // An invalid current index carries no step and is ignored.
                if (!reflejando_ && actual.isValid()) ir(static_cast<std::size_t>(actual.row()));
            });
}

bool PanelPasos::eventFilter(QObject* objeto, QEvent* e) {
    // Returning true stops the key press here, so the list's own handler never sees it and the
    // whole text is copied instead of one line.
    if (objeto == ListaPasos && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy)) {
        copiar();
        return true;
    }
    return QWidget::eventFilter(objeto, e);
}

// Example for 9000 × 3000 twips: the buttons start at x 120, 1455, 2790 and 4125. The list and the
// text start at y 615. The list takes 45% of 8640, that is 3888, and the text begins at 4128 with
// 4752 left for it. Negative sizes become 0.
void PanelPasos::colocar(double ancho, double alto) {
    double x = kMargen;
    for (QPushButton* b : {CmdInicio, CmdAnterior, CmdSiguiente, CmdFinal}) {
        b->setGeometry(rectTwips(x, kMargen, kAnchoBoton, kAltoBoton));
        x += kAnchoBoton + kMargen;
    }
    const double arriba = 2 * kMargen + kAltoBoton;
    const double resto = std::max(0.0, alto - arriba - kMargen);
    const double anchoLista = std::max(0.0, (ancho - 3 * kMargen) * 0.45);
    ListaPasos->setGeometry(rectTwips(kMargen, arriba, anchoLista, resto));
    Explicacion->setGeometry(rectTwips(2 * kMargen + anchoLista, arriba,
                                       std::max(0.0, ancho - 3 * kMargen - anchoLista), resto));
}

void PanelPasos::fijar(std::shared_ptr<const Pasos> pasos, std::size_t inicial) {
    modelo_->fijar(std::move(pasos));
    // An empty or null step list leaves actual_ at 0; otherwise `inicial` is clamped, so 7 with 5
    // steps lands on 4.
    actual_ = cuantos() > 0 ? std::min(inicial, cuantos() - 1) : 0;
    reflejar();
    // The signal goes out even if the index is unchanged, because the steps behind it are new.
    if (cuantos() > 0) Q_EMIT pasoCambiado(actual_);
}

const Pasos* PanelPasos::pasos() const { return modelo_->pasos(); }

std::size_t PanelPasos::cuantos() const { return pasos() ? pasos()->cuantos() : 0; }

void PanelPasos::ir(std::size_t k) {
    if (cuantos() == 0) return;
    k = std::min(k, cuantos() - 1);
    // The same step means no refresh and no signal.
    if (k == actual_) return;
    actual_ = k;
    reflejar();
    Q_EMIT pasoCambiado(actual_);
}

void PanelPasos::reflejar() {
    const bool hay = cuantos() > 0;
    CmdInicio->setEnabled(hay && actual_ > 0);
    CmdAnterior->setEnabled(hay && actual_ > 0);
    CmdSiguiente->setEnabled(hay && actual_ + 1 < cuantos());
    CmdFinal->setEnabled(hay && actual_ + 1 < cuantos());
    reflejando_ = true;
    if (hay) {
        const QModelIndex fila = modelo_->index(static_cast<int>(actual_));
        ListaPasos->setCurrentIndex(fila);
        ListaPasos->scrollTo(fila);
        Explicacion->setPlainText(
            QString::fromStdString(pasos()->explicacion(actual_, separadorDecimal())));
    } else {
        Explicacion->clear();
    }
    reflejando_ = false;
}

QString PanelPasos::texto() const {
    // Without steps the text is empty, and copiar then puts an empty string on the clipboard.
    return pasos() ? QString::fromStdString(TextoDePasos(*pasos(), separadorDecimal())) : QString();
}

void PanelPasos::copiar() const { QGuiApplication::clipboard()->setText(texto()); }

}  // namespace cronavel
