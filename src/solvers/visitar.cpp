/*
 * Depth-first search and cycle testing on a precedence graph stored as bit rows. Busqueda walks
 * successors iteratively with an explicit stack. It marks reached nodes and records in Padre the
 * last node whose arc into each one was examined. ComponentesFuertes groups nodes into strongly
 * connected components with an iterative Tarjan. GrafoAciclico uses those components to skip nodes
 * outside any multi-node cycle. For each remaining node, it rejects a self-arc or a fresh search
 * that changes Padre of that node.
 */
#include "solvers/visitar.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace cronavel {

namespace {

// Un nodo en curso de la búsqueda y el siguiente sucesor que examinará.
struct Marco {
    // The node whose row is being scanned.
    int nodo;
    // The next column to scan in that row, which starts at 1 since column 0 is unused.
    int pos;
};

}  // namespace

Busqueda::Busqueda(const MatrizArcos& grafo)
    : grafo_(grafo),
      visitado_(static_cast<std::size_t>(grafo.nodos()) + 1, false),
      padre_(static_cast<std::size_t>(grafo.nodos()) + 1) {
    // Padre(j) = j is the untouched mark, and Visitar changes it only when it examines an arc into
    // j.
    for (std::size_t j = 0; j < padre_.size(); ++j) padre_[j] = static_cast<Entero>(j);
}

void Busqueda::Visitar(int v) {
    const MatrizArcos& g = grafo_;
    const int fin = g.nodos() + 1;
    // Valid nodes are 1..n.
    if (v < 1 || v >= fin) throw std::out_of_range("nodo " + std::to_string(v) + " inexistente");
    std::vector<Marco> pila{{v, 1}};
    visitado_[static_cast<std::size_t>(v)] = true;
    while (!pila.empty()) {
        Marco& m = pila.back();
        // Solo importan los arcos que existen: los demás pasos del recorrido no hacen nada.
        const int w = siguienteBit(g.fila(m.nodo), m.pos, fin);
        // fin means no arc remains from pos on, so the node is finished and leaves the stack.
        if (w == fin) {
            pila.pop_back();
            continue;
        }
        // pos is saved before push_back, because pushing can reallocate the stack and invalidate
        // m.
        m.pos = w + 1;
        const std::size_t iw = static_cast<std::size_t>(w);
        // Padre is set for every examined arc, even one into an already visited node. This is how
        // an arc back into v becomes visible.
        padre_[iw] = static_cast<Entero>(m.nodo);
        if (!visitado_[iw]) {
            visitado_[iw] = true;
            pila.push_back({w, 1});
        }
    }
}

Componentes ComponentesFuertes(const MatrizArcos& grafo) {
    const int n = grafo.nodos();
    const int fin = n + 1;
    const std::size_t tamano = static_cast<std::size_t>(fin);
    Componentes c{std::vector<int>(tamano, -1), {}};
    // Discovery numbers start at 1, so 0 can mean unreached.
    std::vector<int> orden(tamano, 0);  // 0: aún no alcanzado
    std::vector<int> bajo(tamano, 0);
    std::vector<bool> apilado(tamano, false);
    std::vector<int> abiertos;
    std::vector<Marco> pila;
    int contador = 0;
    const auto entrar = [&](int v) {
        const std::size_t iv = static_cast<std::size_t>(v);
        orden[iv] = bajo[iv] = ++contador;
        abiertos.push_back(v);
        apilado[iv] = true;
        pila.push_back({v, 1});
    };
    for (int s = 1; s <= n; ++s) {
        if (orden[static_cast<std::size_t>(s)] != 0) continue;
        entrar(s);
        while (!pila.empty()) {
            Marco& m = pila.back();
            const int v = m.nodo;
            const std::size_t iv = static_cast<std::size_t>(v);
            const int w = siguienteBit(grafo.fila(v), m.pos, fin);
            if (w != fin) {
                // pos is saved before entrar pushes, for the same reallocation reason as in
                // Visitar.
                m.pos = w + 1;
                const std::size_t iw = static_cast<std::size_t>(w);
                if (orden[iw] == 0)
                    entrar(w);
                else if (apilado[iw])
                    bajo[iv] = std::min(bajo[iv], orden[iw]);
                continue;
            }
            pila.pop_back();
            // bajo equal to orden makes v a component root. For the cycle 1->2->1, node 2 gets
            // bajo 1 and passes it to 1, so popping at 1 removes 2 and then 1, giving size 2.
            if (bajo[iv] == orden[iv]) {
                const int id = static_cast<int>(c.tamano.size());
                int miembros = 0;
                int x = 0;
                do {
                    x = abiertos.back();
                    abiertos.pop_back();
                    apilado[static_cast<std::size_t>(x)] = false;
                    c.de[static_cast<std::size_t>(x)] = id;
                    ++miembros;
                } while (x != v);
                c.tamano.push_back(miembros);
            }
            if (!pila.empty()) {
                const std::size_t ip = static_cast<std::size_t>(pila.back().nodo);
                // Once a child finishes, its bajo lowers its parent's.
                bajo[ip] = std::min(bajo[ip], bajo[iv]);
            }
        }
    }
    return c;
}

bool GrafoAciclico(const MatrizArcos& grafo) {
    const Componentes componentes = ComponentesFuertes(grafo);
    for (int k = 1; k <= grafo.nodos(); ++k) {
        // La búsqueda no ve un arco de k a sí mismo, pero también es un ciclo.
        if (grafo.arco(k, k)) return false;
        // Un nodo fuera de todo ciclo deja Padre(k) = k: no hace falta buscar.
        if (!componentes.enCiclo(k)) continue;
        // Each test uses a fresh search so that Padre starts as the identity.
        Busqueda busqueda(grafo);
        busqueda.Visitar(k);
        if (busqueda.Padre()[static_cast<std::size_t>(k)] != k) return false;
    }
    return true;
}

}  // namespace cronavel
