#pragma once
// Estado compartido del problema cargado. Una sola instancia vive durante
// toda la ejecución; cada procedimiento la recibe por referencia, de modo que
// las pruebas construyen un estado nuevo para cada caso.

#include <optional>
#include <string>
#include <vector>

#include "core/cadena.h"
#include "core/generador.h"
#include "core/matriz_arcos.h"
#include "core/punto_eficiente.h"
#include "core/rutas.h"
#include "core/trabajo.h"

namespace cronavel {

struct Problema {
    TablaTrabajos Trabajos;   // tabla A: el problema cargado
    TablaTrabajos Trabajos2;  // tabla B
    TablaTrabajos Trabajos3;  // tabla C
    bool HayDatos = false;
    std::string NombreFichero;    // sin carpeta
    Entero NumCadenas = 0;        // cadenas del problema 2
    std::vector<Cadena> Cadenas;  // las del último "&Resolver" del problema 2, en su orden
    // Las trayectorias del último "&Resolver" del problema 8 con estos
    // trabajos; la práctica las usa, porque la ventana las pregunta al
    // resolver y no las guarda.
    std::optional<RutasJ2> Rutas;
    // Puntos eficientes del problema 5, en el orden en que se hallaron.
    PuntosEficientes Eficientes;
    Generador generador;

    // Grafo de precedencia del problema 1: el nodo j es el trabajo j.
    MatrizArcos Grafo;  // Grafo.arco(a, b): el trabajo a va antes que el b

    // N, el número de trabajos: las filas de la tabla A, que solo se sustituye
    // entera al cargar otro problema (CargarProblema). Así nunca discrepa de
    // ella. Ningún problema tiene más de 32767 trabajos.
    Entero NumTrabajos() const { return static_cast<Entero>(Trabajos.filas()); }
    // Los nodos del grafo de precedencia.
    Entero NumNodos() const { return static_cast<Entero>(Grafo.nodos()); }
};

// Un problema abierto, generado, tecleado o leído de un fichero de tres
// columnas, que sustituye al cargado. Sus tablas tienen el trabajo i en la
// fila i.
struct ProblemaNuevo {
    // Abierto, generado o tecleado: la tabla A, y HayDatos pasa a verdadero.
    explicit ProblemaNuevo(TablaTrabajos a) : trabajos(std::move(a)) {}
    // El fichero de tres columnas del problema 7: una tabla por máquina, y
    // HayDatos queda como estaba.
    ProblemaNuevo(TablaTrabajos a, TablaTrabajos b, TablaTrabajos c)
        : trabajos(std::move(a)),
          trabajos2(std::move(b)),
          trabajos3(std::move(c)),
          fijaHayDatos(false) {}

    TablaTrabajos trabajos;
    std::optional<TablaTrabajos> trabajos2;
    std::optional<TablaTrabajos> trabajos3;
    bool fijaHayDatos = true;
};

// Sustituye el problema cargado por `nuevo`: sus tablas, con las que cambia
// NumTrabajos, y HayDatos si `nuevo` lo fija. Las tablas que no trae y
// NombreFichero quedan como estaban; las trayectorias del problema 8, que
// eran de los trabajos de antes, se olvidan.
void CargarProblema(Problema& p, ProblemaNuevo nuevo);

}  // namespace cronavel
