#pragma once
// Salidas del dibujo de una superficie fuera de la pantalla: imagen (PNG o
// cualquier formato de imagen que se sepa escribir), documento PDF con
// vectores, portapapeles e impresora. Todas se pintan desde el dibujo, no
// desde lo que se ve de la ventana, así que salen nítidas a cualquier
// resolución.
//
// El papel (PDF e impresora) es un A4 apaisado con márgenes de 1 cm, y las
// letras van con su tamaño de la pantalla, nunca por debajo de 8 puntos. Un
// dibujo con productor (superficie.h) se dibuja de nuevo para el papel, con
// el zoom que tiene: con zoom 1 cabe en una página, con sus rótulos
// colocados para ella; acercado, se reparte en tantas páginas de ancho como
// haga falta, y cada una repite lo fijo (la línea de título, los rótulos de
// las máquinas). Un dibujo sin productor se reduce para caber en una página
// si sus letras no bajan así de 8 puntos; si bajarían, se reparte en páginas
// a lo ancho y a lo alto con las letras de 8 puntos.

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <vector>

#include "core/resultado.h"
#include "ui/dibujo/pintar_dibujo.h"

class QPrinter;

namespace cronavel {

class Superficie;

// El papel de los documentos: A4 apaisado, con márgenes de 1 cm.
QPageLayout PaginaA4();

// Las páginas de un dibujo en un papel de `papel` twips útiles: el dibujo y
// lo que se ve de él en cada página, de izquierda a derecha y de arriba abajo.
struct Paginas {
    Dibujo dibujo;
    std::vector<Encuadre> encuadres;
};
Paginas Paginar(const Superficie& superficie, QSizeF papel);

// Cómo se guarda un fichero elegido: su ruta y el formato ("PDF" o uno de
// QImageWriter).
struct FormatoDibujo {
    QString ruta;
    QByteArray formato;
};

// El formato por la extensión: la de PDF o la de un formato de imagen que se
// sabe escribir; sin extensión, PNG, y la ruta gana ".png". Otra extensión
// se rechaza con un motivo que dice cuáles valen.
Resultado<FormatoDibujo> FormatoDeFichero(const QString& ruta);

// El dibujo entero como imagen, con la densidad de píxeles de la pantalla.
// Un dibujo muy acercado sale con el mayor zoom que da una imagen de 16384
// píxeles de ancho.
QImage imagenDibujo(const Superficie& superficie);

// Escribe el dibujo de una vez, como EscribirFichero (un fallo deja el
// fichero que había y trae su causa). `titulo` es el del documento PDF. Un
// PDF lleva `anexo`, si lo hay, en las páginas que siguen al dibujo: un
// texto de renglones (los largos se parten) con letra de 9 puntos; una
// imagen lleva solo el dibujo.
Resultado<> guardarDibujo(const Superficie& superficie, const FormatoDibujo& destino,
                          const QString& titulo, const QString& anexo = {});

// Deja el dibujo en el portapapeles como imagen.
void copiarDibujo(const Superficie& superficie);

// Imprime el dibujo en las páginas del papel que tenga la impresora.
// Devuelve false si la impresora no admite el trabajo.
// Con `anexo`, como en el PDF.
bool imprimirDibujo(const Superficie& superficie, QPrinter& impresora, const QString& anexo = {});

}  // namespace cronavel
