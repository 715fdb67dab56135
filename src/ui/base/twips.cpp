/*
 * Converts twips to pixels and back using the primary screen's logical DPI, or 96 DPI when there
 * is no usable value.
 */
#include "ui/base/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace cronavel {

double puntosPorPulgada() {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const double ppp = pantalla ? pantalla->logicalDotsPerInchX() : 96.0;
    return ppp > 0 ? ppp : 96.0;
}

int aPixeles(double twips) {
    // At 96 DPI, 1440 twips give 96 px, so 15 twips give 1 px.
    return static_cast<int>(std::lround(twips * puntosPorPulgada() / 1440.0));
}

double aTwips(int pixeles) { return pixeles * 1440.0 / puntosPorPulgada(); }

}  // namespace cronavel
