#pragma once
// Problema 1, "1 | prec | fmax": una máquina con precedencias entre los
// trabajos y el menor coste máximo para la función elegida (regla de
// Lawler). El grafo se abre de un fichero, se genera al azar o se escribe
// en el editor y se abre después.

#include <optional>

#include "ui/dibujo/form_grafo.h"
#include "ui/plataforma/plataforma.h"
#include "ui/problemas/ventana_problema.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace cronavel {

class Form1 : public VentanaProblema {
    Q_OBJECT
public:
    explicit Form1(Programa& programa);

    bool grafoCargado() const { return GrafoCargado; }

public Q_SLOTS:
    void CmdAbrir_Click();
    void CmdGenerar_Click();
    void CmdIntroducir_Click();
    void CmdVer_Click();
    void CmdResolver_Click();
    void CmdTexto_Click();
    void CmdGrafico_Click();

protected:
    void alCancelar() override;
    void problemaCambiado() override;

private:
    void crearControles();
    // Un grafo nuevo está a la vista con el nombre `actual`.
    void mostrarGrafo(const QString& actual);
    // El grafo cargado, si lo hay.
    const MatrizArcos* grafo();
    // La ventana del grafo, si está abierta, se entera de lo que cambió.
    void avisarGrafo();
    void avisarSolucion();

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QComboBox* Combo1;
    // La función de coste de la última solución, para el título del diagrama.
    QString funcion_;
    QPushButton* CmdVer;
    QPushButton* CmdResolver;
    DialogoFichero CommonDialog1;

    // Nombre del último fichero del grafo abierto o guardado aquí, y su ruta
    // completa, que es la que recibe el editor; vacía si el grafo se generó
    // sin guardarlo.
    QString FicheroGrafo;
    QString rutaGrafo_;
    bool GrafoCargado = false;
    // La última solución, mientras corresponda al grafo y a los datos.
    std::optional<SolucionGrafo> solucion_;
};

}  // namespace cronavel
