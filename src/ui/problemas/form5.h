#pragma once
// Problema 5, "Puntos eficientes en 1 | | (F medio, Tmax)": la lista de
// planificaciones eficientes, los valores de la elegida, su diagrama de Gantt
// y el gráfico de todos los puntos, con el de la elegida resaltado. La
// enumeración se hace una vez por apertura, con una barra que avanza
// mientras dura. Doble clic o Intro sobre el gráfico lo abre en una ventana
// propia que se estira (Form_Puntos).

#include "ui/problemas/ventana_problema.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace cronavel {

class GraficoPuntos;
class ModeloPlanificaciones;
class Superficie;

class Form5 : public VentanaProblema {
    Q_OBJECT
public:
    explicit Form5(Programa& programa);

    Superficie& grafico() { return *Picture1; }

public Q_SLOTS:
    void CmdResolver_Click();
    void Combo1_Click();
    void CmdGrafico_Click();
    void CmdPuntos_Click();

protected:
    void alCancelar() override;
    void problemaCambiado() override;
    void closeEvent(QCloseEvent* e) override;
    // El paso a paso del diagrama recorre los puntos: abre en el elegido y
    // el gráfico de puntos destaca el de cada paso.
    std::size_t pasoInicial() const override;
    void pasoMostrado(const VistaPaso& vista) override;
    QString objetivoDelPaso(const VistaPaso& vista) override;

private:
    void crearControles();
    // Mueve la barra y deja que la ventana se repinte, sin atender al usuario.
    void avanzar(int valor, int maximo);
    // El gráfico, en su ventana propia.
    void abrirGrafico();

    QComboBox* Combo1;
    ModeloPlanificaciones* modelo_;
    QLineEdit* Text1;
    QLineEdit* Text2;
    Superficie* Picture1;
    GraficoPuntos* puntos_;
    QPushButton* CmdResolver;
    QProgressBar* ProgressBar1;
    bool limitesGuardados_ = false;
    // Mientras se enumera la ventana no se cierra: el cálculo sigue en su pila.
    bool calculando_ = false;
    int ultimoPorcentaje_ = 0;
};

}  // namespace cronavel
