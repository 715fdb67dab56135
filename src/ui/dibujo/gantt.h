#pragma once
// El diagrama de Gantt descrito con datos simples y dibujado para un tamaño y
// un zoom. Cualquier ventana que enseñe un programa lo describe así (las
// tablas resueltas, un paso de una regla, la planificación de un alumno) y
// lo muestra con GraficoGantt (grafico_gantt.h).
//
// Con zoom 1 las medidas son las de siempre del diagrama: el eje de las
// máquinas a 350 twips del borde izquierdo, el instante t en
// x = 350 + t * AnchoUnidad, con AnchoUnidad el ancho útil entre el
// horizonte redondeado a entero (o sin redondear, si redondeado el horizonte
// se saldría o todo caería sobre el eje); bandas de alto AltoFila, el alto
// útil entre el número de máquinas, y en ellas barras de 7/9 de su alto. Por
// encima de las bandas va la línea de título (problema, objetivo y, si hay
// retrasos, su leyenda) y por debajo el eje del tiempo, con marcas cada 1, 2
// o 5 por una potencia de 10, las más juntas cuyos números no se tocan. El
// zoom multiplica AnchoUnidad; lo demás, letras incluidas, no cambia.
//
// Rótulos: bajo cada banda, los instantes de inicio y fin de sus barras (el
// 0 del comienzo no se escribe, está en el eje; un instante que comparten dos
// barras, una vez); dentro de cada barra, el número del trabajo. Ningún
// texto del diagrama toca a otro: un rótulo que tocaría a uno ya puesto baja
// a otra fila (hasta tres bajo cada banda, otras dos dentro de la barra) o,
// si tampoco cabe, no se escribe. Se colocan banda a banda y de izquierda a
// derecha, así que el mismo diagrama sale siempre igual. Los números de las
// barras llevan un blanco delante y otro detrás, como siempre: dos números
// vecinos nunca se leen como uno; el que no cabe en su barra va sobre fondo
// blanco, para que no lo crucen los bordes de las vecinas.
//
// En un diagrama de una máquina cada barra puede llevar la fecha límite de
// su trabajo: la barra de un trabajo que acaba después se rodea de rojo.

#include <QColor>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "ui/dibujo/dibujo.h"

namespace cronavel {

class MedidaTexto;

// La x del eje de las máquinas, que el zoom deja quieta.
inline constexpr double kEjeGantt = 350;

struct BarraGantt {
    int trabajo = 0;  // número del trabajo
    long long inicio = 0;
    long long fin = 0;
    // Fecha límite del trabajo (diagramas de una máquina): la ayuda da su
    // demora, y si fin > limite la barra se marca como retrasada.
    std::optional<long long> limite;
    // Resaltada: por ejemplo, el trabajo que acaba de colocar un paso.
    bool destacada = false;
    friend bool operator==(const BarraGantt&, const BarraGantt&) = default;
};

struct Gantt {
    // La línea de título: "Problema 6: F2 | | Cmax" y "Cmax = 69". Sin
    // ninguno de los dos no hay línea de título.
    QString problema;
    QString objetivo;
    long long horizonte = 0;  // el instante del final del eje
    // maquinas[m]: las barras de la máquina m + 1, la banda m + 1 contando
    // desde arriba, en el orden en que se dibujan. Las barras de una máquina
    // no se solapan.
    std::vector<std::vector<BarraGantt>> maquinas;
    friend bool operator==(const Gantt&, const Gantt&) = default;
};

// Dónde cae cada cosa del diagrama, en twips.
struct EscalaGantt {
    double arriba = 0;       // alto de la línea de título: la banda 1 empieza debajo
    double AltoFila = 0;     // alto de una banda
    double AnchoUnidad = 0;  // ancho de una unidad de tiempo con zoom 1
    double unidad = 0;       // el de una unidad con el zoom del dibujo
    double altoBarra = 0;
    double ejeTiempo = 0;  // y de la línea del eje del tiempo
    double anchoUtil = 0;  // ancho de las bandas con zoom 1
    int filasRotulos = 1;  // filas de instantes bajo cada banda
    // Falso cuando no hay escala para barras (sin máquinas, sin horizonte o
    // sin ancho): solo se ven los ejes.
    bool conBarras = false;

    double x(long long instante) const { return kEjeGantt + instante * unidad; }
    // La línea de la banda de la máquina `maquina` (desde 1), donde se apoyan sus barras.
    double base(int maquina) const { return arriba + maquina * AltoFila; }
};

EscalaGantt EscalaDeGantt(const Gantt& gantt, QSizeF visible, double zoom,
                          const MedidaTexto& medida);

// El diagrama para lo que se ve de la superficie (twips) y un zoom, con el
// color de cada trabajo. Cuesta O(n log n) para n barras.
Dibujo DibujarGantt(const Gantt& gantt, QSizeF visible, double zoom, const MedidaTexto& medida,
                    const std::function<QColor(int)>& color);

// Lo que dice la ayuda de una barra de la máquina `maquina` (desde 1).
QString AyudaDeBarra(const BarraGantt& barra, int maquina);

}  // namespace cronavel
