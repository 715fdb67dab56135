#pragma once
// Reglas numéricas del programa aplicadas a textos de Qt, con el separador
// decimal del sistema.

#include <QLocale>
#include <QString>

#include "core/numeros.h"

namespace cronavel {

inline char separadorDecimal() {
    const QString punto = QLocale().decimalPoint();
    return punto.size() == 1 && punto.at(0).unicode() < 128 ? punto.at(0).toLatin1() : '.';
}

inline QString formatoDobleQt(double v) {
    return QString::fromStdString(formatoDoble(v, separadorDecimal()));
}
inline QString formatoSimpleQt(float v) {
    return QString::fromStdString(formatoSimple(v, separadorDecimal()));
}

}  // namespace cronavel
