#pragma once
// Lectura y escritura de los ficheros de texto del programa (datos, grafos,
// tres columnas): todo de una vez, y cada fallo avisado con la descripción
// que lo nombra, con el botón Aceptar y sin icono.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "core/resultado.h"

class QWidget;

namespace cronavel {

class Programa;

void AvisarFallo(Programa& programa, QWidget* ventana, const QString& descripcion);

// "Error en el fichero NOMBRE: motivo".
void AvisarRechazo(Programa& programa, QWidget* ventana, const QString& nombre,
                   const Rechazo& rechazo);

// Todo el contenido del fichero, o nada si no se pudo abrir o leer (y el
// fallo ya está avisado).
std::optional<QByteArray> LeerContenido(Programa& programa, QWidget* ventana, const QString& ruta);

inline std::string_view Vista(const QByteArray& contenido) {
    return {contenido.constData(), static_cast<std::size_t>(contenido.size())};
}

// Escribe el texto de una vez: un fallo deja el fichero que había. Si falla
// lo avisa con su causa y devuelve false.
bool EscribirTexto(Programa& programa, QWidget* ventana, const QString& ruta,
                   const std::string& texto);

}  // namespace cronavel
