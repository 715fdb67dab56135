#pragma once
// Un texto de origen desconocido, como una ficha de un fichero, tal como
// puede leerse dentro de un mensaje: un fichero binario no deja el mensaje
// cortado en su primer byte nulo ni lleno de bytes sin dibujo.

#include <cstddef>
#include <string>
#include <string_view>

namespace cronavel {

// Los caracteres UTF-8 válidos y visibles quedan como están; los bytes de
// control (también los caracteres de control C1) y los que no forman UTF-8
// válido se escriben como \xNN, y la barra inversa como \\, para que un \xNN
// del texto no se confunda con un byte. Pasados `maximo` caracteres
// mostrados (un \xNN cuenta cuatro), se corta y se añade "…".
std::string textoLegible(std::string_view texto, std::size_t maximo = 40);

}  // namespace cronavel
