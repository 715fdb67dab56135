#pragma once
// Una máquina, trabajos en cadenas, F medio (1 | | F medio con cadenas).
//
// Regla: cada cadena se procesa entera, sus trabajos en el orden escrito, y
// las cadenas por tiempo de proceso medio creciente (procesoTotal / longitud,
// en simple precisión, como el programa siempre las ha comparado); la máquina
// trabaja sin huecos desde 0. Es exacta: ningún otro orden de las cadenas da
// menor suma de finales.
// Complejidad: O(N + C log C) para N trabajos y C cadenas.
// Empates: a igual cociente, la cadena de número menor va antes.

#include <vector>

#include "core/cadena.h"
#include "core/leer_cadenas.h"
#include "core/problema.h"
#include "core/resultado.h"
#include "solvers/taller.h"

namespace cronavel {

// Ordena las cadenas por procesoTotal / longitud creciente, de forma estable.
void OrdenarCadenas(std::vector<Cadena>& cadenas);

struct ProgramaCadenas {
    std::vector<Cadena> cadenas;  // en el orden en que se procesan
    std::vector<Tramo> tramos;    // tramos[k - 1] es el del trabajo k
    Entero fin = 0;               // instante en que termina el último
};

class PasosCadenas;

// La regla sobre los tiempos de proceso (proceso[k - 1] es el del trabajo k)
// y las cadenas leídas, que nombran cada trabajo una vez. Rechaza un tiempo
// negativo y una suma de tiempos por encima de 32767. Con `pasos`, anota en
// él los cocientes, el orden y cada cadena colocada (pasos_cadenas.h); si
// rechaza, lo deja vacío.
Resultado<ProgramaCadenas> ResolverCadenas(const std::vector<int>& proceso,
                                           const CadenasEscritas& cadenas,
                                           PasosCadenas* pasos = nullptr);

// Resuelve el problema cargado con las cadenas leídas de las cajas. Si vale,
// escribe extra2 (cadena) y extra1 (posición), inicio y fin de cada trabajo
// sin cambiar el orden de la tabla A, y deja Cadenas ordenada; devuelve el
// instante en que termina todo. Si rechaza no cambia nada. Con `pasos`,
// como la anterior.
Resultado<Entero> ResolverCadenas(Problema& p, const CadenasEscritas& cadenas,
                                  PasosCadenas* pasos = nullptr);

}  // namespace cronavel
