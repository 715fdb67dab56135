/*
 * Computes two summary measures of a solved schedule from the job end times in rows 1..NumTrabajos
 * of the given tables.
 */
#include "core/fin_programa.h"

#include <algorithm>

namespace cronavel {

Entero FinDelPrograma(const Problema& p, std::initializer_list<const TablaTrabajos*> tablas) {
    Entero fin = 0;
    for (const TablaTrabajos* tabla : tablas)
        for (int i = 1; i <= p.NumTrabajos(); ++i) fin = std::max(fin, (*tabla)[i].fin);
    return fin;
}

double FlujoMedio(const Problema& p, const TablaTrabajos& tabla) {
    const int n = p.NumTrabajos();
    // Guards the division below: with no jobs the mean is reported as 0.
    if (n == 0) return 0;
    double suma = 0;
    for (int i = 1; i <= n; ++i) suma += tabla[i].fin;
    return suma / n;
}

}  // namespace cronavel
