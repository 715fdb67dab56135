#pragma once
// Un texto de origen desconocido, como una ficha de un fichero, tal como
// puede leerse dentro de un mensaje: un fichero binario no deja el mensaje
// cortado en su primer byte nulo ni lleno de bytes sin dibujo.

#include <cstddef>
#include <string>
#include <string_view>

namespace cronavel {

// Caracteres que muestra como mucho un mensaje de una ficha.
inline constexpr std::size_t kLegibleMaximo = 40;

// Los caracteres UTF-8 válidos y visibles quedan como están; los bytes de
// control (también los caracteres de control C1), los caracteres invisibles
// (como la marca de orden de bytes o un espacio de anchura cero) y los bytes
// que no forman UTF-8 válido se escriben como \xNN, byte a byte, y la barra
// inversa como \\, para que un \xNN del texto no se confunda con un byte.
// Pasados `maximo` caracteres mostrados (un \xNN cuenta cuatro), se corta y
// se añade "…".
std::string textoLegible(std::string_view texto, std::size_t maximo = kLegibleMaximo);

}  // namespace cronavel
