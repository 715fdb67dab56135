/*
 * Shop-scheduling pieces that time every machine in long long before anything is written.
 * SecuenciaJohnson splits the jobs by comparing their two times and sorts each side.
 * TramosSinHuecos times the first machine with no gaps. PasadaAdelante or PasadaEnOrden then times
 * each following machine from the ends of the one before. ComprobarFinales checks the last end
 * against kEnteroMax, and only after that EscribirTramos copies the intervals into a table and
 * sorts it by end.
 */
#include "solvers/taller.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/ordenar.h"
#include "solvers/pasos_dos_extremos.h"

namespace cronavel {

std::vector<std::size_t> SecuenciaJohnson(const std::vector<ParJohnson>& pares,
                                          std::vector<PasoJohnson>* pasos) {
    std::vector<std::size_t> delante;
    std::vector<std::size_t> detras;
    for (std::size_t k = 0; k < pares.size(); ++k)
        (pares[k].primero <= pares[k].segundo ? delante : detras).push_back(k);
    std::stable_sort(delante.begin(), delante.end(), [&](std::size_t a, std::size_t b) {
        return pares[a].primero < pares[b].primero;
    });
    // Detrás se coloca primero el menor `segundo` (y a igualdad, la posición
    // más temprana), que así queda el último de la secuencia.
    std::stable_sort(detras.begin(), detras.end(), [&](std::size_t a, std::size_t b) {
        return pares[a].segundo < pares[b].segundo;
    });
    // The steps are recorded from the two sorted lists before they are joined.
    if (pasos) AnotarPasosJohnson(pares, delante, detras, *pasos);
    // Appending detras reversed puts its smallest segundo last. For example, pairs (3,2) and (4,1)
    // give detras [1, 0] by segundo, which is appended as 0 and then 1.
    delante.insert(delante.end(), detras.rbegin(), detras.rend());
    return delante;
}

std::vector<Tramo> TramosSinHuecos(const std::vector<std::size_t>& secuencia,
                                   const std::vector<int>& duracion) {
    std::vector<Tramo> tramos(duracion.size());
    // long long lets ends beyond the 16-bit range be measured before ComprobarFinales rejects
    // them.
    long long reloj = 0;
    for (const std::size_t k : secuencia) {
        tramos[k].inicio = reloj;
        reloj += duracion[k];
        tramos[k].fin = reloj;
    }
    return tramos;
}

std::vector<std::size_t> OrdenPorFin(const std::vector<Tramo>& tramos) {
    std::vector<std::size_t> orden(tramos.size());
    std::iota(orden.begin(), orden.end(), std::size_t{0});
    // Stable sorting of the positions 0..n-1 keeps equal ends in position order.
    std::stable_sort(orden.begin(), orden.end(),
                     [&](std::size_t a, std::size_t b) { return tramos[a].fin < tramos[b].fin; });
    return orden;
}

std::vector<Tramo> PasadaAdelante(const std::vector<Tramo>& anterior,
                                  const std::vector<int>& duracion) {
    return PasadaEnOrden(OrdenPorFin(anterior), anterior, duracion);
}

std::vector<Tramo> PasadaEnOrden(const std::vector<std::size_t>& orden,
                                 const std::vector<Tramo>& anterior,
                                 const std::vector<int>& duracion) {
    std::vector<Tramo> tramos(duracion.size());
    long long reloj = 0;
    for (const std::size_t k : orden) {
        // A job starts only when the machine is free and the job has left the previous machine.
        // For example, a clock of 5 and a previous end of 8 start it at 8.
        reloj = std::max(reloj, anterior[k].fin);
        tramos[k].inicio = reloj;
        reloj += duracion[k];
        tramos[k].fin = reloj;
    }
    return tramos;
}

Resultado<> ComprobarFinales(const std::vector<Tramo>& tramos, int maquina) {
    long long ultimo = 0;
    // Only the largest end matters, since every other end is at most that.
    for (const Tramo& t : tramos) ultimo = std::max(ultimo, t.fin);
    if (ultimo > kEnteroMax)
        return Rechazo{"La máquina " + std::to_string(maquina) + " terminaría en el instante " +
                       std::to_string(ultimo) + ", que pasa de " + std::to_string(kEnteroMax) +
                       "."};
    return {};
}

void EscribirTramos(const Problema& p, TablaTrabajos& tabla, const std::vector<Tramo>& tramos) {
    // Un programa sin comprobar no llega a escribirse a medias.
    for (const Tramo& t : tramos)
        if (!aEntero(t.inicio) || !aEntero(t.fin))
            throw std::overflow_error("tiempo fuera del rango de 16 bits: " +
                                      std::to_string(t.fin));
    for (std::size_t k = 0; k < tramos.size(); ++k) {
        // Position k goes to row k + 1, which relies on the table being in number order on entry.
        Trabajo& t = tabla[static_cast<int>(k) + 1];
        t.inicio = static_cast<Entero>(tramos[k].inicio);
        t.fin = static_cast<Entero>(tramos[k].fin);
    }
    // Sorting comes after every row is written, so the row-by-number indexing above still holds
    // while writing.
    OrdenarPorFin(p, tabla);
}

std::string TiempoDeTrabajo(std::size_t posicion, int maquina) {
    // posicion counts from 0, while the message numbers jobs from 1.
    return "El tiempo de proceso del trabajo " + std::to_string(posicion + 1) + " en la máquina " +
           std::to_string(maquina);
}

}  // namespace cronavel
