#pragma once
// El problema de una máquina de las medidas de los problemas 4 y 5. N = 327
// es el mayor que genera el programa (tiempos de 1 a 100); con más trabajos
// los tiempos van de 1 a 6, y de 1 a 4 pasados los 5000, para que la suma
// quepa en 16 bits, y las fechas límite, como las del generador, en un
// intervalo alrededor de una fracción de la suma de los tiempos: aquí de 0,2
// a 1 veces esa suma, lo que da muchos puntos eficientes.

#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/fichero_datos.h"
#include "core/generar.h"

namespace cronavel {

inline Problema conFechas(int trabajos, unsigned semilla) {
    Problema p;
    if (trabajos == 327) {
        auto nuevo = GenerarProblema(p.generador, {327, 1, 0.4, 0.8});
        if (!nuevo) throw std::runtime_error("no se generó");
        CargarProblema(p, std::move(*nuevo));
        return p;
    }
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> tiempo(1, trabajos > 5000 ? 4 : 6);
    std::vector<Trabajo> t(static_cast<std::size_t>(trabajos));
    int suma = 0;
    for (Trabajo& x : t) {
        x.proceso = static_cast<Entero>(tiempo(azar));
        suma += x.proceso;
    }
    std::uniform_int_distribution<int> limite(suma / 5, suma);
    for (Trabajo& x : t) x.limite = static_cast<Entero>(limite(azar));
    CargarProblema(p, ProblemaDeDatos(t));
    return p;
}

}  // namespace cronavel
