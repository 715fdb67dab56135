#pragma once
// Ventana de presentación del arranque: se cierra con una tecla o un clic y
// da paso a la ventana principal.

#include "ui/ventana.h"

namespace cronavel {

class frmSplash : public Ventana {
    Q_OBJECT
public:
    explicit frmSplash(Programa& programa);

public Q_SLOTS:
    void despedir();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace cronavel
