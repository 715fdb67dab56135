/*
 * Paints a push button in two passes: the style draws the frame with an empty label, then the
 * saved text is drawn wrapped and centred inside the button's content rectangle.
 */
#include "ui/base/boton_multilinea.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace cronavel {

BotonMultilinea::BotonMultilinea(const QString& texto, QWidget* padre)
    : QPushButton(texto, padre) {}

void BotonMultilinea::paintEvent(QPaintEvent*) {
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    const QString texto = opcion.text;
    // El estilo pinta el botón sin texto; el texto va después, partido.
    opcion.text.clear();
    pintor.drawControl(QStyle::CE_PushButton, opcion);
    int banderas = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // If the style says not to underline shortcuts, the ampersand still marks the access key but
    // is drawn without its underline.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &opcion, this))
        banderas |= Qt::TextHideMnemonic;
    const QRect contenido = style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, this);
    pintor.drawItemText(contenido, banderas, opcion.palette, isEnabled(), texto,
                        QPalette::ButtonText);
}

}  // namespace cronavel
