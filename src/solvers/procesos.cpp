/*
 * Checks the processing times of a one-machine problem: it rejects the first negative time, naming
 * its job, and a total above kEnteroMax; otherwise it returns the total.
 */
#include "solvers/procesos.h"

#include <string>

#include "core/numeros.h"

namespace cronavel {

Resultado<int> ComprobarProcesos(const std::vector<int>& procesos) {
    // Summed in long long so the total can pass kEnteroMax before it is checked.
    long long suma = 0;
    for (std::size_t k = 0; k < procesos.size(); ++k) {
        if (procesos[k] < 0)
            return Rechazo{"El tiempo de proceso del trabajo " + std::to_string(k + 1) +
                           " es negativo (" + std::to_string(procesos[k]) + ")."};
        suma += procesos[k];
    }
    if (suma > kEnteroMax)
        return Rechazo{"La suma de los tiempos de proceso (" + std::to_string(suma) + ") pasa de " +
                       std::to_string(kEnteroMax) + "."};
    return static_cast<int>(suma);
}

}  // namespace cronavel
