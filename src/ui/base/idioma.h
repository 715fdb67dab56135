#pragma once
// Lengua de los textos del programa. El castellano es la suya: sus textos
// están escritos en el código y no necesitan traducción. Si el sistema pide
// inglés, se cargan la traducción inglesa del programa y la de Qt, para que
// sus diálogos también hablen inglés.

#include <QByteArray>
#include <functional>

class QCoreApplication;

namespace cronavel {

enum class Idioma { Castellano, Ingles };

// Lee una variable del entorno; vacía si no está puesta.
using VariableEntorno = std::function<QByteArray(const char* nombre)>;

// La lengua que piden las variables del entorno, como las lee gettext: la
// configuración de los mensajes es la primera no vacía de LC_ALL, LC_MESSAGES
// y LANG; si es C o POSIX (o no hay ninguna) no se traduce nada, y si no, manda
// la primera lengua de LANGUAGE que el programa tenga (es o en) y, sin ella, la
// de esa configuración. Cualquier lengua que no sea inglés deja el castellano.
Idioma idiomaDelEntorno(const VariableEntorno& variable);

// Instala en la aplicación las traducciones de `idioma`: en inglés, la del
// programa y la de Qt; en castellano, solo la de Qt, para que sus diálogos y
// botones hablen castellano sea cual sea el sistema.
void instalarTraducciones(QCoreApplication& aplicacion, Idioma idioma);

// La lengua del sistema, con sus traducciones instaladas. Se llama una vez,
// después de crear la aplicación y antes de crear ninguna ventana.
Idioma prepararIdioma(QCoreApplication& aplicacion);

}  // namespace cronavel
