#pragma once
// Un diagrama de Gantt (gantt.h) en una superficie: el componente que
// cualquier ventana incrusta para enseñar un programa, con todo lo que da la
// superficie (zoom, desplazamiento, menú contextual si se le pone) y la
// ayuda de cada barra al pasar el ratón: trabajo, máquina, inicio, fin,
// tiempo de proceso y, con fecha límite, su demora y si va retrasado.
//
// Uso:
//     auto* grafico = new GraficoGantt(superficie, ColoresDelPrograma(programa));
//     grafico->mostrar(gantt);   // y otra vez a cada cambio
// mostrar() redibuja ya y repinta solo lo que cambia: pasar de un paso al
// siguiente, con una barra nueva destacada, repinta esas barras y sus
// rótulos. Para armar un diagrama barra a barra (DibujarTrabajo), editar()
// da la descripción y el dibujo se hace una vez, cuando se vaya a ver.
//
// Cada trabajo tiene un color, el mismo en todas las máquinas y en todos los
// diagramas del programa: ColoresDelPrograma lo toma de la tabla de colores
// del programa, que lo elige la primera vez que un trabajo lo necesita.

#include <QColor>
#include <QObject>
#include <functional>
#include <optional>
#include <utility>

#include "ui/dibujo/gantt.h"

namespace cronavel {

class Programa;
class Superficie;

using ColorDeTrabajo = std::function<QColor(int trabajo)>;

// Los colores de los trabajos del programa: uno por trabajo para todo el
// programa, elegido al azar (con el generador resembrado con el reloj) la
// primera vez que se necesita.
ColorDeTrabajo ColoresDelPrograma(Programa& programa);

class GraficoGantt : public QObject {
    Q_OBJECT
public:
    // Queda como hijo de la superficie y desaparece con ella.
    GraficoGantt(Superficie& superficie, ColorDeTrabajo color);

    Superficie& superficie() const { return superficie_; }
    const Gantt& gantt() const { return gantt_; }

    // Muestra el diagrama ya, repintando solo lo que cambia.
    void mostrar(Gantt gantt);
    // La descripción, para cambiarla: se redibuja cuando se vaya a ver.
    Gantt& editar();

    // La escala con el tamaño y el zoom de la superficie.
    EscalaGantt escala() const;
    // La barra bajo un punto del dibujo (twips): su máquina, desde 1, y su
    // lugar en gantt().maquinas de esa máquina. Una barra estrecha se
    // alcanza a unos píxeles de ella.
    std::optional<std::pair<int, std::size_t>> barraEn(QPointF punto) const;
    // El texto de la ayuda en un punto del dibujo, o vacío.
    QString ayudaEn(QPointF punto) const;

private:
    // Pone este diagrama en la superficie si no lo está (la superficie se
    // pudo limpiar entretanto).
    void ocupar();
    void ordenar() const;

    Superficie& superficie_;
    ColorDeTrabajo color_;
    Gantt gantt_;
    // Para la ayuda: las barras de cada máquina por su inicio.
    mutable std::vector<std::vector<std::size_t>> porInicio_;
    mutable bool ordenadas_ = false;
};

}  // namespace cronavel
