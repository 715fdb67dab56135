#pragma once
// Cada problema en la notación de tres campos, tal como lo nombran la
// ventana principal y la línea de título de sus diagramas.

#include <QCoreApplication>
#include <QString>
#include <array>

namespace cronavel {

struct NotacionProblema {
    const char* ventana;   // la ventana del problema
    const char* notacion;  // lo que elige la principal, sin traducir
};

// Las notaciones se marcan para lupdate en el contexto "Notaciones" y se
// traducen al usarse.
inline constexpr std::array<NotacionProblema, 8> kNotaciones{{
    {"Form1", QT_TRANSLATE_NOOP("Notaciones", "1 | prec | fmax")},
    {"Form2", QT_TRANSLATE_NOOP("Notaciones", "1 | | F medio con trabajos en cadenas")},
    {"Form3", QT_TRANSLATE_NOOP("Notaciones", "1 | | F medio con Tmax = 0")},
    {"Form4", QT_TRANSLATE_NOOP("Notaciones", "1 | | F medio con Tmax <= Delta")},
    {"Form5", QT_TRANSLATE_NOOP("Notaciones", "Puntos eficientes en 1 | | (F medio, Tmax)")},
    {"Form6", QT_TRANSLATE_NOOP("Notaciones", "F2 | | Cmax")},
    {"Form7", QT_TRANSLATE_NOOP("Notaciones", "F3 | | Cmax con máquina dominada")},
    {"Form8", QT_TRANSLATE_NOOP("Notaciones", "J2 | mj <= 2 | Cmax")},
}};

// Una notación de kNotaciones en la lengua del programa.
inline QString TraducirNotacion(const char* notacion) {
    return QCoreApplication::translate("Notaciones", notacion);
}

// La notación del problema de la ventana `ventana` ("Form6"), o vacío.
inline QString NotacionDe(const QString& ventana) {
    for (const NotacionProblema& n : kNotaciones)
        if (ventana == QLatin1String(n.ventana)) return TraducirNotacion(n.notacion);
    return {};
}

}  // namespace cronavel
