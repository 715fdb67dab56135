#pragma once
// Grafo de precedencia al azar sin ciclos: se sortean los arcos con el
// generador del programa, sin resembrarlo, y después se quitan los ciclos.
// El mismo estado del generador y el mismo número de nodos dan siempre el
// mismo grafo.

#include <string_view>

#include "core/generador.h"
#include "core/matriz_arcos.h"
#include "core/problema.h"
#include "core/resultado.h"

namespace cronavel {

// Mayor número de nodos que se genera: con él la generación tarda alrededor
// de un segundo.
inline constexpr int kMaxNodosGenerar = 600;

// Sorteo de los arcos. Para a = 1..n y, dentro, b = 1..n, con a != b y sin
// arco de b a a: un valor u del generador, y arco de a a b si u >= 0,5. Así,
// de cada par a < b se sortea primero a -> b, y solo si no salió, b -> a.
// Nunca da un arco de un nodo a sí mismo ni dos arcos opuestos, pero sí
// ciclos más largos.
MatrizArcos SortearArcos(Generador& generador, int nodos);

// Quita ciclos por pasadas hasta que una pasada no quita nada. En cada
// pasada, para k = 1..n, una búsqueda de Visitar desde k (con todo sin
// visitar y Padre(j) = j) y, si acaba con Padre(k) != k, se quita el arco
// Padre(k) -> k, el último examinado de los que cierran un ciclo por k.
//
// Da exactamente el grafo de ese procedimiento, arco por arco, pero sin su
// coste (unas n^4,5 operaciones), porque quitar arcos nunca crea ciclos ni
// caminos nuevos:
// - solo busca desde los nodos que están en una componente fuerte de más de
//   un nodo (las componentes se rehacen cuando alguna se ha partido), y
//   dentro de ella: fuera de la componente de k ningún nodo llega a k, y los
//   nodos que no llegan a k no cambian ni el orden en que se visitan los que
//   sí llegan ni qué arco hacia k se examina el último;
// - la búsqueda solo sigue Padre(k), saca los sucesores sin visitar de 64 en
//   64 de la fila de bits, y para en cuanto ha visitado todos los nodos con
//   arco hacia k: los arcos hacia k que quedan son de nodos de la pila, y el
//   último en examinarse es el del más cercano al fondo.
void QuitarCiclos(MatrizArcos& grafo);

// Sortea y quita los ciclos de un grafo de `nodos` nodos. Rechaza un número
// de nodos fuera de 1..kMaxNodosGenerar (Dato::NumNodos) sin cambiar nada; si
// no, reemplaza NumNodos y Grafo y avanza el generador del problema.
Resultado<> GenerarGrafo(Problema& p, int nodos);

// El número de nodos escrito para generar, leído con leerEntero. Rechaza con
// Dato::NumNodos una caja vacía y, con el aviso de GenerarGrafo, lo que no es
// un número de 1 a kMaxNodosGenerar una vez redondeado.
Resultado<int> LeerNumNodos(std::string_view texto, char separadorDecimal);

}  // namespace cronavel
