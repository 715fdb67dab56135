#pragma once
// Referencia de las pruebas de los problemas de una máquina: todas las
// secuencias de una instancia pequeña, medidas una a una, e instancias al
// azar con semilla fija.

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/fichero_datos.h"
#include "solvers/una_maquina.h"

namespace cronavel {

// Suma de fines y retraso máximo (0 si nadie llega tarde) de cada secuencia.
struct Valores {
    int sumaFin = 0;
    int tmax = 0;
    friend bool operator==(const Valores&, const Valores&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Valores& v) {
        return o << "{suma " << v.sumaFin << ", Tmax " << v.tmax << "}";
    }
};

inline Valores valores(const std::vector<TrabajoUnaMaquina>& t, const Secuencia& s) {
    Valores v;
    int fin = 0;
    for (const std::size_t k : s) {
        fin += t[k].proceso;
        v.sumaFin += fin;
        v.tmax = std::max(v.tmax, fin - t[k].limite);
    }
    return v;
}

// Los valores de todas las secuencias posibles.
inline std::vector<Valores> todas(const std::vector<TrabajoUnaMaquina>& t) {
    Secuencia s(t.size());
    std::iota(s.begin(), s.end(), std::size_t{0});
    std::vector<Valores> r;
    do r.push_back(valores(t, s));
    while (std::next_permutation(s.begin(), s.end()));
    return r;
}

// La menor suma de fines con Tmax <= cota, o -1 si ninguna secuencia la cumple.
inline int mejorSuma(const std::vector<Valores>& todas, int cota) {
    int mejor = -1;
    for (const Valores& v : todas)
        if (v.tmax <= cota && (mejor < 0 || v.sumaFin < mejor)) mejor = v.sumaFin;
    return mejor;
}

// Los puntos eficientes (suma, Tmax), uno por punto, por Tmax decreciente.
inline std::vector<Valores> eficientes(const std::vector<Valores>& todas) {
    std::map<int, int> mejorPorTmax;  // Tmax -> menor suma
    for (const Valores& v : todas) {
        auto [it, nuevo] = mejorPorTmax.emplace(v.tmax, v.sumaFin);
        if (!nuevo) it->second = std::min(it->second, v.sumaFin);
    }
    std::vector<Valores> r;
    int menorSuma = -1;
    for (const auto& [tmax, suma] : mejorPorTmax)  // Tmax creciente
        if (menorSuma < 0 || suma < menorSuma) {
            r.push_back({suma, tmax});
            menorSuma = suma;
        }
    std::reverse(r.begin(), r.end());
    return r;
}

// Instancias al azar de 1 a 6 trabajos, con tiempos 0 incluidos y fechas
// límite negativas a veces, siempre las mismas.
inline std::vector<std::vector<TrabajoUnaMaquina>> alAzar(int cuantas) {
    std::mt19937 azar(20261213);
    std::vector<std::vector<TrabajoUnaMaquina>> r;
    for (int i = 0; i < cuantas; ++i) {
        const int n = std::uniform_int_distribution(1, 6)(azar);
        std::vector<TrabajoUnaMaquina> t;
        for (int k = 0; k < n; ++k)
            t.push_back({std::uniform_int_distribution(0, 9)(azar),
                         std::uniform_int_distribution(-5, 30)(azar)});
        r.push_back(t);
    }
    return r;
}

inline std::string describir(const std::vector<TrabajoUnaMaquina>& t) {
    std::string s;
    for (const TrabajoUnaMaquina& x : t)
        s.append("(")
            .append(std::to_string(x.proceso))
            .append(", ")
            .append(std::to_string(x.limite))
            .append(") ");
    return s;
}

// Problema cargado con los trabajos 1..N.
inline Problema cargar(const std::vector<TrabajoUnaMaquina>& t) {
    Problema p;
    std::vector<Trabajo> trabajos;
    for (const TrabajoUnaMaquina& x : t)
        trabajos.push_back({0, static_cast<Entero>(x.proceso), static_cast<Entero>(x.limite)});
    CargarProblema(p, ProblemaDeDatos(trabajos));
    p.HayDatos = true;
    return p;
}

// Fines de la tabla A por número de trabajo.
inline std::vector<int> finesPorNumero(const Problema& p) {
    std::vector<int> fines(static_cast<std::size_t>(p.NumTrabajos()));
    for (int i = 1; i <= p.NumTrabajos(); ++i)
        fines[static_cast<std::size_t>(p.Trabajos[i].numero - 1)] = p.Trabajos[i].fin;
    return fines;
}

}  // namespace cronavel
