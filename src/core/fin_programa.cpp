#include "core/fin_programa.h"

#include <algorithm>

namespace cronavel {

Entero FinDelPrograma(const Problema& p, std::initializer_list<const TablaTrabajos*> tablas) {
    Entero fin = 0;
    for (const TablaTrabajos* tabla : tablas)
        for (int i = 1; i <= p.NumTrabajos(); ++i) fin = std::max(fin, (*tabla)[i].fin);
    return fin;
}

}  // namespace cronavel
