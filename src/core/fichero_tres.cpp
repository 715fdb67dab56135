#include "core/fichero_tres.h"

#include <string>

#include "core/fichero_datos.h"

namespace cronavel {

Resultado<std::vector<TiemposTres>> LeerTresColumnas(std::string_view texto) {
    const auto filas = LeerFilas(texto, 3, [](int trabajo, int maquina) {
        return "el tiempo del trabajo " + std::to_string(trabajo) + " en la máquina " +
               std::to_string(maquina);
    });
    if (!filas) return filas.rechazo();
    std::vector<TiemposTres> tiempos;
    tiempos.reserve(filas->size());
    for (const std::vector<Entero>& f : *filas) tiempos.push_back({f[0], f[1], f[2]});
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
