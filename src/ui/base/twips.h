#pragma once
// Geometría en twips (1/1440 de pulgada). Todas las ventanas colocan sus
// controles con estas funciones, que convierten a píxeles de la pantalla.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace cronavel {

// Píxeles lógicos por pulgada de la pantalla principal (96 si no hay ninguna).
double puntosPorPulgada();

int aPixeles(double twips);
double aTwips(int pixeles);

inline QPoint puntoTwips(double x, double y) { return {aPixeles(x), aPixeles(y)}; }
inline QSize tamanoTwips(double ancho, double alto) { return {aPixeles(ancho), aPixeles(alto)}; }
inline QRect rectTwips(double x, double y, double ancho, double alto) {
    return {puntoTwips(x, y), tamanoTwips(ancho, alto)};
}

}  // namespace cronavel
