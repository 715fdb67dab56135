/*
 * Startup window: a key that produces text or any mouse press calls despedir, which closes it and
 * shows the main window.
 */
#include "ui/frmSplash.h"

#include <QKeyEvent>

#include "ui/form_principal.h"
#include "ui/programa.h"

namespace cronavel {

frmSplash::frmSplash(Programa& programa) : Ventana(programa, QStringLiteral("frmSplash")) {
    setWindowTitle(QStringLiteral("Cronavel"));
    fijarTamanoCliente(7380, 4245);
}

void frmSplash::despedir() {
    close();
    programa().principal().show();
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
    // Keys with no text, such as modifiers alone, are ignored.
    if (!e->text().isEmpty()) despedir();
}

void frmSplash::mousePressEvent(QMouseEvent*) { despedir(); }

}  // namespace cronavel
