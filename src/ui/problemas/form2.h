#pragma once
// Problema 2, "1 | | F medio con trabajos en cadenas": el usuario escribe en
// una caja por cadena los trabajos de la cadena, en el orden en que se
// procesan, y la ventana ordena las cadenas por tiempo medio de proceso.
//
// La ventana se construye para el número de cadenas que pidió la principal y
// lo guarda: sus etiquetas y cajas son las que creó. Su alto crece 385 twips
// por cadena; si no cabe en la pantalla, las filas se desplazan.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <vector>

#include "ui/problemas/ventana_problema.h"

namespace cronavel {

class FilasDesplazables;

class Form2 : public VentanaProblema {
    Q_OBJECT
public:
    explicit Form2(Programa& programa);

    // Muestra la ventana centrada, con el foco en la caja de la cadena 1.
    void abrir();

    Entero numCadenas() const { return n_; }
    // Alto exterior del diseño, en twips, y arriba de los botones.
    int altoVentana() const;
    int arribaBotones() const;
    const FilasDesplazables& filas() const { return *filas_; }

public Q_SLOTS:
    void Form_Load();
    void CmdResolver_Click();
    void CmdTexto_Click();
    void CmdGrafico_Click();

protected:
    void alConocerMarco(const QMargins& marco) override;

private:
    void crearControles();
    // Ajusta el área de cliente para que la altura exterior sea la del
    // diseño en cuanto se conoce el marco que pone el gestor de ventanas.
    void ajustarAlto(const QMargins& margenes);

    std::vector<QLabel*> Etiqueta;
    std::vector<QLineEdit*> Caja;
    QPushButton* CmdResolver = nullptr;
    QPushButton* CmdTexto = nullptr;
    QPushButton* CmdGrafico = nullptr;
    QPushButton* CmdCancelar = nullptr;
    FilasDesplazables* filas_ = nullptr;
    Entero n_ = 0;
    std::optional<int> marcoAplicado_;
};

}  // namespace cronavel
