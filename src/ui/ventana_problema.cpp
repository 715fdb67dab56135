/*
 * Problem-window base: it subscribes to problem changes, lets Cancelar close the window, and on
 * every close runs alCancelar and then shows and activates the main window.
 */
#include "ui/ventana_problema.h"

#include <QCloseEvent>
#include <QPushButton>

#include "ui/form_principal.h"
#include "ui/programa.h"

namespace cronavel {

VentanaProblema::VentanaProblema(Programa& programa, const QString& nombre, const QString& titulo)
    : Ventana(programa, nombre) {
    setWindowTitle(titulo);
    sinMaximizar();
    connect(&programa.cambios(), &Cambios::problemaCambiado, this, [this] { problemaCambiado(); });
}

void VentanaProblema::abrir() { mostrarDelante(); }

QPushButton* VentanaProblema::crearCancelar(QRect lugar) {
    auto* b = crear<QPushButton>(area(), "CmdCancelar", lugar, QStringLiteral("&Cancelar"));
    // This is a direct connection rather than conectar, so the click does not pass through
    // protegido.
    connect(b, &QPushButton::clicked, this, &VentanaProblema::CmdCancelar_Click);
    fijarBotonCancelar(b);
    return b;
}

void VentanaProblema::CmdCancelar_Click() { close(); }

void VentanaProblema::alCancelar() {
    programa().fijarCabeceraDatos(QStringLiteral("Datos del problema"));
}

void VentanaProblema::closeEvent(QCloseEvent* e) {
    alCancelar();
    Form_principal& principal = programa().principal();
    // Shown and activated before the close is accepted, so the main window never stays hidden.
    principal.show();
    principal.activateWindow();
    e->accept();
}

}  // namespace cronavel
