/*
 * Covers the single-machine helpers: the maximum lateness when jobs run in deadline order, the
 * validation of a job list, and restoring saved deadlines into the job table.
 */
#include "solvers/una_maquina.h"

#include <gtest/gtest.h>

#include "core/ordenar.h"
#include "fuerza_bruta.h"

namespace cronavel {
namespace {

TEST(TmaxOrdenLimiteTest, AcabarEnLaFechaNoEsRetrasoYAIgualFechaVaElDeMenorNumero) {
    EXPECT_EQ(TmaxOrdenLimite({{3, 3}, {2, 5}}), 0);
    // Deadline order runs job 1 first, ending at 3. Job 2 then ends at 5 against a deadline of 4,
    // so Tmax is 1.
    EXPECT_EQ(TmaxOrdenLimite({{3, 3}, {2, 4}}), 1);
    // Fecha 4 para los dos: primero el 1 (acaba en 1), después el 2 (en 6).
    EXPECT_EQ(TmaxOrdenLimite({{1, 4}, {5, 4}}), 2);
}

TEST(ComprobarTrabajosTest, TiemposCeroValenYLaSumaMaximaTambien) {
    // The times sum to exactly 32767, which is still accepted, and a time of zero is allowed. An
    // empty list is rejected.
    EXPECT_TRUE(ComprobarTrabajos({{0, 0}, {32767, 0}}));
    const auto vacia = ComprobarTrabajos({});
    ASSERT_FALSE(vacia);
    EXPECT_EQ(vacia.rechazo().motivo, "El problema no tiene trabajos.");
}

TEST(DevolverLimitesTest, SoloLasFechasGuardadasYSinFilasAjenas) {
    Problema p = cargar({{3, 6}, {5, 2}, {1, 4}});
    // The deadlines are saved before sequencing and sorting by finish, then all overwritten with
    // 100, so any restored value stands out.
    GuardarLimites(p);
    EscribirSecuencia(p, {2, 0, 1});
    OrdenarPorFin(p, p.Trabajos);
    for (int i = 1; i <= 3; ++i) p.Trabajos[i].limite = 100;

    Problema sinGuardar = p;
    // With false no deadline comes back and all three stay at 100. The rows are expected back in
    // number order, with the start and finish fields at zero.
    DevolverLimites(sinGuardar, false);
    EXPECT_EQ(sinGuardar.Trabajos[1], (Trabajo{1, 3, 100, 0, 0, 0, 0}));
    EXPECT_EQ(sinGuardar.Trabajos[2], (Trabajo{2, 5, 100, 0, 0, 0, 0}));
    EXPECT_EQ(sinGuardar.Trabajos[3], (Trabajo{3, 1, 100, 0, 0, 0, 0}));

    // Una tabla B más corta: la fila que no existe no se lee.
    p.Trabajos2.recrear(2);
    p.Trabajos2[1].limite = 6;
    p.Trabajos2[2].limite = 2;
    // With true, rows 1 and 2 take their deadlines from the second table. Row 3 has no counterpart
    // there and keeps 100.
    DevolverLimites(p, true);
    EXPECT_EQ(p.Trabajos[1], (Trabajo{1, 3, 6, 0, 0, 0, 0}));
    EXPECT_EQ(p.Trabajos[2], (Trabajo{2, 5, 2, 0, 0, 0, 0}));
    EXPECT_EQ(p.Trabajos[3], (Trabajo{3, 1, 100, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace cronavel
