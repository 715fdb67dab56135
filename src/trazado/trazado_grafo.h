#pragma once
// Disposición del grafo de precedencia para dibujarlo. Graphviz (el motor
// dot) reparte los nodos en capas de izquierda a derecha, de modo que en un
// grafo sin ciclos todo arco apunta hacia delante, ordena cada capa para
// cruzar pocos arcos y traza cada arco como una curva que acaba en punta de
// flecha. Aquí no se dibuja nada: el resultado son medidas en puntos
// tipográficos (1/72 de pulgada; 20 twips), con el origen arriba a la
// izquierda y la y hacia abajo, como en la superficie de dibujo.

#include <vector>

#include "core/matriz_arcos.h"
#include "core/resultado.h"
#include "trazado/graphviz.h"

namespace cronavel {

struct PuntoTrazado {
    double x = 0;
    double y = 0;
};

struct NodoTrazado {
    int nodo = 0;
    PuntoTrazado centro;
    double ancho = 0;
    double alto = 0;
};

struct ArcoTrazado {
    int desde = 0;
    int hasta = 0;
    // Bézier cúbica por tramos (1 + 3k puntos) desde el borde del nodo
    // `desde` hasta la base de la punta de flecha.
    std::vector<PuntoTrazado> curva;
    // Vértice de la punta de flecha, en el borde del nodo `hasta`.
    PuntoTrazado punta;
};

struct Trazado {
    double ancho = 0;
    double alto = 0;
    std::vector<NodoTrazado> nodos;  // nodos[i] es el nodo i + 1
    // Un arco trazado por cada arco del grafo, por nodo de origen y, dentro,
    // por nodo de destino.
    std::vector<ArcoTrazado> arcos;
};

struct OpcionesTrazado {
    double diametro = 27;         // círculo de cada nodo
    double separacionNodos = 18;  // entre dos nodos de una misma capa
    double separacionCapas = 36;  // entre dos capas
};

// Lo que cuesta disponer un grafo: sus nodos, sus arcos y los puntos de paso
// de los arcos largos. dot pone un punto de paso en cada capa que un arco
// salta, y los ordena y coloca como si fueran nodos, así que son ellos los
// que más pesan: una cadena de 100 nodos con arcos del primero a todos los
// demás tiene 197 arcos pero 4851 puntos de paso, y tarda más que 1000 nodos
// en cadena. Los puntos de paso se cuentan con las capas del camino más
// largo desde los nodos sin antecesores, que en un grafo sin ciclos nunca
// dan menos que las de dot; un ciclo se rompe por el nodo pendiente de menor
// número. O(n²/64 + arcos).
struct TamanoTrazado {
    int nodos = 0;
    int arcos = 0;
    long long pasos = 0;
    long long total() const { return nodos + arcos + pasos; }
};
TamanoTrazado MedirTrazado(const MatrizArcos& grafo);

// Mayor total que se dispone: por encima, el cálculo tardaría más de un par
// de segundos, sin poder interrumpirse, y se rechaza sin empezarlo.
inline constexpr long long kMaxTamanoTrazado = 8000;

// Dispone grafos con un mismo contexto de Graphviz, que abre al primero.
// Graphviz guarda estado de todo el proceso: un solo hilo dispone, y un
// grafo cada vez.
class Trazador {
public:
    // La disposición de los nodos 1..n y de todos los arcos de `grafo`,
    // también con ciclos o con arcos de un nodo a sí mismo (que se dibujan
    // como bucles). Rechaza un grafo mayor que kMaxTamanoTrazado, y
    // cualquier fallo de Graphviz con lo que la biblioteca dijo; sus avisos
    // no salen por la salida de errores.
    Resultado<Trazado> trazar(const MatrizArcos& grafo, const OpcionesTrazado& opciones = {});

private:
    graphviz::Contexto contexto_;
};

}  // namespace cronavel
