#include "solvers/visitar.h"

#include <algorithm>
#include <stdexcept>

namespace cronavel {

namespace {

// Un nodo en curso de la búsqueda y el siguiente sucesor que examinará.
struct Marco {
    int nodo;
    int pos;
};

}  // namespace

void PrepararBusqueda(Problema& p) {
    const std::size_t n = static_cast<std::size_t>(p.NumNodos());
    p.Visitado.assign(n + 1, false);
    p.Padre.resize(n + 1);
    for (std::size_t j = 0; j <= n; ++j) p.Padre[j] = static_cast<Entero>(j);
}

void Visitar(Problema& p, Entero v) {
    const MatrizArcos& g = p.Grafo;
    const int fin = g.nodos() + 1;
    const std::size_t tamano = static_cast<std::size_t>(fin);
    if (g.nodos() != p.NumNodos() || p.Visitado.size() != tamano || p.Padre.size() != tamano)
        throw std::logic_error("Visitar sin PrepararBusqueda");
    std::vector<Marco> pila{{v, 1}};
    p.Visitado.at(static_cast<std::size_t>(v)) = true;
    while (!pila.empty()) {
        Marco& m = pila.back();
        // Solo importan los arcos que existen: los demás pasos del recorrido no hacen nada.
        const int w = siguienteBit(g.fila(m.nodo), m.pos, fin);
        if (w == fin) {
            pila.pop_back();
            continue;
        }
        m.pos = w + 1;
        const std::size_t iw = static_cast<std::size_t>(w);
        p.Padre[iw] = static_cast<Entero>(m.nodo);
        if (!p.Visitado[iw]) {
            p.Visitado[iw] = true;
            pila.push_back({w, 1});
        }
    }
}

Componentes ComponentesFuertes(const MatrizArcos& grafo) {
    const int n = grafo.nodos();
    const int fin = n + 1;
    const std::size_t tamano = static_cast<std::size_t>(fin);
    Componentes c{std::vector<int>(tamano, -1), {}};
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
                m.pos = w + 1;
                const std::size_t iw = static_cast<std::size_t>(w);
                if (orden[iw] == 0)
                    entrar(w);
                else if (apilado[iw])
                    bajo[iv] = std::min(bajo[iv], orden[iw]);
                continue;
            }
            pila.pop_back();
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
                bajo[ip] = std::min(bajo[ip], bajo[iv]);
            }
        }
    }
    return c;
}

bool GrafoAciclico(Problema& p) {
    const Componentes componentes = ComponentesFuertes(p.Grafo);
    for (int k = 1; k <= p.NumNodos(); ++k) {
        // La búsqueda no ve un arco de k a sí mismo, pero también es un ciclo.
        if (p.Grafo.arco(k, k)) return false;
        // Un nodo fuera de todo ciclo deja Padre(k) = k: no hace falta buscar.
        if (!componentes.enCiclo(k)) continue;
        PrepararBusqueda(p);
        Visitar(p, static_cast<Entero>(k));
        if (p.Padre[static_cast<std::size_t>(k)] != k) return false;
    }
    return true;
}

}  // namespace cronavel
