#pragma once
// Lectura de los ficheros de datos que escribe el usuario: números enteros de
// 16 bits uno tras otro, separados por blancos, tabuladores, comas o saltos
// de línea. Cada fallo dice qué número falta o no vale, para que el usuario
// encuentre el sitio en su fichero.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/numeros.h"
#include "core/resultado.h"

namespace cronavel {

class LectorDatos {
public:
    explicit LectorDatos(std::string_view texto) : texto_(texto) {}

    // El siguiente número; `que` lo nombra en el rechazo ("la fecha límite
    // del trabajo 3").
    Resultado<Entero> leer(const std::string& que);

    // El primer número del fichero, el número de trabajos, que debe ser al
    // menos 1.
    Resultado<Entero> leerNumTrabajos();

private:
    std::string_view texto_;
    std::size_t pos_ = 0;
};

}  // namespace cronavel
