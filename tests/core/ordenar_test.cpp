/*
 * Tests sorting a job table by finish time or by deadline, and Restablecer, which puts the jobs
 * back in number order with their start and finish cleared. A helper builds a Problema from
 * (finish, deadline) pairs, numbering the rows by position. The tests check that sorting is
 * stable, that only rows up to NumTrabajos are touched, and that a table shorter than the problem
 * throws std::out_of_range.
 */
#include "core/ordenar.h"

#include <gtest/gtest.h>

#include "core/fichero_datos.h"
#include "impresion.h"

namespace cronavel {
namespace {

// Tabla A con los trabajos dados como (fin, límite); el número es la fila.
Problema conFines(std::vector<std::pair<int, int>> filas) {
    Problema p;
    p.Trabajos.recrear(static_cast<int>(filas.size()));
    for (int i = 1; i <= p.NumTrabajos(); ++i) {
        p.Trabajos[i].numero = static_cast<Entero>(i);
        p.Trabajos[i].fin = static_cast<Entero>(filas[i - 1].first);
        p.Trabajos[i].limite = static_cast<Entero>(filas[i - 1].second);
        // A start of 1 on every row lets the Restablecer tests see it cleared to 0.
        p.Trabajos[i].inicio = 1;
    }
    return p;
}

std::vector<int> numeros(const Problema& p) {
    std::vector<int> v;
    for (int i = 1; i <= p.NumTrabajos(); ++i) v.push_back(p.Trabajos[i].numero);
    return v;
}

TEST(OrdenarTest, PorFinEsEstable) {
    // Finishes 9,4,7,-1,4,7 sort to job 4 first; the equal 4s keep jobs 2 then 5, and the 7s keep
    // jobs 3 then 6.
    Problema p = conFines({{9, 0}, {4, 0}, {7, 0}, {-1, 0}, {4, 0}, {7, 0}});
    OrdenarPorFin(p, p.Trabajos);
    EXPECT_EQ(numeros(p), (std::vector<int>{4, 2, 5, 3, 6, 1}));
}

TEST(OrdenarTest, PorLimiteOrdenaLaTablaA) {
    // Deadlines 5,-2,5,1 give 2,4,1,3, with the tied 5s in their original order.
    Problema p = conFines({{0, 5}, {0, -2}, {0, 5}, {0, 1}});
    OrdenarPorLimite(p);
    EXPECT_EQ(numeros(p), (std::vector<int>{2, 4, 1, 3}));
}

TEST(OrdenarTest, SoloLasFilasDelProblema) {
    // La tabla B, de otro problema anterior, tiene más filas que trabajos el
    // cargado: las sobrantes no se tocan.
    Problema p = conFines({{5, 0}, {3, 0}});
    // The three-row table of a second problem stands for a table left over from a larger earlier
    // problem.
    p.Trabajos2 = conFines({{5, 0}, {3, 0}, {1, 0}}).Trabajos;
    OrdenarPorFin(p, p.Trabajos2);
    EXPECT_EQ(p.Trabajos2[1].numero, 2);
    EXPECT_EQ(p.Trabajos2[2].numero, 1);
    EXPECT_EQ(p.Trabajos2[3].numero, 3);
}

TEST(OrdenarTest, NuncaLeeFilasQueNoExisten) {
    Problema p = conFines({{5, 0}, {3, 0}, {1, 0}});
    p.Trabajos2 = conFines({{5, 0}, {3, 0}}).Trabajos;
    EXPECT_THROW(OrdenarPorFin(p, p.Trabajos2), std::out_of_range);
    EXPECT_THROW(Restablecer(p, p.Trabajos2), std::out_of_range);
}

TEST(RestablecerTest, BorraTiemposYVuelveAlOrdenDeNumero) {
    Problema p = conFines({{5, 0}, {3, 0}, {1, 0}});
    OrdenarPorFin(p, p.Trabajos);
    Restablecer(p, p.Trabajos);
    EXPECT_EQ(numeros(p), (std::vector<int>{1, 2, 3}));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(p.Trabajos[i].inicio, 0);
        EXPECT_EQ(p.Trabajos[i].fin, 0);
    }
}

TEST(RestablecerTest, UnTrabajo) {
    Problema p = conFines({{5, 2}});
    Restablecer(p, p.Trabajos);
    // Number 1 and deadline 2 survive; finish and start go back to zero.
    EXPECT_EQ(p.Trabajos[1], (Trabajo{1, 0, 2, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace cronavel
