/*
 * Draws the Gantt chart of a solved schedule from its tables. It sets up axes for one band per
 * table and the given horizon, then draws each row's bar from every table, skipping any bar the
 * filter rejects.
 */
#include "ui/dibujo/diagrama.h"

#include "ui/base/programa.h"
#include "ui/dibujo/form_gantt.h"

namespace cronavel {

void DibujarTablas(Programa& programa, std::initializer_list<const TablaTrabajos*> tablas,
                   Entero horizonte, const FiltroBarras& filtro, const TablaTrabajos* limites) {
    const int n = programa.problema().NumTrabajos();
    DibujarEjes(programa, static_cast<float>(tablas.size()), horizonte);
    for (int i = 1; i <= n; ++i) {
        int maquina = 0;
        for (const TablaTrabajos* tabla : tablas) {
            ++maquina;
            Trabajo t = (*tabla)[i];
            if (filtro && !filtro(maquina, t)) continue;
            // The row's own job number picks the deadline row, so reordered tables still show each
            // job's limit. Out-of-range numbers keep the table's deadline.
            if (limites && t.numero >= 1 && t.numero <= limites->filas())
                t.limite = (*limites)[t.numero].limite;
            DibujarTrabajo(programa, static_cast<float>(maquina), t.inicio, t.fin, t);
        }
    }
}

}  // namespace cronavel
