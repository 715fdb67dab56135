#pragma once
// Reducción transitiva del grafo de precedencia: quita los arcos implícitos,
// los a -> b que ya se siguen de un camino más largo de a a b. Lo que queda
// dice las mismas precedencias con los menos arcos posibles, y es lo que se
// dibuja cuando el grafo completo tiene demasiados arcos para leerse.

#include "core/matriz_arcos.h"
#include "core/resultado.h"

namespace cronavel {

// El subgrafo con los mismos caminos que `grafo` y ningún arco implícito por
// los demás. En un grafo sin ciclos es único; con ciclos (también un arco de
// un nodo a sí mismo) hay varios, así que se rechaza sin elegir ninguno.
//
// Recorre los nodos en orden topológico inverso y guarda, por nodo, la fila
// de bits de todos sus descendientes. Los sucesores de v se miran en orden
// topológico: uno que alcanza a otro va siempre antes, así que un sucesor
// queda como arco solo si ninguno de los ya guardados lo alcanza.
// O(n²/64 por nodo guardado + arcos · log arcos), y n²/8 bytes para los
// descendientes.
Resultado<MatrizArcos> ReduccionTransitiva(const MatrizArcos& grafo);

}  // namespace cronavel
