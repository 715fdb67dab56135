#include "ui/ventanas/form_datos.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTableView>

#include "ui/base/fuentes.h"
#include "ui/base/programa.h"
#include "ui/ventanas/modelo_trabajos.h"

namespace cronavel {

namespace {

// La esquina de la rejilla es la cabecera de la columna fija: se pinta como
// una sección de cabecera con el rótulo "Trabajo".
class EsquinaRejilla : public QObject {
public:
    EsquinaRejilla(QAbstractButton* esquina, QTableView* rejilla)
        : QObject(esquina), esquina_(esquina), rejilla_(rejilla) {
        esquina->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (objeto != esquina_ || e->type() != QEvent::Paint) return false;
        QStylePainter pintor(esquina_);
        QStyleOptionHeader opcion;
        // Con el aspecto de la fila de cabecera, aunque la esquina no se pulse.
        opcion.initFrom(rejilla_->horizontalHeader());
        opcion.rect = esquina_->rect();
        opcion.position = QStyleOptionHeader::OnlyOneSection;
        opcion.orientation = Qt::Horizontal;
        opcion.text = rejilla_->model()->headerData(0, Qt::Horizontal).toString();
        opcion.textAlignment = rejilla_->horizontalHeader()->defaultAlignment();
        opcion.state |= QStyle::State_Raised;
        pintor.setFont(rejilla_->horizontalHeader()->font());
        pintor.drawControl(QStyle::CE_Header, opcion);
        return true;
    }

private:
    QAbstractButton* esquina_;
    QTableView* rejilla_;
};

}  // namespace

Form_datos::Form_datos(Programa& programa)
    : Ventana(programa, QStringLiteral("Form_datos"), Fondo::Elegido) {
    setWindowTitle(tr("Datos"));
    sinMaximizar();
    fijarTamanoCliente(9675, 3945);

    Label1 = crear<QLabel>(area(), "Label1", rectTwips(1920, 120, 4455, 375), kCabeceraDatos);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(fuente(QStringLiteral("Times New Roman"), 14.25));
    // La cabecera queda centrada en la ventana; conserva su ancho.
    Label1->move(width() / 2 - Label1->width() / 2, Label1->y());

    modelo_ = new ModeloTrabajos(this);
    rejilla = crear<QTableView>(area(), "rejilla", rectTwips(500, 480, 8800, 2655));
    rejilla->setFont(fuente(QStringLiteral("MS Sans Serif"), 8.25));
    rejilla->setModel(modelo_);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rejilla->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // La columna fija ("Trabajo", el número de cada trabajo) es la cabecera
    // vertical: con el color de las cabeceras, no se selecciona como un dato
    // y no se mueve cuando la rejilla se desplaza en horizontal. Su rótulo va
    // en la esquina. La columna 0 del modelo no se muestra como dato.
    QHeaderView* fija = rejilla->verticalHeader();
    fija->setSectionResizeMode(QHeaderView::Fixed);
    fija->setDefaultSectionSize(aPixeles(240));
    fija->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fija->setSectionsClickable(false);
    fija->setHighlightSections(false);
    fija->setFixedWidth(aPixeles(750));
    rejilla->setColumnHidden(0, true);
    rejilla->setCornerButtonEnabled(false);
    if (auto* esquina = rejilla->findChild<QAbstractButton*>())
        new EsquinaRejilla(esquina, rejilla);
    for (int c = 1; c <= 4; ++c) rejilla->setColumnWidth(c, aPixeles(2000));

    auto* volver =
        crear<QPushButton>(area(), "CmdVolver", rectTwips(4230, 3360, 1335, 495), tr("&Volver"));
    conectar(volver, &Form_datos::CmdVolver_Click);
    // Para quien usa solo el teclado: Esc vuelve, y la cabecera nombra la rejilla.
    fijarBotonCancelar(volver);
    Label1->setBuddy(rejilla);
}

void Form_datos::fijarCabecera(const QString& texto) { Label1->setText(texto); }

QString Form_datos::cabecera() const { return Label1->text(); }

void Form_datos::abrir(const TablaTrabajos& tabla, const QString& cabecera) {
    modelo_->rellenar(tabla, programa().problema().NumTrabajos());
    fijarCabecera(cabecera);
    mostrarDelante();
}

void Form_datos::CmdVolver_Click() { close(); }

}  // namespace cronavel
