#pragma once
// Lectura de una secuencia que el alumno escribe en una caja: los números de
// los trabajos (o, en el problema 2, de las cadenas) en el orden en que se
// procesan, separados como en los ficheros de datos (blancos, tabuladores,
// comas o saltos de línea). Cada rechazo tiene su propio mensaje, dice a qué
// caja se refiere y la nombra (Dato::Secuencia y su número) para que reciba
// el foco; lo escrito de la caja se muestra legible (textoLegible) y nunca se
// corrige.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/leer_cadenas.h"
#include "core/resultado.h"

namespace cronavel {

// La caja de la que viene el texto: su nombre en los mensajes ("Secuencia",
// "Máquina 1") y su número entre las cajas de la secuencia, desde 1.
struct Caja {
    std::string nombre;
    int numero = 1;

    // Un rechazo que deja el foco en esta caja.
    Rechazo rechazo(std::string motivo) const {
        return {std::move(motivo), Dato::Secuencia, numero};
    }
};

// El principio de los mensajes sobre una caja: En la caja "Secuencia".
std::string EnLaCaja(const Caja& caja);

// Qué nombran los números de una caja.
enum class Elementos { Trabajos, Cadenas };

// Los elementos que admite una caja y, para el aviso, por qué no admite uno
// que existe: admitidos[k] para k = 1..n (vacío: todos), y el motivo, que se
// escribe tras "En la caja ..., ": "el trabajo 5 no pasa por la máquina 1".
using MotivoAjeno = std::function<std::string(int k)>;
struct Admitidos {
    std::vector<bool> si;
    MotivoAjeno motivo;
};

// Lee una caja que debe nombrar una vez cada elemento 1..n admitido, en
// cualquier orden, y devuelve sus números en el orden escrito. Rechaza la
// caja sin ningún número (si debía llevar alguno); después, ficha a ficha,
// lo que no es un número entero, un número fuera de 1..n, un elemento no
// admitido y uno repetido; al final, los que faltan (todos nombrados,
// abreviados si son muchos). O(N + longitud del texto).
Resultado<std::vector<int>> LeerOrden(std::string_view texto, int n, Elementos que,
                                      const Caja& caja, const Admitidos& admitidos = {});

// Problema 2: la caja lleva un orden de cadenas o uno de trabajos. Se lee
// como orden de cadenas si hay menos cadenas que trabajos y la caja tiene a
// lo sumo tantos números como cadenas, ninguno mayor que su número; si no,
// como orden de trabajos. Un orden completo de cadenas tiene C números y uno
// de trabajos N, y C < N salvo cuando cada cadena es un solo trabajo:
// entonces vale la lectura de trabajos, porque es la que muestran la tabla y
// el diagrama (la cadena 1 no tiene por qué ser el trabajo 1). Un orden
// incompleto se lee como el completo al que más se parece y sus rechazos
// hablan de cadenas o de trabajos en consecuencia.
//
// Devuelve los trabajos en el orden en que se procesan. En un orden de
// trabajos cada cadena debe ir entera, seguida y en su orden interno.
// `cadenas` nombra cada trabajo 1..n una vez (LeerCadenas).
Resultado<std::vector<int>> LeerSecuenciaCadenas(std::string_view texto,
                                                 const CadenasEscritas& cadenas, int n,
                                                 const Caja& caja);

}  // namespace cronavel
