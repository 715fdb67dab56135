#pragma once
// El menú "A&yuda" y la tecla F1: la ayuda se abre en la página de la
// ventana donde se pulsa, la de su problema en las ventanas de problema y en
// la práctica, y el contenido en las demás.

#include <QString>

class QMenuBar;
class QWidget;

namespace cronavel {

class Programa;

// Página de ayuda de una ventana.
QString paginaDeAyuda(const QWidget* ventana);

// Abre la ventana de ayuda en `pagina` (ver Form_ayuda::mostrar).
void abrirAyuda(Programa& programa, const QString& pagina);

// Añade a `barra` el menú "A&yuda" con "&Contenido" y, mientras `barra`
// exista, F1 abre la ayuda desde cualquier ventana del programa.
void crearMenuAyuda(Programa& programa, QMenuBar* barra);

}  // namespace cronavel
