#pragma once
// Las trayectorias del problema 8: qué trabajos pasa por cada máquina y en
// qué orden de máquinas.

#include <vector>

#include "core/numeros.h"

namespace cronavel {

// Los números de trabajo de cada trayectoria, en el orden en que se dieron.
struct RutasJ2 {
    std::vector<Entero> ListaM1;    // solo la máquina 1
    std::vector<Entero> ListaM2;    // solo la máquina 2
    std::vector<Entero> ListaM1M2;  // la máquina 1 y después la 2
    std::vector<Entero> ListaM2M1;  // la máquina 2 y después la 1

    friend bool operator==(const RutasJ2&, const RutasJ2&) = default;
};

}  // namespace cronavel
