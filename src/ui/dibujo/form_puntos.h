#pragma once
// El gráfico de los puntos eficientes del problema 5 en una ventana propia
// que se estira a gusto ("Puntos eficientes"): el mismo gráfico que el de la
// ventana del problema, redibujado para el tamaño que tenga, con su zoom, su
// menú contextual y el punto de la planificación elegida resaltado. Se abre
// con doble clic o Intro sobre el gráfico pequeño; "&Volver" o Esc la cierran.

#include <optional>
#include <vector>

#include "ui/base/ventana.h"
#include "ui/dibujo/grafico_puntos.h"

class QPushButton;

namespace cronavel {

class Superficie;

class Form_Puntos : public Ventana {
    Q_OBJECT
public:
    explicit Form_Puntos(Programa& programa);

    Superficie& superficie() { return *Picture1; }
    GraficoPuntos& grafico() { return *grafico_; }

    // Dibuja los puntos y muestra la ventana delante, con el foco en el gráfico.
    void mostrar(std::vector<ValorPunto> puntos, std::optional<std::size_t> elegido);

public Q_SLOTS:
    void CmdVolver_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // El gráfico ocupa la ventana; "&Volver", centrado debajo.
    void colocar();

    Superficie* Picture1;
    QPushButton* CmdVolver;
    GraficoPuntos* grafico_;
};

}  // namespace cronavel
