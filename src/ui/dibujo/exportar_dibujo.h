#pragma once
// Salidas del dibujo de una superficie fuera de la pantalla: imagen PNG,
// documento PDF con vectores, portapapeles e impresora. Todas se pintan desde
// las primitivas anotadas y con el tamaño completo de la superficie, no desde
// lo que se ve de la ventana, así que salen nítidas a cualquier resolución.

#include <QImage>
#include <QString>

#include "core/resultado.h"

class QPrinter;

namespace cronavel {

class Superficie;

// La superficie entera como imagen, con la densidad de píxeles de la pantalla.
QImage imagenDibujo(const Superficie& superficie);

// Escribe el dibujo de una vez en `ruta`, como EscribirFichero (un fallo deja
// el fichero que había y trae su causa): PDF si la extensión es .pdf, PNG en
// cualquier otro caso. `titulo` es el título del documento PDF.
Resultado<> guardarDibujo(const Superficie& superficie, const QString& ruta, const QString& titulo);

// Deja el dibujo en el portapapeles como imagen.
void copiarDibujo(const Superficie& superficie);

// Imprime el dibujo en una sola página, reducido si no cabe en ella.
// Devuelve false si la impresora no admite el trabajo.
bool imprimirDibujo(const Superficie& superficie, QPrinter& impresora);

}  // namespace cronavel
