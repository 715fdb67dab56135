#pragma once
// Lectura de los trabajos que se escriben a mano: el tiempo de proceso y la
// fecha límite de cada uno, tal como se escribieron en sus cajas.

#include <string>
#include <vector>

#include "core/resultado.h"
#include "core/trabajo.h"

namespace cronavel {

struct TrabajoEscrito {
    std::string proceso;
    std::string limite;
};

// La tabla de los trabajos escritos (escritos[i - 1] es el trabajo i), con
// cada valor leído con leerEntero. Las cajas se leen en el orden en que se
// escriben, el tiempo de proceso y la fecha límite del trabajo 1, luego los
// del 2...; la primera vacía o que no es un número de 16 bits una vez
// redondeado se rechaza con Dato::Proceso o Dato::Limite y el número del
// trabajo.
Resultado<TablaTrabajos> LeerTrabajosEscritos(const std::vector<TrabajoEscrito>& escritos,
                                              char separadorDecimal);

}  // namespace cronavel
