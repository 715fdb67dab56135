#pragma once
// Diagrama de Gantt ("modo gráfico"): la ventana que enseña el programa
// resuelto de un problema, con su línea de título, una banda por máquina,
// "M1", "M2", ..., y en ella una barra por trabajo con sus instantes de
// inicio y fin debajo y el número del trabajo dentro (gantt.h).
//
// Quien lo pide llama a DibujarEjes una vez, a DibujarTrabajo una vez por
// barra y luego a mostrar(). Las dos operaciones solo apuntan el diagrama:
// se dibuja una vez, cuando se va a ver, de modo que armar uno de miles de
// barras cuesta lo mismo que dibujarlo. Para lo demás (el título, un paso
// con un trabajo destacado) está grafico(), el componente que lo dibuja.
//
// Si el problema anotó los pasos de su regla, "Paso a &paso" abre bajo el
// diagrama el panel que los recorre (panel_pasos.h): el diagrama muestra el
// programa tal como la regla lo llevaba construido, con el trabajo recién
// colocado destacado, y vuelve al resuelto al cerrar el panel. Con el foco
// en el diagrama, las flechas izquierda y derecha, Inicio y Fin recorren los
// pasos.

#include <functional>
#include <memory>

#include "core/trabajo.h"
#include "solvers/pasos.h"
#include "ui/base/ventana.h"
#include "ui/dibujo/gantt.h"

class QPushButton;

namespace cronavel {

class GraficoGantt;
class MenuDibujo;
class PanelPasos;
class Superficie;

class Form_Gantt : public Ventana {
    Q_OBJECT
public:
    explicit Form_Gantt(Programa& programa);

    Superficie& superficie() { return *Picture1; }
    GraficoGantt& grafico() { return *grafico_; }
    // La escala del diagrama con el tamaño y el zoom de ahora.
    EscalaGantt escala() const;

    // Muestra la ventana maximizada y delante, sin bloquear, con el foco en
    // el diagrama (para el zoom y el menú desde el teclado).
    void mostrar();

    // Los pasos del diagrama que se va a mostrar (nulo: ninguno), el paso
    // con el que abre el panel, a quién avisar de cada paso mostrado y el
    // objetivo de la línea de título de cada paso (vacío: el del resuelto).
    // Cierra el panel, si estaba abierto.
    void fijarPasos(std::shared_ptr<const Pasos> pasos, std::size_t inicial,
                    std::function<void(const VistaPaso&)> alMostrar = {},
                    std::function<QString(const VistaPaso&)> objetivoDe = {});
    PanelPasos& panelPasos() { return *panel_; }
    bool conPanel() const;

public Q_SLOTS:
    void CmdVolver_Click();
    void CmdPasos_Click();
    void CmdInicio_Click();
    void CmdAnterior_Click();
    void CmdSiguiente_Click();
    void CmdFinal_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    // El botón y el panel; con el panel abierto, el PDF y la impresión
    // llevan los pasos tras el diagrama.
    void crearPasoAPaso(MenuDibujo& menu);
    void mostrarPaso(std::size_t k);
    // Con `devolverResuelto`, el diagrama vuelve al programa resuelto.
    void cerrarPanel(bool devolverResuelto);

    Superficie* Picture1;
    QPushButton* CmdVolver;
    GraficoGantt* grafico_;
    QPushButton* CmdPasos;
    PanelPasos* panel_;
    std::shared_ptr<const Pasos> pasos_;
    std::size_t pasoInicial_ = 0;
    std::function<void(const VistaPaso&)> alMostrar_;
    std::function<QString(const VistaPaso&)> objetivoDe_;
    // El diagrama resuelto, mientras el panel muestra los pasos.
    Gantt resuelto_;
};

// Crea la ventana oculta si no existe y empieza un diagrama nuevo, sin
// título, con `maquinas` bandas (la parte entera; ninguna si no es positivo)
// y la escala que hace caber el instante `horizonte`. Sin máquinas o sin
// horizonte positivo solo se ven los ejes.
void DibujarEjes(Programa& programa, float maquinas, Entero horizonte);

// Añade a la banda `maquina` la barra de `inicio` a `fin` del trabajo
// `trabajo` (de él se toma el número y, en un diagrama de una máquina, la
// fecha límite). Una banda que el diagrama no tiene no dibuja nada.
void DibujarTrabajo(Programa& programa, float maquina, Entero inicio, Entero fin,
                    const Trabajo& trabajo);

}  // namespace cronavel
