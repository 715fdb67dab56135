#pragma once
// Ventana "Acerca de": título, versión, descripción y acceso a la
// información del sistema.

#include "ui/ventana.h"

namespace cronavel {

class frmAbout : public Ventana {
    Q_OBJECT
public:
    explicit frmAbout(Programa& programa);
    void abrir();
};

}  // namespace cronavel
