#include "ui/base/caja_valor.h"

#include <QPainter>
#include <QStyleOptionFrame>

#include "ui/base/texto_recortado.h"

namespace cronavel {

namespace {

// Márgenes de QLineEdit entre el área de contenido y el texto.
constexpr int kMargenHorizontal = 2;
constexpr int kMargenVertical = 1;

}  // namespace

CajaValor::CajaValor(QWidget* padre) : CajaValor(QString(), padre) {}

CajaValor::CajaValor(const QString& valor, QWidget* padre) : QLineEdit(padre) {
    // Deshabilitada se pinta con los colores de habilitada.
    QPalette paleta = palette();
    for (const QPalette::ColorRole papel : {QPalette::Text, QPalette::Base})
        paleta.setColor(QPalette::Disabled, papel, paleta.color(QPalette::Active, papel));
    setPalette(paleta);
    connect(this, &QLineEdit::textChanged, this, &CajaValor::valorCambiado);
    setText(valor);
    valorCambiado(valor);
}

void CajaValor::valorCambiado(const QString& valor) {
    // setText deja el cursor al final, y la caja lo seguiría hasta el final
    // del valor.
    setCursorPosition(0);
    setToolTip(valor);
    setAccessibleDescription(valor);
    update();
}

QRect CajaValor::areaTexto() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    r = r.marginsRemoved(textMargins());
    return r.adjusted(kMargenHorizontal, kMargenVertical, -kMargenHorizontal, -kMargenVertical);
}

qreal CajaValor::anchoTexto() const { return areaTexto().width() - 1; }

QFont CajaValor::letraVisible() const { return letraQueCabe(font(), text(), anchoTexto()); }

QString CajaValor::textoVisible() const {
    return recortarTexto(text(), QFontMetricsF(letraVisible()), anchoTexto());
}

void CajaValor::paintEvent(QPaintEvent*) {
    // Se pinta como QLineEdit (el marco y el fondo del estilo, el texto en su
    // sitio) pero desde el primer carácter y con la letra que cabe; no hay
    // cursor ni selección que pintar en una caja que no se edita.
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    p.setFont(letraVisible());
    p.setPen(palette().color(QPalette::Text));
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    p.drawText(areaTexto(), static_cast<int>(horizontal | Qt::AlignVCenter), textoVisible());
}

}  // namespace cronavel
