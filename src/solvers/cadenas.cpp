#include "solvers/cadenas.h"
#include "solvers/pasos_cadenas.h"
#include "solvers/procesos.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace cronavel {

namespace {

float cociente(const Cadena& c) {
    return static_cast<float>(c.procesoTotal) / static_cast<float>(c.longitud);
}

}  // namespace

void OrdenarCadenas(std::vector<Cadena>& cadenas) {
    // La ordenación estable da el mismo orden que el intercambio de vecinos
    // del diseño: solo cambian de sitio las cadenas de cociente mayor.
    std::stable_sort(cadenas.begin(), cadenas.end(),
                     [](const Cadena& a, const Cadena& b) { return cociente(a) < cociente(b); });
}

Resultado<ProgramaCadenas> ResolverCadenas(const std::vector<int>& proceso,
                                           const CadenasEscritas& cadenas, PasosCadenas* pasos) {
    if (pasos) *pasos = {};
    if (const auto suma = ComprobarProcesos(proceso); !suma) return suma.rechazo();

    ProgramaCadenas programa;
    for (std::size_t j = 0; j < cadenas.size(); ++j) {
        // Sin trabajos, su cociente no sería un número y no se podría ordenar.
        if (cadenas[j].empty()) {
            if (pasos) *pasos = {};
            return Rechazo{"La cadena " + std::to_string(j + 1) + " está vacía."};
        }
        Cadena c;
        c.numero = static_cast<Entero>(j + 1);
        c.longitud = static_cast<Entero>(cadenas[j].size());
        // Cada suma parcial es menor que la total, que ya cabe.
        for (int k : cadenas[j])
            c.procesoTotal = static_cast<Entero>(c.procesoTotal + proceso.at(k - 1));
        programa.cadenas.push_back(c);
        if (pasos) {
            pasos->porNumero.push_back(c);
            pasos->cocientes.push_back(cociente(c));
        }
    }
    OrdenarCadenas(programa.cadenas);

    programa.tramos.assign(proceso.size(), {});
    long long t = 0;
    for (const Cadena& c : programa.cadenas)
        for (int k : cadenas[static_cast<std::size_t>(c.numero - 1)]) {
            Tramo& tramo = programa.tramos.at(static_cast<std::size_t>(k - 1));
            tramo.inicio = t;
            t += proceso[static_cast<std::size_t>(k - 1)];
            tramo.fin = t;
        }
    programa.fin = static_cast<Entero>(t);
    if (pasos) {
        pasos->proceso = proceso;
        pasos->cadenas = cadenas;
        pasos->orden = programa.cadenas;
        pasos->tramos = programa.tramos;
    }
    return programa;
}

Resultado<Entero> ResolverCadenas(Problema& p, const CadenasEscritas& cadenas,
                                  PasosCadenas* pasos) {
    const int n = p.NumTrabajos();
    // fila[k]: la fila de la tabla A que tiene el trabajo número k; la tabla
    // puede estar ordenada por fin desde una solución anterior.
    std::vector<int> fila(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const int k = p.Trabajos[i].numero;
        if (k < 1 || k > n || fila[static_cast<std::size_t>(k)] != 0)
            throw std::out_of_range("los números de la tabla A no van de 1 a N");
        fila[static_cast<std::size_t>(k)] = i;
    }
    std::vector<int> proceso;
    for (int k = 1; k <= n; ++k)
        proceso.push_back(p.Trabajos[fila[static_cast<std::size_t>(k)]].proceso);
    const auto programa = ResolverCadenas(proceso, cadenas, pasos);
    if (!programa) return programa.rechazo();

    for (std::size_t j = 0; j < cadenas.size(); ++j)
        for (std::size_t q = 0; q < cadenas[j].size(); ++q) {
            const auto k = static_cast<std::size_t>(cadenas[j][q]);
            Trabajo& t = p.Trabajos[fila.at(k)];
            t.extra2 = static_cast<Entero>(j + 1);
            t.extra1 = static_cast<Entero>(q + 1);
            t.inicio = static_cast<Entero>(programa->tramos[k - 1].inicio);
            t.fin = static_cast<Entero>(programa->tramos[k - 1].fin);
        }
    p.Cadenas = programa->cadenas;
    return programa->fin;
}

}  // namespace cronavel
