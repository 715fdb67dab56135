/*
 * Joins up to maximo numbers with ", " and then says how many are left: fifteen numbers with
 * maximo 10 give the first ten followed by " y 5 más".
 */
#include "core/lista_numeros.h"

namespace cronavel {

std::string ListaAbreviada(const std::vector<int>& numeros, std::size_t maximo) {
    std::string lista;
    for (std::size_t i = 0; i < numeros.size() && i < maximo; ++i)
        lista += (i == 0 ? "" : ", ") + std::to_string(numeros[i]);
    if (numeros.size() > maximo) lista += " y " + std::to_string(numeros.size() - maximo) + " más";
    return lista;
}

}  // namespace cronavel
