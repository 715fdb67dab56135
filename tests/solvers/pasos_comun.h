#pragma once
// Comprobaciones comunes del paso a paso: lo que el diagrama muestra paso a
// paso solo crece con las barras destacadas, y el último paso es el
// programa resuelto.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "solvers/pasos.h"
#include "solvers/pasos_dos_extremos.h"
#include "solvers/taller.h"

namespace cronavel {

inline void PrintTo(const BarraPaso& b, std::ostream* os) {
    *os << "{trabajo " << b.trabajo << ", " << b.inicio << "-" << b.fin
        << (b.destacada ? ", destacada}" : "}");
}

inline void PrintTo(const PasoJohnson& p, std::ostream* os) {
    *os << "{primero " << p.menorPrimero << " (" << p.conMenorPrimero << "), segundo "
        << p.menorSegundo << " (" << p.conMenorSegundo << "), "
        << (p.delante ? "delante" : "detrás") << ", " << p.colocado << " al puesto " << p.puesto
        << "}";
}

// Las barras de un programa, una por trabajo y máquina salvo las que
// `omitir(m, k)` descarta (máquina m y posición k desde 0), en el orden del
// diagrama y sin destacar.
template <typename Omitir>
std::vector<std::vector<BarraPaso>> barrasDe(const std::vector<std::vector<Tramo>>& maquinas,
                                             Omitir omitir) {
    std::vector<std::vector<BarraPaso>> barras(maquinas.size());
    for (std::size_t m = 0; m < maquinas.size(); ++m) {
        for (std::size_t k = 0; k < maquinas[m].size(); ++k)
            if (!omitir(m, k))
                barras[m].push_back(
                    {static_cast<int>(k) + 1, maquinas[m][k].inicio, maquinas[m][k].fin, false});
        std::stable_sort(barras[m].begin(), barras[m].end(),
                         [](const BarraPaso& a, const BarraPaso& b) { return a.fin < b.fin; });
    }
    return barras;
}

inline std::vector<std::vector<BarraPaso>> barrasDe(
    const std::vector<std::vector<Tramo>>& maquinas) {
    return barrasDe(maquinas, [](std::size_t, std::size_t) { return false; });
}

inline std::vector<std::vector<BarraPaso>> sinDestacar(std::vector<std::vector<BarraPaso>> v) {
    for (auto& maquina : v)
        for (BarraPaso& b : maquina) b.destacada = false;
    return v;
}

// Cada paso muestra lo del anterior más sus barras destacadas, con el mismo
// horizonte, y el último muestra `final`.
inline void comprobarVistas(const Pasos& pasos, const std::vector<std::vector<BarraPaso>>& final,
                            long long horizonte) {
    ASSERT_GT(pasos.cuantos(), 0u);
    std::vector<std::vector<BarraPaso>> antes(final.size());
    for (std::size_t k = 0; k < pasos.cuantos(); ++k) {
        SCOPED_TRACE(::testing::Message() << "paso " << k);
        const VistaPaso v = pasos.vista(k);
        EXPECT_EQ(v.horizonte, horizonte);
        ASSERT_EQ(v.maquinas.size(), final.size());
        for (std::size_t m = 0; m < final.size(); ++m) {
            std::vector<BarraPaso> viejas;
            for (const BarraPaso& b : v.maquinas[m])
                if (!b.destacada) viejas.push_back(b);
            std::sort(viejas.begin(), viejas.end(),
                      [](const BarraPaso& a, const BarraPaso& b) { return a.trabajo < b.trabajo; });
            std::vector<BarraPaso> esperadas = antes[m];
            std::sort(esperadas.begin(), esperadas.end(),
                      [](const BarraPaso& a, const BarraPaso& b) { return a.trabajo < b.trabajo; });
            EXPECT_EQ(viejas, esperadas) << "máquina " << m + 1;
        }
        antes = sinDestacar(v.maquinas);
    }
    EXPECT_EQ(antes, final);
}

}  // namespace cronavel
