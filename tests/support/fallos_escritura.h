#pragma once
// Fallos de escritura de verdad, sin simularlos: un tamaño máximo de fichero
// (RLIMIT_FSIZE), con el que escribir de más falla con EFBIG, y una carpeta
// sin permiso de escritura, con el que crear un fichero falla con EACCES.

#include <QString>
#include <functional>
#include <ostream>

namespace cronavel {

enum class Fallo { TamanoMaximo, CarpetaSinPermiso };

// Para nombrar las filas de las tablas de casos.
const char* nombreFallo(Fallo fallo);

inline void PrintTo(Fallo fallo, std::ostream* os) { *os << nombreFallo(fallo); }

// El motivo con el que el programa explica el fallo.
QString motivoFallo(Fallo fallo);

// Root escribe en cualquier carpeta: sin permiso no falla nada y la prueba
// se salta.
bool falloPosible(Fallo fallo);

// Ejecuta `accion` con el fallo puesto en `carpeta` y lo quita después. El
// tamaño máximo vale para todo el proceso (también para la salida de gtest si
// va a un fichero), así que solo rodea la acción que debe fallar y las
// comprobaciones van detrás; SIGXFSZ queda ignorada mientras tanto para que
// el proceso no muera. Un fichero falla al pasar de 16 bytes.
void conFallo(Fallo fallo, const QString& carpeta, const std::function<void()>& accion);

}  // namespace cronavel
