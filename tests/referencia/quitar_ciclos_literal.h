#pragma once
// Transcripción literal de la eliminación de ciclos del grafo generado, tal
// como la describe el procedimiento original: pasadas de una búsqueda en
// profundidad recursiva desde cada nodo sobre una matriz de indicadores,
// hasta que una pasada no quita nada. Es lenta a propósito (unas n^4,5
// operaciones): es la referencia con la que se compara QuitarCiclos, arco
// por arco, en las pruebas y en las medidas.

#include <vector>

#include "core/matriz_arcos.h"

namespace cronavel::referencia {

class QuitarCiclosLiteral {
public:
    explicit QuitarCiclosLiteral(const MatrizArcos& g)
        : n_(g.nodos()),
          grafo_(static_cast<std::size_t>(n_ + 1),
                 std::vector<bool>(static_cast<std::size_t>(n_ + 1))),
          visitado_(static_cast<std::size_t>(n_ + 1)),
          padre_(static_cast<std::size_t>(n_ + 1)) {
        for (int a = 1; a <= n_; ++a)
            for (int b = 1; b <= n_; ++b) grafo_[ua(a)][ua(b)] = g.arco(a, b);
    }

    // Ejecuta las pasadas y devuelve cuántas hubo (la última no quita nada).
    int ejecutar() {
        int pasadas = 0;
        bool quitado = true;
        while (quitado) {
            quitado = false;
            ++pasadas;
            for (int k = 1; k <= n_; ++k) {
                for (int j = 1; j <= n_; ++j) {
                    visitado_[ua(j)] = false;
                    padre_[ua(j)] = j;
                }
                Visitar(k);
                if (padre_[ua(k)] != k) {
                    grafo_[ua(padre_[ua(k)])][ua(k)] = false;
                    ++quitados_;
                    quitado = true;
                }
            }
        }
        return pasadas;
    }

    int quitados() const { return quitados_; }

    MatrizArcos resultado() const {
        MatrizArcos g(n_);
        for (int a = 1; a <= n_; ++a)
            for (int b = 1; b <= n_; ++b) g.fijar(a, b, grafo_[ua(a)][ua(b)]);
        return g;
    }

private:
    static std::size_t ua(int i) { return static_cast<std::size_t>(i); }

    void Visitar(int v) {
        visitado_[ua(v)] = true;
        for (int w = 1; w <= n_; ++w) {
            if (!visitado_[ua(w)] && grafo_[ua(v)][ua(w)]) {
                padre_[ua(w)] = v;
                Visitar(w);
            } else if (visitado_[ua(w)] && grafo_[ua(v)][ua(w)]) {
                padre_[ua(w)] = v;
            }
        }
    }

    int n_;
    std::vector<std::vector<bool>> grafo_;
    std::vector<bool> visitado_;
    std::vector<int> padre_;
    int quitados_ = 0;
};

}  // namespace cronavel::referencia
