/*
 * Owns the loaded problem, the shared services and one instance of each window type, which it
 * deletes on exit.
 */
#include "ui/base/programa.h"

#include <QWidget>

namespace cronavel {

Programa::Programa(Plataforma& plataforma) : plataforma_(plataforma) {}

Programa::~Programa() {
    // Windows already deleted leave their QPointer null, and deleting null does nothing.
    for (auto& [tipo, v] : ventanas_) delete v.data();
}

void Programa::cargarProblema(ProblemaNuevo nuevo, const QString& archivo) {
    CargarProblema(problema_, std::move(nuevo));
    cambios_.notificar();
    cambios_.mostrarArchivo(archivo);
}

}  // namespace cronavel
