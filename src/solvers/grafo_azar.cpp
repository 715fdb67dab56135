#include "solvers/grafo_azar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/fichero_grafo.h"
#include "core/numeros.h"
#include "solvers/visitar.h"

namespace cronavel {

namespace {

struct Marco {
    int nodo;
    int pos;
};

// Búsqueda de Visitar desde k que solo sigue Padre(k): el recorrido más
// interno del programa, sobre las filas sin comprobar (los nodos salen de
// bits que están en 1..n).
class BusquedaPadre {
public:
    explicit BusquedaPadre(const MatrizArcos& g)
        : filas_(g.palabras().data()),
          ancho_(g.palabrasPorFila()),
          fin_(g.nodos() + 1),
          pendientes_(static_cast<std::size_t>(ancho_)) {}

    // Padre(k) al final de la búsqueda desde k, recorriendo solo los nodos
    // de `alcance` (una fila de bits que contiene la componente de k).
    // `antecesores` es la columna k: los nodos con arco hacia k.
    int padre(int k, std::span<const Palabra> alcance, std::span<const Palabra> antecesores) {
        std::copy(alcance.begin(), alcance.end(), pendientes_.begin());
        Palabra* pendientes = pendientes_.data();
        const std::size_t kPalabra = static_cast<std::size_t>(k / kBitsPalabra);
        const Palabra kBit = Palabra{1} << (k % kBitsPalabra);
        pendientes[kPalabra] &= ~kBit;
        // Los pendientes solo ocupan las palabras [bajo_, alto_): la búsqueda
        // toma siempre el menor sucesor, así que las bajas se vacían pronto.
        bajo_ = 0;
        alto_ = ancho_;
        ajustarBajo();
        while (alto_ > bajo_ && pendientes[alto_ - 1] == 0) --alto_;
        // Nodos con arco hacia k aún sin visitar: cuando no queda ninguno, lo
        // que falta de la búsqueda ya no descubre nada que cambie Padre(k).
        const Palabra* antes = antecesores.data();
        int predecesores = 0;
        for (int i = bajo_; i < alto_; ++i) predecesores += std::popcount(antes[i] & pendientes[i]);
        int padre = k;
        pila_.assign(1, {k, 1});
        while (!pila_.empty()) {
            if (predecesores == 0) return ultimoPendiente(k, padre);
            Marco& m = pila_.back();
            const Palabra* f = fila(m.nodo);
            const int w = siguiente(f, pendientes, m.pos);
            // Entre m.pos y w solo hay arcos a nodos ya visitados; si uno va a
            // k, es el último arco hacia k examinado hasta ahora.
            if (m.pos <= k && k < w && (f[kPalabra] & kBit)) padre = m.nodo;
            if (w == fin_) {
                pila_.pop_back();
                continue;
            }
            m.pos = w + 1;
            pendientes[w / kBitsPalabra] &= ~(Palabra{1} << (w % kBitsPalabra));
            ajustarBajo();
            if (bit(antecesores, w)) --predecesores;
            pila_.push_back({w, 1});
        }
        return padre;
    }

private:
    const Palabra* fila(int v) const {
        return filas_ + static_cast<std::size_t>(v - 1) * static_cast<std::size_t>(ancho_);
    }

    // Con todo predecesor de k visitado, los arcos hacia k que quedan por
    // examinar son los de los nodos de la pila que aún no han pasado de k, y
    // cada uno acaba antes de que siga el que tiene debajo: el último es el
    // más cercano al fondo. Sin ninguno, Padre(k) ya es definitivo.
    int ultimoPendiente(int k, int padre) const {
        const std::size_t kPalabra = static_cast<std::size_t>(k / kBitsPalabra);
        const Palabra kBit = Palabra{1} << (k % kBitsPalabra);
        for (const Marco& m : pila_)
            if (m.pos <= k && (fila(m.nodo)[kPalabra] & kBit)) return m.nodo;
        return padre;
    }

    void ajustarBajo() {
        while (bajo_ < alto_ && pendientes_[static_cast<std::size_t>(bajo_)] == 0) ++bajo_;
    }

    // Primer nodo w >= desde con arco y aún pendiente, o fin_.
    int siguiente(const Palabra* fila, const Palabra* pendientes, int desde) const {
        int i = std::max(desde / kBitsPalabra, bajo_);
        if (i >= alto_) return fin_;
        Palabra x = fila[i] & pendientes[i];
        if (i == desde / kBitsPalabra) x &= ~Palabra{0} << (desde % kBitsPalabra);
        while (x == 0) {
            if (++i >= alto_) return fin_;
            x = fila[i] & pendientes[i];
        }
        return i * kBitsPalabra + std::countr_zero(x);
    }

    const Palabra* filas_;
    int ancho_;
    int fin_;
    std::vector<Palabra> pendientes_;
    int bajo_ = 0;
    int alto_ = 0;
    std::vector<Marco> pila_;
};

// Los nodos que están en un ciclo de más de un nodo, con la fila de bits de
// su componente.
struct EnCiclo {
    std::vector<int> componente;  // -1 si el nodo no está en ninguno
    std::vector<std::vector<Palabra>> miembros;

    explicit EnCiclo(const MatrizArcos& g)
        : componente(static_cast<std::size_t>(g.nodos()) + 1, -1) {
        const Componentes c = ComponentesFuertes(g);
        std::vector<int> propia(c.tamano.size(), -1);
        for (int v = 1; v <= g.nodos(); ++v) {
            if (!c.enCiclo(v)) continue;
            int& id = propia[static_cast<std::size_t>(c.de[static_cast<std::size_t>(v)])];
            if (id < 0) {
                id = static_cast<int>(miembros.size());
                miembros.emplace_back(static_cast<std::size_t>(g.palabrasPorFila()), 0);
            }
            componente[static_cast<std::size_t>(v)] = id;
            ponerBit(miembros[static_cast<std::size_t>(id)], v);
        }
    }
};

Rechazo nodosFueraDeRango() {
    return {"El número de nodos debe ser un número entero entre 1 y " +
                std::to_string(kMaxNodosGenerar) + ".",
            Dato::NumNodos};
}

}  // namespace

MatrizArcos SortearArcos(Generador& generador, int nodos) {
    MatrizArcos g(nodos);
    for (int a = 1; a <= nodos; ++a)
        for (int b = 1; b <= nodos; ++b)
            if (a != b && !g.arco(b, a)) g.fijar(a, b, generador.siguiente() >= 0.5f);
    return g;
}

void QuitarCiclos(MatrizArcos& grafo) {
    const int n = grafo.nodos();
    BusquedaPadre busqueda(grafo);
    MatrizArcos traspuesta = Traspuesta(grafo);
    EnCiclo ciclos(grafo);
    for (;;) {
        bool quitado = false;
        bool fallida = false;
        for (int k = 1; k <= n; ++k) {
            const int id = ciclos.componente[static_cast<std::size_t>(k)];
            if (id < 0) continue;
            const int padre = busqueda.padre(k, ciclos.miembros[static_cast<std::size_t>(id)],
                                             traspuesta.fila(k));
            if (padre != k) {
                grafo.fijar(padre, k, false);
                traspuesta.fijar(k, padre, false);
                quitado = true;
            } else {
                fallida = true;
            }
        }
        // Una pasada que no quita nada es la última, como en el procedimiento.
        if (!quitado) return;
        // Las componentes de antes contienen a las de ahora, así que siguen
        // sirviendo de alcance; se rehacen cuando una búsqueda en vano dice
        // que ya se han partido.
        if (fallida) ciclos = EnCiclo(grafo);
    }
}

Resultado<> GenerarGrafo(Problema& p, int nodos) {
    if (nodos < 1 || nodos > kMaxNodosGenerar) return nodosFueraDeRango();
    Generador generador = p.generador;
    MatrizArcos grafo = SortearArcos(generador, nodos);
    QuitarCiclos(grafo);
    CargarGrafo(p, std::move(grafo));
    p.generador = generador;
    return {};
}

Resultado<int> LeerNumNodos(std::string_view texto, char separadorDecimal) {
    if (texto.empty()) return Rechazo{"Introduzca un número de nodos", Dato::NumNodos};
    const auto nodos = leerEntero(texto, separadorDecimal);
    if (!nodos || *nodos < 1 || *nodos > kMaxNodosGenerar) return nodosFueraDeRango();
    return *nodos;
}

}  // namespace cronavel
