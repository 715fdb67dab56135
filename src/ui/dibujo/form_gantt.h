#pragma once
// Diagrama de Gantt ("modo gráfico"): una banda por máquina, "M1", "M2", ...,
// y en ella una barra de color claro por trabajo con sus tiempos de inicio y
// fin bajo los extremos y el número del trabajo dentro. Quien lo pide llama a
// DibujarEjes una vez, a DibujarTrabajo una vez por barra y luego a mostrar().

#include "core/trabajo.h"
#include "ui/base/ventana.h"

class QPushButton;

namespace cronavel {

class Superficie;

// Escala del diagrama en twips, fijada por DibujarEjes y leída por DibujarTrabajo.
struct Escala {
    double AltoFila = 0;     // alto de una banda, entero
    double AnchoUnidad = 0;  // ancho de una unidad de tiempo
    // Falso cuando no hay escala con la que dibujar barras (horizonte o
    // número de máquinas no positivos): solo se ven los ejes.
    bool conBarras = false;
};

class Form_Gantt : public Ventana {
    Q_OBJECT
public:
    explicit Form_Gantt(Programa& programa);

    Superficie& superficie() { return *Picture1; }
    Escala& escala() { return escala_; }

    // Muestra la ventana maximizada y delante, sin bloquear.
    void mostrar();

public Q_SLOTS:
    void CmdVolver_Click();

private:
    Superficie* Picture1;
    QPushButton* CmdVolver;
    Escala escala_;
};

// Crea la ventana oculta si no existe, borra lo dibujado y dibuja el eje de
// las máquinas y una banda con su rótulo por máquina; fija la escala para que
// el instante `horizonte` caiga dentro del dibujo.
void DibujarEjes(Programa& programa, float maquinas, Entero horizonte);

// Dibuja en la banda `maquina` la barra de `inicio` a `fin` con sus tiempos y
// el número de `trabajo`. No dibuja nada si la escala no admite barras.
void DibujarTrabajo(Programa& programa, float maquina, Entero inicio, Entero fin,
                    const Trabajo& trabajo);

}  // namespace cronavel
