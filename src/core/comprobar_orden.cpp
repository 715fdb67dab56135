/*
 * Checks a sequence that has already been read against two further rules: the graph's precedences
 * (problem 1) and whole, unbroken chains (problem 2). Each function walks `orden` once and stops
 * at the first violation, returning the box's rejection with the job numbers involved.
 */
#include "core/comprobar_orden.h"

#include <string>

namespace cronavel {

Resultado<> ComprobarPrecedencias(const std::vector<int>& orden, const MatrizArcos& grafo,
                                  const Caja& caja) {
    const int n = grafo.nodos();
    // Self-arcs are rejected up front because the walk below would never see them: job a is only
    // marked as placed after its own check.
    for (int j = 1; j <= n; ++j)
        if (grafo.arco(j, j))
            return caja.rechazo("El grafo tiene un arco del trabajo " + std::to_string(j) +
                                " a sí mismo: ninguna secuencia lo cumple.");
    // Bit set of the jobs seen so far, indexed by job number.
    std::vector<Palabra> colocados(static_cast<std::size_t>(palabrasPara(n)), 0);
    for (const int a : orden) {
        // b is the lowest-numbered successor of a that has already been placed. A value above n
        // means none has been placed, so a is not out of order.
        const int b = siguienteComun(grafo.fila(a), colocados, 1, n + 1);
        if (b <= n)
            return caja.rechazo(
                EnLaCaja(caja) + " no se cumple una precedencia del grafo: el trabajo " +
                std::to_string(a) + " debe ir antes que el " + std::to_string(b) + ".");
        ponerBit(colocados, a);
    }
    return {};
}

Resultado<> ComprobarCadenasEnteras(const std::vector<int>& orden, const CadenasEscritas& cadenas,
                                    const Caja& caja) {
    // Cadena (desde 1) y posición en ella (desde 0) de cada trabajo.
    std::vector<int> cadenaDe(orden.size() + 1, 0);
    // Both tables are indexed by job number 1..N, and `.at` throws if a chain names a job outside
    // that range.
    std::vector<std::size_t> posicionDe(orden.size() + 1, 0);
    for (std::size_t j = 0; j < cadenas.size(); ++j)
        for (std::size_t q = 0; q < cadenas[j].size(); ++q) {
            const auto k = static_cast<std::size_t>(cadenas[j][q]);
            cadenaDe.at(k) = static_cast<int>(j) + 1;
            posicionDe.at(k) = q;
        }
    const auto rechazo = [&](int c, const std::string& que) {
        return caja.rechazo(EnLaCaja(caja) + ", la cadena " + std::to_string(c) + " " + que + ".");
    };
    const auto detras = [](int k, int anterior) {
        return "no sigue su orden: el trabajo " + std::to_string(k) +
               " debe ir justo después del " + std::to_string(anterior);
    };
    // Moves forward one chain at a time. For example, with chains {3,1},{2} and order 3 1 2, it
    // checks 3 and 1 at i=0, then jumps to i=2 and checks 2.
    for (std::size_t i = 0; i < orden.size();) {
        const auto primero = static_cast<std::size_t>(orden[i]);
        const int c = cadenaDe.at(primero);
        const std::vector<int>& cadena = cadenas[static_cast<std::size_t>(c - 1)];
        // Al empezar una cadena solo puede ir su primer trabajo: el que va
        // aquí no ha llegado todavía a su turno.
        if (const std::size_t q = posicionDe[primero]; q != 0)
            return rechazo(c, detras(orden[i], cadena[q - 1]));
        for (std::size_t q = 1; q < cadena.size(); ++q) {
            const int esperado = cadena[q];
            // Job numbers start at 1, so 0 marks the end of the sequence.
            const int va = i + q < orden.size() ? orden[i + q] : 0;
            if (va == esperado) continue;
            // If the sequence ends or holds a job of the same chain, the chain is out of order; if
            // it holds a job of another chain, the chain is split. For example, chains {1,2},{3}
            // with order 1 3 2 report chain 1 as split by job 3.
            if (va == 0 || cadenaDe.at(static_cast<std::size_t>(va)) == c)
                return rechazo(c, detras(esperado, cadena[q - 1]));
            return rechazo(c, "está partida: entre sus trabajos " + std::to_string(cadena[q - 1]) +
                                  " y " + std::to_string(esperado) + " va el trabajo " +
                                  std::to_string(va));
        }
        i += cadena.size();
    }
    return {};
}

}  // namespace cronavel
