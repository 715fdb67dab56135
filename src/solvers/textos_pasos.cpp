/*
 * Text helpers for the step-by-step lists. Cifras formats integers with to_chars, independent of
 * locale. Enumerar and its variants build lists of job numbers, Numerada and ComprobarPaso number
 * and bound-check steps, and OrdenarBarras fixes the drawing order of each machine's bars.
 * TextoDePasos joins every step line.
 */
#include "solvers/textos_pasos.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace cronavel {

std::string Cifras(long long valor) {
    // 24 characters hold any long long in decimal, which needs at most 20 including the sign.
    char buf[24];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, valor).ptr);
}

std::string Enumerar(const std::vector<int>& numeros) {
    if (numeros.empty()) return "ninguno";
    std::string texto = Cifras(numeros.front());
    for (std::size_t i = 1; i < numeros.size(); ++i)
        texto.append(i + 1 == numeros.size() ? " y " : ", ").append(Cifras(numeros[i]));
    return texto;
}

std::string EnumerarCorto(const std::vector<int>& numeros) {
    // Up to ten numbers are spelled out, while eleven become "11 trabajos".
    if (numeros.size() <= 10) return Enumerar(numeros);
    return Unir(Cifras(static_cast<long long>(numeros.size())), " trabajos");
}

std::string TrabajoOTrabajos(const std::vector<int>& numeros) {
    return Unir(numeros.size() == 1 ? "el trabajo " : "los trabajos ", Enumerar(numeros));
}

std::string Numerada(std::size_t k, const std::string& texto) {
    return Unir(Cifras(static_cast<long long>(k) + 1), ". ", texto);
}

void ComprobarPaso(std::size_t k, std::size_t cuantos) {
    if (k >= cuantos)
        throw std::out_of_range(Unir("paso ", Cifras(static_cast<long long>(k)), " inexistente"));
}

void OrdenarBarras(VistaPaso& vista) {
    for (std::vector<BarraPaso>& barras : vista.maquinas)
        std::sort(barras.begin(), barras.end(), [](const BarraPaso& a, const BarraPaso& b) {
            // Equal ends break by job number, so the order never depends on the incoming order.
            return a.fin != b.fin ? a.fin < b.fin : a.trabajo < b.trabajo;
        });
}

std::string TextoDePasos(const Pasos& pasos, char separadorDecimal) {
    std::string texto;
    for (std::size_t k = 0; k < pasos.cuantos(); ++k)
        texto.append(pasos.linea(k, separadorDecimal)).append("\n");
    return texto;
}

}  // namespace cronavel
