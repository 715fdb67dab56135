#pragma once
// Una máquina con precedencias, menor coste máximo (1 | prec | fmax): regla
// de Lawler, hacia atrás.
//
// Regla: el programa se construye desde su final. En cada paso, entre los
// trabajos pendientes cuyos sucesores del grafo ya están todos programados,
// va el último el que menos cuesta si termina en el final actual t; después
// t baja en su tiempo de proceso. No hay huecos: el primero empieza en 0.
// Complejidad: O(N² + arcos) con un recuento de sucesores pendientes por
// trabajo, en lugar de recorrer el grafo entero en cada paso.
// Empates: solo un coste estrictamente menor desplaza al elegido, así que a
// igual coste gana el trabajo de menor número.
//
// Los costes se comparan exactos, sin el tope de 16 bits: el valor que se
// muestra, el mayor coste del programa, sí debe caber, y si no se rechaza.

#include <vector>

#include "core/matriz_arcos.h"
#include "core/problema.h"
#include "core/resultado.h"
#include "solvers/taller.h"

namespace cronavel {

// Funciones de coste, en el orden de la lista de la ventana.
enum class FuncionCoste { Tmax = 0, Lmax = 1, Cmax = 2, Fmax = 3 };

// Coste de un trabajo de fecha límite `limite` que termina en t: el retraso
// (Tmax), la demora (Lmax) o el instante de fin (Cmax y Fmax: sin fechas de
// llegada, el tiempo de flujo es el fin).
long long Coste(long long t, int limite, FuncionCoste tipo);

struct TiemposUnaMaquina {
    int proceso = 0;
    int limite = 0;
};

// El programa (tramos[k] es el del trabajo k + 1) y su mayor coste.
struct ProgramaLawler {
    std::vector<Tramo> tramos;
    long long coste = 0;
};

class PasosLawler;

// Regla de Lawler sobre los trabajos (trabajos[k] es el trabajo k + 1, el
// nodo k + 1 del grafo). Rechaza un grafo de otro número de nodos, un grafo
// con ciclos, un tiempo de proceso negativo o una suma de tiempos por encima
// de 32767. Con `pasos`, anota en él sus decisiones (pasos_lawler.h); si
// rechaza, lo deja vacío.
Resultado<ProgramaLawler> ReglaLawler(const std::vector<TiemposUnaMaquina>& trabajos,
                                      const MatrizArcos& grafo, FuncionCoste tipo,
                                      PasosLawler* pasos = nullptr);

// Resuelve el problema cargado con su grafo: comprueba que hay un nodo por
// trabajo (Dato::NodosGrafo) y que el grafo no tiene ciclos
// (Dato::CicloGrafo), calcula el programa y, si vale, restablece la tabla A,
// escribe inicio y fin y la deja ordenada por fin. Devuelve el mayor coste.
// Si rechaza, la tabla A y el grafo quedan como estaban. Con `pasos`, como
// ReglaLawler.
Resultado<Entero> MinimizarCosteMaximo(Problema& p, FuncionCoste tipo,
                                       PasosLawler* pasos = nullptr);

}  // namespace cronavel
