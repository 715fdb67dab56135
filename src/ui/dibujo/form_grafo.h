#pragma once
// "Grafo de precedencia": el grafo del problema 1 dibujado, en una ventana
// que se estira a gusto. Los nodos van en capas de izquierda a derecha, de
// modo que cada arco apunta hacia delante; los arcos implícitos (los que ya
// se siguen de un camino más largo) se pueden ocultar, y debajo se dice
// cuántos arcos se dibujan de cuántos tiene el grafo. Tras resolver, cada
// nodo lleva su posición en la secuencia y los retrasados van rodeados de
// rojo. El dibujo se acerca, se desplaza, se guarda, se copia y se imprime
// como los demás gráficos; "Ver como &texto..." abre el fichero del grafo en
// el editor, si lo hay.
//
// La disposición se calcula una vez por grafo (y otra para el reducido) y
// se conserva: marcar una solución o mostrar de nuevo los arcos implícitos
// solo redibuja.

#include <optional>
#include <vector>

#include "core/matriz_arcos.h"
#include "core/resultado.h"
#include "solvers/marcas_grafo.h"
#include "trazado/trazado_grafo.h"
#include "ui/base/ventana.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace cronavel {

class Superficie;

// Con más arcos, el grafo se abre con los implícitos ocultos.
inline constexpr int kArcosParaOcultar = 100;
// Un grafo pequeño se abre acercado hasta llenar la ventana, pero no más:
// así sus letras no se vuelven enormes.
inline constexpr double kZoomAjuste = 3;

// Una solución que marcar en el grafo: una marca por nodo y el objetivo
// alcanzado ("Lmax = 3").
struct SolucionGrafo {
    std::vector<MarcaNodo> marcas;
    QString objetivo;
};

class Form_Grafo : public Ventana {
    Q_OBJECT
public:
    explicit Form_Grafo(Programa& programa);

    Superficie& superficie() { return *Picture1; }

    // Dibuja `grafo` (sin él, ningún grafo cargado) con `solucion` marcada,
    // si la hay, y muestra la ventana delante con el foco en el dibujo.
    // `fichero` es la ruta del fichero del grafo, o vacío si no está en
    // ninguno.
    void mostrar(const MatrizArcos* grafo, const QString& fichero,
                 const std::optional<SolucionGrafo>& solucion);
    // Lo mismo sin traer la ventana delante: el grafo cambió con ella abierta.
    void cambiarGrafo(const MatrizArcos* grafo, const QString& fichero,
                      const std::optional<SolucionGrafo>& solucion);
    // Otra solución, o ninguna, sobre el mismo grafo.
    void marcar(const std::optional<SolucionGrafo>& solucion);

public Q_SLOTS:
    void ChkOcultar_Click();
    void CmdTexto_Click();
    void CmdVolver_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void colocar();
    // La disposición que toca (completa o reducida), calculándola si falta.
    const Resultado<Trazado>& trazado(bool reducido);
    // `ajustar`: el dibujo es otro y se acerca hasta llenar lo visible, sin
    // pasar de kZoomAjuste; si no, conserva el zoom y el desplazamiento.
    void redibujar(bool ajustar);
    // El grafo no se puede dibujar: se dice por qué y se ofrece el texto.
    void sinDibujo(const std::string& motivo);

    Superficie* Picture1;
    QCheckBox* ChkOcultar;
    QLabel* LblArcos;
    QPushButton* CmdTexto;
    QPushButton* CmdVolver;

    std::optional<MatrizArcos> grafo_;
    QString fichero_;
    std::optional<SolucionGrafo> solucion_;
    Trazador trazador_;
    std::optional<Resultado<MatrizArcos>> reducido_;
    std::optional<Resultado<Trazado>> completo_;
    std::optional<Resultado<Trazado>> trazadoReducido_;
};

}  // namespace cronavel
