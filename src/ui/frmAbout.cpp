/*
 * Sets the about window's title and client size; abrir shows it and raises it.
 */
#include "ui/frmAbout.h"

namespace cronavel {

frmAbout::frmAbout(Programa& programa) : Ventana(programa, QStringLiteral("frmAbout")) {
    setWindowTitle(QStringLiteral("Acerca de Cronavel"));
    fijarTamanoCliente(5160, 3555);
}

void frmAbout::abrir() {
    show();
    raise();
}

}  // namespace cronavel
