/*
 * Parses a precedence graph from text and writes one back. LeerGrafo reads the node count and then
 * pairs of node numbers through a Lector. It sets one arc in a MatrizArcos for each pair until the
 * source reports nothing left, and every failure comes back as a Rechazo naming the pair or
 * number. TextoGrafo walks each row's set bits to write the arcs.
 */
#include "core/fichero_grafo.h"

namespace cronavel {

Resultado<MatrizArcos> LeerGrafo(FuenteTexto& fuente) {
    Lector lector(fuente);
    const auto n = lector.leer([] { return std::string("el número de nodos"); });
    if (!n) return n.rechazo();
    // n is checked before the matrix is built, so MatrizArcos is never created with fewer than 1
    // node.
    if (*n < 1)
        return Rechazo{"El número de nodos debe ser al menos 1 y el fichero indica " +
                       std::to_string(*n) + "."};
    MatrizArcos grafo(*n);
    // Como mínimo un par: un fichero con solo n no es un grafo que se pueda leer.
    int par = 0;
    // par counts from 1, so rejections number the pairs the way the user counts them.
    for (;;) {
        ++par;
        // k captures the pair number by value, so every message built in this pass names this
        // pair.
        const auto k = [par] { return std::to_string(par); };
        const auto a = lector.leer([&] { return "el nodo de origen del par " + k(); });
        if (!a) return a.rechazo();
        const auto b = lector.leer([&] { return "el nodo de destino del par " + k(); });
        if (!b) return b.rechazo();
        // Both ends are checked before fijar, so the matrix is only indexed with 1..n. For
        // example, with n = 4 the pair "2 5" is rejected for node 5.
        for (const Entero nodo : {*a, *b})
            if (nodo < 1 || nodo > *n)
                return Rechazo{"El nodo " + std::to_string(nodo) + " del par " + k() +
                               " está fuera del intervalo de 1 a " + std::to_string(*n) + "."};
        grafo.fijar(*a, *b, true);
        // quedan is asked only after a complete pair. When it says nothing remains, the graph read
        // so far is returned.
        const auto otro = lector.quedan();
        if (!otro) return otro.rechazo();
        if (!*otro) return grafo;
    }
}

Resultado<MatrizArcos> LeerGrafo(std::string_view texto) {
    FuenteMemoria fuente(texto);
    return LeerGrafo(fuente);
}

std::string TextoGrafo(const MatrizArcos& grafo) {
    std::string s = numeroConBlancos(grafo.nodos()) + "\r\n";
    // fin is one past the last node and is the exclusive bound for both rows and bits; 3 nodes
    // give fin = 4 and rows 1..3.
    const int fin = grafo.nodos() + 1;
    for (int a = 1; a < fin; ++a) {
        const auto fila = grafo.fila(a);
        // The loop stops once siguienteBit gives a value not below fin, so within each origin the
        // arcs come out by ascending destination.
        for (int b = siguienteBit(fila, 1, fin); b < fin; b = siguienteBit(fila, b + 1, fin))
            s += numeroConBlancos(a) + numeroConBlancos(b) + "\r\n";
    }
    return s;
}

void CargarGrafo(Problema& p, MatrizArcos grafo) { p.Grafo = std::move(grafo); }

}  // namespace cronavel
