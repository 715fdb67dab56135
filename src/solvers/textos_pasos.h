#pragma once
// Piezas comunes de los textos y las vistas del paso a paso.

#include <cstddef>
#include <string>
#include <vector>

#include "solvers/pasos.h"

namespace cronavel {

// Junta los trozos de un texto añadiéndolos uno tras otro. Con "a" + b, si b
// es un temporal, GCC 12 optimizando da un falso aviso -Wrestrict.
template <typename... Trozos>
std::string Unir(const Trozos&... trozos) {
    std::string texto;
    (texto.append(trozos), ...);
    return texto;
}

// Un entero en decimal, sin blancos.
std::string Cifras(long long valor);

// "3", "3 y 5", "3, 5 y 7"; "ninguno" si no hay ninguno.
std::string Enumerar(const std::vector<int>& numeros);

// Para las líneas de la lista de pasos: Enumerar, y con más de diez
// números, "24 trabajos".
std::string EnumerarCorto(const std::vector<int>& numeros);

// "el trabajo 3" o "los trabajos 3 y 5".
std::string TrabajoOTrabajos(const std::vector<int>& numeros);

// La línea k (desde 0) de la lista de pasos: "k + 1. texto".
std::string Numerada(std::size_t k, const std::string& texto);

// El paso k existe entre `cuantos`; si no, std::out_of_range.
void ComprobarPaso(std::size_t k, std::size_t cuantos);

// Ordena las barras de cada máquina como las dibuja el diagrama: por fin y,
// a igual fin, por número de trabajo.
void OrdenarBarras(VistaPaso& vista);

}  // namespace cronavel
