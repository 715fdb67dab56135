/*
 * Stores the chosen background and signals each change with the new colour.
 */
#include "ui/base/apariencia.h"

namespace cronavel {

void Apariencia::fijarFondo(const QColor& color) {
    fondo_ = color;
    Q_EMIT fondoCambiado(color);
}

}  // namespace cronavel
