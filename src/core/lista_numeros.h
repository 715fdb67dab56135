#pragma once
// Una lista de números para un mensaje, abreviada si es larga: los avisos de
// trabajos que faltan no crecen con el tamaño del problema.

#include <cstddef>
#include <string>
#include <vector>

namespace cronavel {

// Cuántos números nombra un aviso antes de abreviar.
inline constexpr std::size_t kNumerosNombrados = 10;

// "1, 3, 4"; con más de `maximo`, los primeros y cuántos quedan:
// "1, 2, ..., 10 y 5 más".
std::string ListaAbreviada(const std::vector<int>& numeros, std::size_t maximo = kNumerosNombrados);

}  // namespace cronavel
