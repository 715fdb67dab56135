#pragma once
// La única escritura de ficheros del programa (datos, grafos, dibujos,
// editor). El contenido va a un fichero temporal de la misma carpeta, que
// sustituye al de destino solo cuando todo está escrito y en el disco; si algo
// falla, el temporal desaparece y el fichero que había queda como estaba.

#include <QByteArray>
#include <QString>

#include "core/resultado.h"

class QWidget;

namespace cronavel {

class Plataforma;

// Un fallo trae en `motivo` la causa que dio el sistema, en castellano y en
// minúscula para ir tras el nombre del fichero ("no queda espacio en el
// disco"), el mismo texto sea cual sea el idioma del sistema, y en `numero`
// (con Dato::Sistema) el código del sistema (errno), o 0 si no se conoce.
Resultado<> EscribirFichero(const QString& ruta, const QByteArray& contenido);

// "No se puede escribir el fichero NOMBRE: motivo.", con Aceptar y sin icono.
void AvisarFalloEscritura(Plataforma& plataforma, QWidget* ventana, const QString& ruta,
                          const Rechazo& fallo);

// Escribe y, si falla, lo avisa. Devuelve true si el fichero quedó escrito.
bool GuardarContenido(Plataforma& plataforma, QWidget* ventana, const QString& ruta,
                      const QByteArray& contenido);

}  // namespace cronavel
