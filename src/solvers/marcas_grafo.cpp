/*
 * Turns solved table A into per-node marks: row i sets position i on the node of its job.
 */
#include "solvers/marcas_grafo.h"

#include <algorithm>

namespace cronavel {

std::vector<MarcaNodo> MarcasDelOrden(const TablaTrabajos& tabla, int nodos, FuncionCoste tipo) {
    std::vector<MarcaNodo> marcas(static_cast<std::size_t>(std::max(nodos, 0)));
    const bool conFechas = tipo == FuncionCoste::Tmax || tipo == FuncionCoste::Lmax;
    for (int i = 1; i <= tabla.filas(); ++i) {
        const Trabajo& t = tabla[i];
        // Rows whose number is not a node are skipped, and nodes with no row keep position 0.
        if (t.numero < 1 || t.numero > nodos) continue;
        MarcaNodo& m = marcas[static_cast<std::size_t>(t.numero - 1)];
        m.posicion = i;
        m.retrasado = conFechas && Coste(t.fin, t.limite, tipo) > 0;
    }
    return marcas;
}

}  // namespace cronavel
