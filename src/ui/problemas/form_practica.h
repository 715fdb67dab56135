#pragma once
// "Probar una secuencia": el alumno escribe el orden de los trabajos del
// problema elegido en la principal y el programa lo comprueba, lo planifica
// y lo mide (Evaluar), lo pone frente a la planificación de la regla del
// problema (Comparar) y lo guarda en una lista para compararlo con otros.
//
// Lo que cada problema necesita además de la secuencia: la función de coste
// del problema 1 y el Delta del problema 4 se eligen aquí; el grafo del
// problema 1 es el cargado, y las cadenas del problema 2 y las trayectorias
// del 8 son las de la última vez que se resolvió el problema en su ventana,
// que son las que el alumno escribió para estos trabajos.
//
// La ventana no comprueba nada: lee sus cajas, llama a la práctica
// (solvers/practica.h, solvers/comparar.h) y enseña lo que devuelve. Un
// rechazo se avisa, deja el foco en la caja culpable con su texto intacto y
// no cambia nada de lo que se ve.

#include <QString>
#include <optional>
#include <vector>

#include "solvers/comparar.h"
#include "solvers/practica.h"
#include "ui/base/ventana.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace cronavel {

class GraficoGantt;
class Superficie;

class Form_practica : public Ventana {
    Q_OBJECT
public:
    explicit Form_practica(Programa& programa);

    // Prepara la ventana para el problema `numero` (1..8) y la muestra
    // delante. Otro problema que el de antes vacía lo mostrado y la lista.
    void abrir(int numero);
    int problema() const { return problema_; }
    const GraficoGantt& graficoTuya() const { return *graficoTuya_; }
    const GraficoGantt& graficoRegla() const { return *graficoRegla_; }

    // Lo que la principal avisa, como la ventana del problema `numero`,
    // cuando no hay con qué practicar; vacío si lo hay.
    static QString faltanDatos(const Problema& p, int numero);

public Q_SLOTS:
    void CmdEvaluar_Click();
    void CmdComparar_Click();
    void CmdGuardar_Click();
    // Copia la lista como texto, una secuencia por línea.
    void copiarLista();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void crearControles();
    // Muestra las cajas y los datos que pide el problema.
    void prepararCajas();
    // "Problema 6: F2 | | Cmax".
    QString tituloProblema() const;
    void colocar();
    // Lee lo que el problema necesita además de la secuencia; nada si no
    // vale (ya avisado).
    std::optional<Practica> leerPractica();
    // Evalúa lo escrito; nada si no vale (ya avisado, con el foco en su caja).
    std::optional<std::pair<Practica, Evaluacion>> evaluar();
    void rechazar(const Rechazo& r);
    void mostrar(const Practica& practica, const Evaluacion& tuya, const Comparacion* comparacion);
    void vaciar();
    void problemaCambiado();

    int problema_ = 0;
    QLabel* titulo_ = nullptr;
    std::vector<QLabel*> etiquetas_;
    std::vector<QLineEdit*> cajas_;  // las de CajasDelProblema, en su orden
    QLabel* etiquetaFuncion_ = nullptr;
    QComboBox* Funcion = nullptr;
    QLabel* etiquetaDelta_ = nullptr;
    QLineEdit* Delta = nullptr;
    QPushButton* CmdEvaluar = nullptr;
    QPushButton* CmdComparar = nullptr;
    QPushButton* CmdGuardar = nullptr;
    QTableWidget* Medidas = nullptr;
    QLabel* comparacion_ = nullptr;
    QLabel* Aviso = nullptr;
    // Los diagramas de la secuencia del alumno y de la regla, uno sobre otro.
    Superficie* Tuya = nullptr;
    Superficie* Regla = nullptr;
    GraficoGantt* graficoTuya_ = nullptr;
    GraficoGantt* graficoRegla_ = nullptr;
    QLabel* etiquetaLista_ = nullptr;
    QListWidget* Lista = nullptr;
    bool comparada_ = false;
};

}  // namespace cronavel
