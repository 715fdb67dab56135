#pragma once
// El grafo de precedencia ya dispuesto (trazado/trazado_grafo.h), dibujado en
// una superficie: cada arco, una polilínea que sigue su curva y una punta de
// flecha rellena; encima, cada nodo, un círculo blanco con su número en medio.
// Un punto del trazado son 20 twips, y el dibujo lleva un margen alrededor.

#include <QSizeF>

#include "trazado/trazado_grafo.h"

namespace cronavel {

class Superficie;

inline constexpr double kTwipsPorPunto = 20;
inline constexpr double kMargenGrafo = 240;

// Lo que ocupa el dibujo del trazado, margen incluido, en twips.
QSizeF tamanoGrafo(const Trazado& trazado);

// Añade el dibujo a lo que ya tenga la superficie, con la esquina superior
// izquierda del margen en el origen de la superficie.
void DibujarGrafo(Superficie& superficie, const Trazado& trazado);

}  // namespace cronavel
