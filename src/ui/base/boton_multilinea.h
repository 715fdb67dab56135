#pragma once
// Botón cuyo texto se parte en varias líneas, centradas, cuando no cabe en
// una; así un texto largo en un botón estrecho se lee entero. El texto sigue
// siendo el del botón, con su tecla de acceso.

#include <QPushButton>

namespace cronavel {

class BotonMultilinea : public QPushButton {
    Q_OBJECT
public:
    BotonMultilinea(const QString& texto, QWidget* padre);

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace cronavel
