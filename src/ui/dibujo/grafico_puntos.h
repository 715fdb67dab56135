#pragma once
// Gráfico de los puntos eficientes del problema 5: el retraso máximo frente
// al tiempo medio de flujo, con un círculo por punto y su valor en cada eje.

#include <vector>

#include "core/punto_eficiente.h"

namespace cronavel {

class Superficie;

// Borra la superficie y dibuja los ejes y los puntos, que ocupan la mitad
// central del recorrido de cada eje. Si todos los puntos tienen el mismo
// valor en un eje (también con un solo punto), quedan en el centro de ese eje.
void DibujarPuntos(Superficie& superficie, const std::vector<PuntoEficiente>& puntos);

}  // namespace cronavel
