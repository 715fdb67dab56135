#pragma once
// Problema cargado como lo lee el taller de dos máquinas: el tiempo de la
// máquina 1 en la columna de los tiempos de proceso y el de la máquina 2 en
// la de las fechas límite, trabajos 1..N.

#include <vector>

#include "core/fichero_datos.h"
#include "solvers/johnson.h"

namespace cronavel {

inline Problema cargarF2(const std::vector<TiemposF2>& tiempos) {
    Problema p;
    std::vector<Trabajo> trabajos;
    for (const TiemposF2& t : tiempos)
        trabajos.push_back({0, static_cast<Entero>(t.maquina1), static_cast<Entero>(t.maquina2)});
    CargarProblema(p, ProblemaDeDatos(trabajos));
    p.HayDatos = true;
    return p;
}

}  // namespace cronavel
