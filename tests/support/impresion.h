#pragma once
// Cómo escribe gtest los datos del programa cuando una comparación falla:
// campo a campo y fila a fila, en lugar de un volcado de bytes. Lo incluye
// toda prueba que compare trabajos o tablas, para que todas los escriban igual.

#include <ostream>

#include "core/resultado.h"
#include "core/trabajo.h"

namespace cronavel {

// Por su número, el de su lugar en la lista de Dato.
inline void PrintTo(Dato d, std::ostream* os) { *os << "Dato " << static_cast<int>(d); }

inline void PrintTo(const Trabajo& t, std::ostream* os) {
    *os << "{numero " << t.numero << ", proceso " << t.proceso << ", limite " << t.limite
        << ", inicio " << t.inicio << ", fin " << t.fin << ", extra1 " << t.extra1 << ", extra2 "
        << t.extra2 << "}";
}

// Todas las filas, una por línea: la diferencia puede estar en cualquiera.
inline void PrintTo(const TablaTrabajos& tabla, std::ostream* os) {
    *os << tabla.filas() << " filas";
    for (int i = 1; i <= tabla.filas(); ++i) {
        *os << "\n  " << i << ": ";
        PrintTo(tabla[i], os);
    }
}

}  // namespace cronavel
