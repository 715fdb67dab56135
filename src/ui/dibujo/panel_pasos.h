#pragma once
// El panel del paso a paso bajo el diagrama de Gantt: "&Inicio",
// "&Anterior", "&Siguiente" y "&Final", la lista `Pasos` (una línea por
// paso; elegir una va a ese paso) y el texto de solo lectura `Explicacion`
// con el paso actual en frases completas. El panel lleva la cuenta del paso
// actual y avisa con pasoCambiado; quien lo aloja dibuja su vista.
//
// La lista se copia como texto desde su menú contextual y con Ctrl+C
// cuando tiene el foco.

#include <QWidget>
#include <memory>

#include "solvers/pasos.h"

class QListView;
class QPlainTextEdit;
class QPushButton;

namespace cronavel {

class ModeloPasos;

class PanelPasos : public QWidget {
    Q_OBJECT
public:
    explicit PanelPasos(QWidget* padre);

    // Coloca los controles para un panel de `ancho` × `alto` twips.
    void colocar(double ancho, double alto);

    // Sustituye los pasos y va al paso `inicial` (o al último, si no hay tantos).
    void fijar(std::shared_ptr<const Pasos> pasos, std::size_t inicial);
    const Pasos* pasos() const;
    std::size_t cuantos() const;
    std::size_t actual() const { return actual_; }

    // Va al paso k (el último si k se pasa) y avisa si cambia.
    void ir(std::size_t k);
    void inicio() { ir(0); }
    void anterior() { ir(actual_ > 0 ? actual_ - 1 : 0); }
    void siguiente() { ir(actual_ + 1); }
    void final() { ir(cuantos() > 0 ? cuantos() - 1 : 0); }

    // Todas las líneas, una por renglón, con el separador decimal del sistema.
    QString texto() const;
    // Deja texto() en el portapapeles.
    void copiar() const;

    QPushButton* CmdInicio;
    QPushButton* CmdAnterior;
    QPushButton* CmdSiguiente;
    QPushButton* CmdFinal;
    QListView* ListaPasos;  // objectName "Pasos"
    QPlainTextEdit* Explicacion;

Q_SIGNALS:
    void pasoCambiado(std::size_t k);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    // Lo que muestra el paso actual: la línea elegida, su explicación y el
    // estado de los botones.
    void reflejar();

    ModeloPasos* modelo_;
    std::size_t actual_ = 0;
    bool reflejando_ = false;
};

}  // namespace cronavel
