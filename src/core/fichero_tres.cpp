/*
 * Turns a three-column times file into the three per-machine job tables. LeerFilas does the
 * parsing into rows of three numbers, and LeerTresColumnas repacks each row as a TiemposTres.
 * ProblemaDeTresColumnas spreads one member per machine into its own TablaTrabajos.
 */
#include "core/fichero_tres.h"

#include <string>

#include "core/fichero_datos.h"

namespace cronavel {

Resultado<std::vector<TiemposTres>> LeerTresColumnas(FuenteTexto& fuente) {
    const auto filas = LeerFilas(fuente, 3, [](int trabajo, int maquina) {
        return "el tiempo del trabajo " + std::to_string(trabajo) + " en la máquina " +
               std::to_string(maquina);
    });
    if (!filas) return filas.rechazo();
    std::vector<TiemposTres> tiempos;
    tiempos.reserve(filas->size());
    // Each row is taken to hold the three columns requested from LeerFilas; f[0..2] are read
    // unchecked.
    for (const std::vector<Entero>& f : *filas) tiempos.push_back({f[0], f[1], f[2]});
    return tiempos;
}

Resultado<std::vector<TiemposTres>> LeerTresColumnas(std::string_view texto) {
    FuenteMemoria fuente(texto);
    return LeerTresColumnas(fuente);
}

ProblemaNuevo ProblemaDeTresColumnas(const std::vector<TiemposTres>& tiempos) {
    // The pointer to member lets one loop build table A from maquina1, B from maquina2 and C from
    // maquina3, with job i taken from tiempos[i - 1].
    const auto tabla = [&](Entero TiemposTres::*maquina) {
        const int n = static_cast<int>(tiempos.size());
        TablaTrabajos t(n);
        for (int i = 1; i <= n; ++i) {
            t[i].numero = static_cast<Entero>(i);
            t[i].proceso = tiempos[static_cast<std::size_t>(i - 1)].*maquina;
        }
        return t;
    };
    return {tabla(&TiemposTres::maquina1), tabla(&TiemposTres::maquina2),
            tabla(&TiemposTres::maquina3)};
}

}  // namespace cronavel
