#pragma once
// Cada problema en la notación de tres campos, tal como lo nombran la
// ventana principal y la línea de título de sus diagramas.

#include <QString>
#include <array>

namespace cronavel {

struct NotacionProblema {
    const char* ventana;   // la ventana del problema
    const char* notacion;  // lo que elige la principal
};

inline constexpr std::array<NotacionProblema, 8> kNotaciones{{
    {"Form1", "1 | prec | fmax"},
    {"Form2", "1 | | F medio con trabajos en cadenas"},
    {"Form3", "1 | | F medio con Tmax = 0"},
    {"Form4", "1 | | F medio con Tmax <= Delta"},
    {"Form5", "Puntos eficientes en 1 | | (F medio, Tmax)"},
    {"Form6", "F2 | | Cmax"},
    {"Form7", "F3 | | Cmax con máquina dominada"},
    {"Form8", "J2 | mj <= 2 | Cmax"},
}};

// La notación del problema de la ventana `ventana` ("Form6"), o vacío.
inline QString NotacionDe(const QString& ventana) {
    for (const NotacionProblema& n : kNotaciones)
        if (ventana == QLatin1String(n.ventana)) return QString::fromUtf8(n.notacion);
    return {};
}

}  // namespace cronavel
