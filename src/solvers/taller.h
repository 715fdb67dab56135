#pragma once
// Piezas comunes de los problemas de taller (F2, F3 y J2): la construcción
// de Johnson por los dos extremos y el cronometraje de las máquinas. Todo se
// calcula en una aritmética que no se desborda, para que el resolutor
// compruebe el programa entero antes de escribir nada en las tablas.

#include <cstddef>
#include <string>
#include <vector>

#include "core/problema.h"
#include "core/resultado.h"

namespace cronavel {

// Los dos tiempos con que la regla de Johnson compara un trabajo: el de la
// máquina que va primero y el de la que va después (o las sumas que hacen
// sus veces).
struct ParJohnson {
    int primero = 0;
    int segundo = 0;
};

struct PasoJohnson;

// Construcción de Johnson por los dos extremos.
//
// Regla: en cada paso, entre los trabajos pendientes, el menor tiempo
// `primero` va al frente y el menor `segundo` va al final; si el menor
// `primero` no pasa del menor `segundo`, gana el frente.
// Complejidad: O(N log N). El barrido repetido equivale a dos ordenaciones:
// los trabajos con primero <= segundo van delante por `primero` creciente, y
// los demás detrás por `segundo` decreciente, de modo que el menor queda el
// último.
// Empates: entre tiempos iguales gana la posición más temprana de la lista;
// delante, por tanto, va antes, y detrás se coloca antes y queda después.
// Es exacta para tiempos menores que 30000, el valor del que parten las
// búsquedas del barrido; quien llama rechaza los demás.
//
// Devuelve las posiciones de `pares` (desde 0) en el orden de la secuencia.
// Con `pasos`, anota en él los pasos de la regla tal como se enseña
// (pasos_dos_extremos.h), en O(N) más.
std::vector<std::size_t> SecuenciaJohnson(const std::vector<ParJohnson>& pares,
                                          std::vector<PasoJohnson>* pasos = nullptr);

// Inicio y fin de una operación.
struct Tramo {
    long long inicio = 0;
    long long fin = 0;
    friend bool operator==(const Tramo&, const Tramo&) = default;
};

// Una máquina que procesa sin huecos desde 0 los trabajos de `secuencia`
// (posiciones de `duracion`). Devuelve el tramo de cada posición; las que no
// están en la secuencia quedan en {0, 0}.
std::vector<Tramo> TramosSinHuecos(const std::vector<std::size_t>& secuencia,
                                   const std::vector<int>& duracion);

// Las posiciones de `tramos` por fin creciente; a igual fin, por posición
// (como OrdenarPorFin sobre una tabla en orden de número).
std::vector<std::size_t> OrdenPorFin(const std::vector<Tramo>& tramos);

// Pasada hacia delante: la máquina siguiente toma los trabajos en el orden
// en que salen de la anterior (OrdenPorFin de `anterior`) y empieza cada uno
// en cuanto ella está libre y el trabajo ha salido de la anterior. O(N log N).
std::vector<Tramo> PasadaAdelante(const std::vector<Tramo>& anterior,
                                  const std::vector<int>& duracion);

// La misma pasada con el orden dado (posiciones de `anterior`). O(N).
std::vector<Tramo> PasadaEnOrden(const std::vector<std::size_t>& orden,
                                 const std::vector<Tramo>& anterior,
                                 const std::vector<int>& duracion);

// Rechaza el programa si algún final de `tramos` pasa de 32767; `maquina`
// nombra la máquina en el mensaje.
Resultado<> ComprobarFinales(const std::vector<Tramo>& tramos, int maquina);

// Escribe los tramos (ya comprobados) en `tabla`, que está en orden de
// número con el trabajo i en la fila i, y la ordena por fin.
void EscribirTramos(const Problema& p, TablaTrabajos& tabla, const std::vector<Tramo>& tramos);

// "El tiempo de proceso del trabajo k en la máquina m", para los mensajes.
std::string TiempoDeTrabajo(std::size_t posicion, int maquina);

}  // namespace cronavel
