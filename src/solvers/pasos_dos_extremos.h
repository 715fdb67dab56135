#pragma once
// Los pasos de la construcción de Johnson por los dos extremos, tal como se
// enseña: en cada paso, entre los trabajos sin colocar, el menor tiempo
// `primero` y el menor `segundo`, comparados; si el menor `primero` no pasa
// del menor `segundo`, su trabajo ocupa el primer puesto libre desde el
// principio, y si no, el del menor `segundo` ocupa el último puesto libre
// desde el final. A igual tiempo, la posición más temprana de la lista.
//
// SecuenciaJohnson no recorre los trabajos en cada paso: decide con dos
// listas ordenadas, la de los que van delante (por `primero` creciente) y la
// de los que van detrás (por `segundo` creciente), y pone la segunda del
// revés tras la primera. Los pasos se sacan de esas dos listas: el siguiente
// de cada una es el que la regla enseñada coloca por su lado, y un mínimo de
// cada sufijo da el menor tiempo del otro lado entre los que quedan. Así los
// pasos salen en el orden enseñado, alternando delante y detrás, en O(N).

#include <cstddef>
#include <string>
#include <vector>

#include "solvers/taller.h"

namespace cronavel {

// Un paso: las posiciones son las de la lista de pares (desde 0).
struct PasoJohnson {
    int menorPrimero = 0;             // el menor `primero` entre los sin colocar
    std::size_t conMenorPrimero = 0;  // su posición (la más temprana a igual tiempo)
    int menorSegundo = 0;             // el menor `segundo` entre los sin colocar
    std::size_t conMenorSegundo = 0;
    bool delante = false;      // menorPrimero <= menorSegundo
    std::size_t colocado = 0;  // la posición que se coloca en este paso
    std::size_t puesto = 0;    // su lugar en la secuencia, desde 0
    friend bool operator==(const PasoJohnson&, const PasoJohnson&) = default;
};

// Los pasos a partir de las dos listas de SecuenciaJohnson (`delante` por
// `primero` creciente, `detras` por `segundo` creciente, estables).
void AnotarPasosJohnson(const std::vector<ParJohnson>& pares,
                        const std::vector<std::size_t>& delante,
                        const std::vector<std::size_t>& detras, std::vector<PasoJohnson>& pasos);

// Cómo se llaman en los textos los dos tiempos que se comparan.
struct NombresJohnson {
    std::string corto1;  // en la línea: "Menor en M1: 6 (trabajo 5)"
    std::string corto2;
    std::string largo1;  // en la explicación: "el menor tiempo en la máquina 1"
    std::string largo2;
    std::string donde1;  // dónde está el menor: "en la máquina 1"
    std::string donde2;
    std::string empate;  // a quién toma la regla entre iguales: "el de número más bajo"
};

// Textos del paso k; numeros[i] es el número del trabajo de la posición i
// o, con `numeros` vacío, i + 1.
std::string LineaJohnson(const PasoJohnson& paso, const std::vector<int>& numeros,
                         const NombresJohnson& nombres);
std::string ExplicacionJohnson(const std::vector<PasoJohnson>& pasos, std::size_t k,
                               const std::vector<ParJohnson>& pares,
                               const std::vector<int>& numeros, const NombresJohnson& nombres);

// La secuencia (números de trabajo, del primero al último) que dejan los
// pasos, con los números como en los textos.
std::vector<int> SecuenciaDePasos(const std::vector<PasoJohnson>& pasos,
                                  const std::vector<int>& numeros);

}  // namespace cronavel
