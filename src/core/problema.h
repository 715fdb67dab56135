#pragma once
// Estado compartido del problema cargado. Una sola instancia vive durante
// toda la ejecución; cada procedimiento la recibe por referencia, de modo que
// las pruebas construyen un estado nuevo para cada caso.

#include <string>
#include <vector>

#include "core/cadena.h"
#include "core/generador.h"
#include "core/matriz_arcos.h"
#include "core/punto_eficiente.h"
#include "core/trabajo.h"

namespace cronavel {

struct Problema {
    TablaTrabajos Trabajos;   // tabla A: el problema cargado
    TablaTrabajos Trabajos2;  // tabla B
    TablaTrabajos Trabajos3;  // tabla C
    Entero NumTrabajos = 0;
    bool HayDatos = false;
    std::string NombreFichero;    // sin carpeta
    Entero NumCadenas = 0;        // cadenas del problema 2
    std::vector<Cadena> Cadenas;  // las del último "&Resolver" del problema 2, en su orden
    // Puntos eficientes del problema 5, en el orden en que se hallaron.
    std::vector<PuntoEficiente> Eficientes;
    Generador generador;

    // Grafo de precedencia del problema 1: el nodo j es el trabajo j.
    Entero NumNodos = 0;
    MatrizArcos Grafo;  // Grafo.arco(a, b): el trabajo a va antes que el b
    // Trabajo de Visitar, posiciones 1..NumNodos (la 0 no se usa).
    std::vector<bool> Visitado;
    std::vector<Entero> Padre;
};

}  // namespace cronavel
