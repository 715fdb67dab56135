#include "core/fichero_datos.h"

#include "core/lector_datos.h"

namespace cronavel {

Resultado<std::vector<Trabajo>> LeerDatos(std::string_view texto) {
    LectorDatos lector(texto);
    const auto n = lector.leerNumTrabajos();
    if (!n) return n.rechazo();
    std::vector<Trabajo> trabajos(static_cast<std::size_t>(*n));
    for (int i = 1; i <= *n; ++i) {
        Trabajo& t = trabajos[static_cast<std::size_t>(i - 1)];
        t.numero = static_cast<Entero>(i);
        const std::string k = std::to_string(i);
        const auto proceso = lector.leer("el tiempo de proceso del trabajo " + k);
        if (!proceso) return proceso.rechazo();
        t.proceso = *proceso;
        const auto limite = lector.leer("la fecha límite del trabajo " + k);
        if (!limite) return limite.rechazo();
        t.limite = *limite;
    }
    return trabajos;
}

void CargarTrabajos(Problema& p, const std::vector<Trabajo>& trabajos) {
    const int n = static_cast<int>(trabajos.size());
    p.Trabajos.recrear(n);
    for (int i = 1; i <= n; ++i) {
        Trabajo& t = p.Trabajos[i];
        t.numero = static_cast<Entero>(i);
        t.proceso = trabajos[static_cast<std::size_t>(i - 1)].proceso;
        t.limite = trabajos[static_cast<std::size_t>(i - 1)].limite;
    }
    p.NumTrabajos = static_cast<Entero>(n);
}

std::string TextoDatos(const Problema& p) {
    std::string s = numeroConBlancos(p.NumTrabajos) + "\r\n";
    for (int i = 1; i <= p.NumTrabajos; ++i)
        s += numeroConBlancos(p.Trabajos[i].proceso) + numeroConBlancos(p.Trabajos[i].limite) +
             "\r\n";
    return s;
}

}  // namespace cronavel
