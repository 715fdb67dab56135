/*
 * Registers Liberation families as substitutes for the family names the windows use, sets the
 * default control font, and builds fonts from family, point size and weight.
 */
#include "ui/base/fuentes.h"

#include <QApplication>

namespace cronavel {

void prepararFuentes() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setFont(fuente(QStringLiteral("MS Sans Serif"), 8.25));
}

QFont fuente(const QString& familia, double puntos, bool negrita) {
    QFont f(familia);
    // setPointSizeF keeps fractional sizes such as 8.25, which the integer setPointSize would
    // drop.
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

}  // namespace cronavel
