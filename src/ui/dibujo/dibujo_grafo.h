#pragma once
// El grafo de precedencia ya dispuesto (trazado/trazado_grafo.h), dibujado:
// cada arco, una polilínea que sigue su curva y una punta de flecha rellena;
// encima, cada nodo, un círculo blanco con su número en medio. Un punto del
// trazado son 20 twips, y el dibujo lleva un margen alrededor.
//
// Tras resolver, cada nodo lleva además su posición en la secuencia ("3.º",
// en azul, arriba a su derecha) y los de los trabajos retrasados van
// rodeados de rojo, como sus barras en el diagrama de Gantt.

#include <QSizeF>
#include <QStringList>
#include <vector>

#include "solvers/marcas_grafo.h"
#include "trazado/trazado_grafo.h"
#include "ui/dibujo/dibujo.h"

namespace cronavel {

class MedidaTexto;

inline constexpr double kTwipsPorPunto = 20;
inline constexpr double kMargenGrafo = 240;

// Lo que ocupa el dibujo del trazado, margen incluido, sin leyenda, en twips.
QSizeF tamanoGrafo(const Trazado& trazado);

// El dibujo entero. `marcas`, vacío o una por nodo (marcas[j - 1] es el
// nodo j). `leyenda`, líneas de texto que van encima del grafo, que baja lo
// que ocupan; el tamaño del dibujo las incluye.
Dibujo DibujoGrafo(const Trazado& trazado, const MedidaTexto& medida,
                   const std::vector<MarcaNodo>& marcas = {}, const QStringList& leyenda = {});

// Texto de una posición en la secuencia: "3.º".
QString textoPosicion(int posicion);

}  // namespace cronavel
