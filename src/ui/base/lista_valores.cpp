#include "ui/base/lista_valores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QListView>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "ui/base/texto_recortado.h"

namespace cronavel {

namespace {

// Más caracteres que los que caben en cualquier pantalla: medir más de una
// entrada larga no cambia el ancho de la lista desplegada.
constexpr qsizetype kCaracteresMedidos = 4000;

// Sin el despliegue en forma de menú, que mide todas las entradas para
// decidir su ancho: la lista se despliega bajo la caja.
class EstiloLista : public QProxyStyle {
public:
    int styleHint(StyleHint pista, const QStyleOption* opcion, const QWidget* control,
                  QStyleHintReturn* vuelta) const override {
        if (pista == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(pista, opcion, control, vuelta);
    }
};

// Cada entrada se recorta sin dejar un número a medias y su texto entero es
// su globo de ayuda. Su tamaño no depende del texto: todas las entradas son
// de una línea, y la vista no tiene que medirlas.
class DelegadoRecorte : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override {
        QStyleOptionViewItem o = opcion;
        initStyleOption(&o, indice);
        const QWidget* vista = o.widget;
        QStyle* estilo = vista ? vista->style() : QApplication::style();
        const int margen = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
        const QRect area = estilo->subElementRect(QStyle::SE_ItemViewItemText, &o, vista);
        o.text = recortarTexto(o.text, QFontMetricsF(o.font), area.width() - 2 * margen);
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, pintor, vista);
    }

    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        QStyleOptionViewItem o = opcion;
        initStyleOption(&o, indice);
        o.text = QStringLiteral("0");
        const QWidget* vista = o.widget;
        QStyle* estilo = vista ? vista->style() : QApplication::style();
        return estilo->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), vista);
    }

    bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opcion,
                   const QModelIndex& indice) override {
        if (evento->type() != QEvent::ToolTip || !indice.isValid())
            return QStyledItemDelegate::helpEvent(evento, vista, opcion, indice);
        const QRect r = vista->visualRect(indice);
        QToolTip::showText(evento->globalPos(), indice.data(Qt::DisplayRole).toString(), vista,
                           QRect(vista->viewport()->mapToGlobal(r.topLeft()), r.size()));
        return true;
    }
};

}  // namespace

ListaValores::ListaValores(QWidget* padre) : QComboBox(padre) {
    auto* estilo = new EstiloLista;
    estilo->setParent(this);
    setStyle(estilo);
    // Ni la caja ni la lista miden sus entradas para decidir su tamaño.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* lista = qobject_cast<QListView*>(view())) lista->setUniformItemSizes(true);
    setItemDelegate(new DelegadoRecorte(this));
    connect(this, &QComboBox::currentTextChanged, this, &ListaValores::elegidaCambiada);
}

void ListaValores::elegidaCambiada(const QString& texto) {
    setToolTip(texto);
    setAccessibleDescription(texto);
    update();
}

qreal ListaValores::anchoTexto() const {
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    // El estilo escribe la entrada un píxel dentro del campo por cada lado.
    return style()
               ->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, this)
               .width() -
           2;
}

QFont ListaValores::letraVisible() const {
    return letraQueCabe(font(), currentText(), anchoTexto());
}

QString ListaValores::textoVisible() const {
    return recortarTexto(currentText(), QFontMetricsF(letraVisible()), anchoTexto());
}

void ListaValores::paintEvent(QPaintEvent*) {
    QStylePainter pintor(this);
    pintor.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    pintor.drawComplexControl(QStyle::CC_ComboBox, opcion);
    opcion.currentText = textoVisible();
    pintor.setFont(letraVisible());
    pintor.drawControl(QStyle::CE_ComboBoxLabel, opcion);
}

void ListaValores::showPopup() {
    // Tan ancha como las entradas que se verán al abrirla (las de alrededor
    // de la elegida), sin pasar del ancho de la pantalla.
    const QFontMetricsF letra(view()->font());
    const int elegida = std::max(currentIndex(), 0);
    const int desde = std::max(elegida - maxVisibleItems(), 0);
    const int hasta = std::min(elegida + maxVisibleItems(), count());
    qreal ancho = 0;
    for (int i = desde; i < hasta; ++i)
        ancho = std::max(ancho, letra.horizontalAdvance(itemText(i).left(kCaracteresMedidos)));
    const int margen =
        2 * (view()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view()) + 1) +
        2 * view()->frameWidth() + view()->verticalScrollBar()->sizeHint().width();
    // El marco de la lista desplegada también cuenta en la pantalla.
    const auto* marco = qobject_cast<const QFrame*>(view()->parentWidget());
    const int pantalla = (screen() ? screen()->availableGeometry().width() : width()) -
                         (marco ? 2 * marco->frameWidth() : 0);
    view()->setMinimumWidth(std::min(static_cast<int>(std::ceil(ancho)) + margen, pantalla));
    QComboBox::showPopup();
}

}  // namespace cronavel
