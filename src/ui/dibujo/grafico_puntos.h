#pragma once
// Gráfico de los puntos eficientes del problema 5: el retraso máximo frente
// al tiempo medio de flujo, con un círculo por punto, su valor en cada eje y
// el punto de la planificación elegida resaltado en rojo.
//
// Con zoom 1 las medidas son las de siempre: el eje de Tmax a 500 twips del
// borde izquierdo y el de F medio a 500 del inferior, 250 libres a la
// derecha y 100 arriba, y los puntos en la mitad central del recorrido de
// cada eje. El zoom estira el eje de F medio. Los valores de los puntos no
// se tocan entre sí ni tocan a los títulos de los ejes: el que tocaría a uno
// ya puesto baja a la segunda fila bajo el eje (los de F medio) o no se
// escribe. Los del punto elegido se ponen los primeros; después, en el
// orden de la lista, que es el de F medio creciente.

#include <QObject>
#include <optional>
#include <vector>

#include "core/punto_eficiente.h"
#include "ui/dibujo/dibujo.h"

namespace cronavel {

class MedidaTexto;
class Superficie;

// Los dos valores de un punto eficiente.
struct ValorPunto {
    float fmedio = 0;
    int tmax = 0;
};

std::vector<ValorPunto> ValoresDe(const std::vector<PuntoEficiente>& puntos);

// El gráfico para lo que se ve de la superficie (twips) y un zoom; los
// reales con el separador decimal dado. Si todos los puntos tienen el mismo
// valor en un eje (también con un solo punto), quedan en el centro de ese eje.
Dibujo DibujarPuntos(const std::vector<ValorPunto>& puntos, std::optional<std::size_t> elegido,
                     QSizeF visible, double zoom, const MedidaTexto& medida, char separador);

// El gráfico en una superficie.
class GraficoPuntos : public QObject {
    Q_OBJECT
public:
    // Queda como hijo de la superficie y desaparece con ella.
    explicit GraficoPuntos(Superficie& superficie);

    // Borra la superficie y dibuja los puntos, con el elegido resaltado.
    void mostrar(std::vector<ValorPunto> puntos, std::optional<std::size_t> elegido);
    // Resalta otro punto, repintando solo lo que cambia.
    void elegir(std::optional<std::size_t> elegido);
    // Borra la superficie.
    void limpiar();

    // Si la superficie muestra el gráfico.
    bool dibujado() const;
    const std::vector<ValorPunto>& puntos() const { return puntos_; }
    std::optional<std::size_t> elegido() const { return elegido_; }

private:
    Superficie& superficie_;
    std::vector<ValorPunto> puntos_;
    std::optional<std::size_t> elegido_;
    bool dibujado_ = false;
};

}  // namespace cronavel
