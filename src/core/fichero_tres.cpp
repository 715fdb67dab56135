#include "core/fichero_tres.h"

#include <string>

#include "core/lector_datos.h"

namespace cronavel {

Resultado<std::vector<TiemposTres>> LeerTresColumnas(std::string_view texto) {
    LectorDatos lector(texto);
    const auto n = lector.leerNumTrabajos();
    if (!n) return n.rechazo();
    std::vector<TiemposTres> tiempos(static_cast<std::size_t>(*n));
    for (int i = 1; i <= *n; ++i) {
        TiemposTres& t = tiempos[static_cast<std::size_t>(i - 1)];
        int maquina = 0;
        for (Entero* tiempo : {&t.maquina1, &t.maquina2, &t.maquina3}) {
            const auto leido = lector.leer("el tiempo del trabajo " + std::to_string(i) +
                                           " en la máquina " + std::to_string(++maquina));
            if (!leido) return leido.rechazo();
            *tiempo = *leido;
        }
    }
    return tiempos;
}

void CargarTresColumnas(Problema& p, const std::vector<TiemposTres>& tiempos) {
    const int n = static_cast<int>(tiempos.size());
    int maquina = 0;
    for (TablaTrabajos* tabla : {&p.Trabajos, &p.Trabajos2, &p.Trabajos3}) {
        ++maquina;
        tabla->recrear(n);
        for (int i = 1; i <= n; ++i) {
            const TiemposTres& t = tiempos[static_cast<std::size_t>(i - 1)];
            Trabajo& fila = (*tabla)[i];
            fila.numero = static_cast<Entero>(i);
            fila.proceso = maquina == 1 ? t.maquina1 : maquina == 2 ? t.maquina2 : t.maquina3;
        }
    }
    p.NumTrabajos = static_cast<Entero>(n);
}

}  // namespace cronavel
