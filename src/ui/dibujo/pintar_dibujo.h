#pragma once
// Pinta un dibujo, o la parte que se ve de él, en cualquier dispositivo: la
// pantalla, una imagen, un PDF o la impresora, siempre con el mismo código.
// Las medidas del pintor son píxeles de la pantalla (los dispositivos de
// papel se ponen a su resolución), de modo que las letras conservan su tamaño
// en puntos.

#include <QFont>
#include <QPointF>
#include <QSizeF>

#include "ui/dibujo/dibujo.h"

class QPainter;

namespace cronavel {

class IndiceX;

// Qué parte del dibujo se pinta y a qué escala.
struct Encuadre {
    // El punto del dibujo (twips) que va a la esquina superior izquierda del
    // pintor: el desplazamiento de las barras. Lo fijo solo se desplaza en
    // vertical.
    QPointF origen;
    // Lo que cabe en el pintor, en twips de salida (ya a escala).
    QSizeF tamano;
    // Twips de salida por twip del dibujo; las letras crecen con ella.
    double escala = 1;
};

// Pinta sobre fondo blanco las primitivas que caen en el encuadre, en el
// orden en que se anotaron. Con `indice` (sobre las mismas primitivas, ver
// IntervalosDibujo) solo mira las que caen en la parte visible.
void PintarDibujo(QPainter& pintor, const Dibujo& dibujo, const QFont& letra,
                  const Encuadre& encuadre, const IndiceX* indice = nullptr);

// El intervalo horizontal (twips) de cada primitiva, para el índice: lo fijo
// se pinta con cualquier desplazamiento y ocupa todo el eje. Los textos se
// estiman por exceso con la letra más ancha.
std::vector<std::pair<double, double>> IntervalosDibujo(const Dibujo& dibujo,
                                                        double anchoMaximoLetra);

}  // namespace cronavel
