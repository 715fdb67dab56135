#pragma once
// Lectura de lo que se escribe para el problema 2: cuántas cadenas tiene, que
// se pregunta al elegirlo, y las cajas de las cadenas, en cada una los
// números de los trabajos de la cadena en el orden en que se procesan.

#include <string>
#include <string_view>
#include <vector>

#include "core/numeros.h"
#include "core/resultado.h"

namespace cronavel {

// La respuesta a cuántas cadenas tiene el problema (vacía si se canceló la
// pregunta), leída con leerEntero. Rechaza con Dato::NumCadenas lo que no es
// un número de 1 a kMaxCadenas una vez redondeado.
Resultado<Entero> LeerNumCadenas(std::string_view respuesta, char separadorDecimal);

// Los trabajos (por número, 1..N) de cada cadena, en el orden escrito;
// cadenas[j - 1] es la cadena j. Así leídos, el trabajo cadenas[j - 1][q - 1]
// es el de posición q (extra1) en la cadena j (extra2).
using CadenasEscritas = std::vector<std::vector<int>>;

// Lee los textos de las cajas (textos[j - 1] es el de la cadena j) para un
// problema de n trabajos. Cualquier serie de blancos o tabuladores separa dos
// trabajos, y los de delante y detrás no cuentan. Cada número se lee con
// leerEntero (una fracción va al entero más cercano, al par en un empate). Un
// rechazo muestra el trozo escrito que falla con textoLegible.
//
// Solo acepta que las cajas nombren cada trabajo 1..n exactamente una vez;
// si no, el rechazo dice qué falla y nombra (Dato::Cadena, `numero`) la
// cadena cuya caja debe recibir el foco, la primera afectada.
Resultado<CadenasEscritas> LeerCadenas(const std::vector<std::string>& textos, int n,
                                       char separadorDecimal);

}  // namespace cronavel
