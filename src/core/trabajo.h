#pragma once
// El registro de un trabajo y las tablas de trabajos, indexadas desde 1.

#include <vector>

#include "core/numeros.h"

namespace cronavel {

struct Trabajo {
    Entero numero = 0;   // número del trabajo
    Entero proceso = 0;  // tiempo de proceso
    Entero limite = 0;   // fecha límite
    Entero inicio = 0;   // tiempo de inicio
    Entero fin = 0;      // tiempo de finalización
    Entero extra1 = 0;   // posición en la cadena (problema 2)
    Entero extra2 = 0;   // número de cadena (problema 2)

    friend bool operator==(const Trabajo&, const Trabajo&) = default;
};

// Lo que los problemas de una máquina con fechas límite (3, 4 y 5) leen de
// cada trabajo, en enteros de 32 bits, donde sus cuentas no se desbordan.
struct TrabajoUnaMaquina {
    int proceso = 0;
    int limite = 0;

    friend bool operator==(const TrabajoUnaMaquina&, const TrabajoUnaMaquina&) = default;
};

// Tabla de trabajos con filas 1..filas(). Todo acceso comprueba el índice:
// una fila que no existe lanza std::out_of_range en lugar de leer memoria ajena.
class TablaTrabajos {
public:
    TablaTrabajos() = default;
    explicit TablaTrabajos(int filas) { recrear(filas); }

    // Descarta el contenido y deja `filas` filas con todos los campos a 0.
    void recrear(int filas);
    int filas() const { return static_cast<int>(filas_.size()); }

    Trabajo& operator[](int i);
    const Trabajo& operator[](int i) const;

    // Filas 1..n como rango contiguo, para los algoritmos de la biblioteca.
    Trabajo* desde1() { return filas_.data(); }

    friend bool operator==(const TablaTrabajos&, const TablaTrabajos&) = default;

private:
    std::vector<Trabajo> filas_;
};

}  // namespace cronavel
