#pragma once
// La enumeración de los puntos eficientes del problema 5 como se hacía antes
// de guardar solo la cota de cada punto: cada planificación se escribe
// entera, como texto, al hallarla. La elección de cada pasada recorre todos
// los trabajos con la regla de la cabecera de candidatos.h, O(N) por
// elección y O(N²) por planificación. Es la referencia con la que se
// comparan las planificaciones rehechas desde la lista compacta.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/trabajo.h"

namespace cronavel::referencia {

struct PuntoCompleto {
    std::string secuencia;  // "4 3 2 1 "
    int tmax = 0;
    float fmedio = 0;
};

// Pendientes cuya fecha límite más `holgura` no es anterior a T: el de más
// tiempo; a igual tiempo, el de fecha más tardía; a igualdad de las dos
// cosas, el de menor número.
inline std::optional<std::size_t> elegirLiteral(const std::vector<TrabajoUnaMaquina>& t,
                                                const std::vector<bool>& pendiente, int holgura,
                                                int T) {
    std::optional<std::size_t> elegido;
    for (std::size_t j = 0; j < t.size(); ++j) {
        if (!pendiente[j] || t[j].limite + holgura < T) continue;
        if (!elegido || t[j].proceso > t[*elegido].proceso ||
            (t[j].proceso == t[*elegido].proceso && t[j].limite > t[*elegido].limite))
            elegido = j;
    }
    return elegido;
}

inline std::vector<PuntoCompleto> PuntosEficientesLiteral(const std::vector<TrabajoUnaMaquina>& t) {
    int suma = 0;
    int menorLimite = 0;
    for (const TrabajoUnaMaquina& x : t) {
        suma += x.proceso;
        menorLimite = std::min(menorLimite, x.limite);
    }
    // L0: el menor retraso del orden por fecha límite (estable), o 0.
    std::vector<TrabajoUnaMaquina> porLimite = t;
    std::stable_sort(porLimite.begin(), porLimite.end(),
                     [](const auto& a, const auto& b) { return a.limite < b.limite; });
    int fin = 0;
    int umbral = 0;
    for (std::size_t k = 0; k < porLimite.size(); ++k) {
        fin += porLimite[k].proceso;
        if (k == 0 || fin - porLimite[k].limite < umbral) umbral = fin - porLimite[k].limite;
    }
    umbral = std::max(umbral, 0);

    std::vector<PuntoCompleto> puntos;
    for (int cota = suma - menorLimite;;) {
        std::vector<bool> pendiente(t.size(), true);
        std::vector<std::size_t> orden(t.size());
        int T = suma;
        for (std::size_t puesto = t.size(); puesto-- > 0;) {
            const auto elegido = elegirLiteral(t, pendiente, cota, T);
            if (!elegido) return puntos;
            orden[puesto] = *elegido;
            pendiente[*elegido] = false;
            T -= t[*elegido].proceso;
        }
        PuntoCompleto p;
        float sumaFin = 0;
        int reloj = 0;
        for (const std::size_t j : orden) {
            reloj += t[j].proceso;
            p.tmax = std::max(p.tmax, reloj - t[j].limite);
            sumaFin += static_cast<float>(reloj);
            p.secuencia += std::to_string(j + 1) + ' ';
        }
        p.fmedio = sumaFin / static_cast<float>(t.size());
        puntos.push_back(p);
        cota = p.tmax - 1;
        if (cota < umbral) return puntos;
    }
}

}  // namespace cronavel::referencia
