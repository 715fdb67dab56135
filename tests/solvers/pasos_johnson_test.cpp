/*
 * Tests the two-machine Johnson rule's recorded decisions. A literal textbook version of the rule,
 * with ties broken by scanning order, must give exactly the same decision list as
 * SecuenciaJohnson, even with many ties. Replaying ReglaJohnson's decisions by position must
 * rebuild its two-machine schedule. Full-text and tie cases pin what the explanations say,
 * including the times each job ends up with in the final schedule.
 */
#include "solvers/pasos_johnson.h"

#include <gtest/gtest.h>

#include <random>

#include "pasos_comun.h"

namespace cronavel {
namespace {

// La regla tal como se enseña, literal: en cada paso se recorren los
// pendientes buscando los dos menores desde 30000, y solo un tiempo
// estrictamente menor cambia de trabajo.
std::vector<PasoJohnson> reglaEnsenada(const std::vector<ParJohnson>& pares) {
    // Every job starts pending. Each pass removes the one it places, so all n positions fill after
    // n passes.
    std::vector<bool> pendiente(pares.size(), true);
    std::size_t delante = 0;
    // Front placements fill from position 0 upwards and back placements from n-1 downwards, so the
    // two counters meet exactly when all jobs are placed.
    std::size_t detras = pares.size() - 1;
    std::vector<PasoJohnson> pasos;
    for (std::size_t paso = 0; paso < pares.size(); ++paso) {
        // Both minima start at 30000, above any time these tests generate, so the first pending
        // job always sets them.
        PasoJohnson p{30000, 0, 30000, 0};
        for (std::size_t k = 0; k < pares.size(); ++k) {
            if (!pendiente[k]) continue;
            // Strict < while scanning upwards keeps the lowest-indexed job among equal times.
            if (pares[k].primero < p.menorPrimero) {
                p.menorPrimero = pares[k].primero;
                p.conMenorPrimero = k;
            }
            if (pares[k].segundo < p.menorSegundo) {
                p.menorSegundo = pares[k].segundo;
                p.conMenorSegundo = k;
            }
        }
        // With <=, a tie between the two machines sends the job to the front.
        p.delante = p.menorPrimero <= p.menorSegundo;
        p.colocado = p.delante ? p.conMenorPrimero : p.conMenorSegundo;
        p.puesto = p.delante ? delante++ : detras--;
        pendiente[p.colocado] = false;
        pasos.push_back(p);
    }
    return pasos;
}

TEST(PasosDosExtremosTest, LosDeLaReglaEnsenadaConSusEmpates) {
    std::mt19937 azar(23);
    for (int caso = 0; caso < 2000; ++caso) {
        // n cycles through 1..9.
        const int n = 1 + caso % 9;
        // Tiempos de 0 a 3 en la mayoría: muchos empates en los dos lados y entre ellos.
        std::uniform_int_distribution<int> tiempo(0, caso % 4 == 0 ? 50 : 3);
        std::vector<ParJohnson> pares;
        for (int k = 0; k < n; ++k) pares.push_back({tiempo(azar), tiempo(azar)});
        SCOPED_TRACE(::testing::Message() << "caso " << caso);

        std::vector<PasoJohnson> pasos;
        // SecuenciaJohnson returns 0-based indices and fills pasos as a side output.
        const std::vector<std::size_t> secuencia = SecuenciaJohnson(pares, &pasos);
        // Exact equality with the reference requires matching minima, owners, side and position,
        // so tie-breaking must agree step by step.
        ASSERT_EQ(pasos, reglaEnsenada(pares));
        std::vector<int> numeros;
        for (const std::size_t k : secuencia) numeros.push_back(static_cast<int>(k) + 1);
        // Without a list of job numbers, SecuenciaDePasos names jobs as index + 1, hence the
        // conversion above.
        EXPECT_EQ(SecuenciaDePasos(pasos, {}), numeros);
    }
}

TEST(PasosJohnsonTest, RepitiendoLasDecisionesSaleElProgramaResuelto) {
    std::mt19937 azar(6);
    for (int caso = 0; caso < 300; ++caso) {
        const int n = 1 + caso % 8;
        std::uniform_int_distribution<int> tiempo(0, 9);
        std::vector<TiemposF2> t;
        for (int k = 0; k < n; ++k) t.push_back({tiempo(azar), tiempo(azar)});
        SCOPED_TRACE(::testing::Message() << "caso " << caso);

        PasosJohnson pasos;
        const auto programa = ReglaJohnson(t, &pasos);
        ASSERT_TRUE(programa);
        // Two-machine Johnson records exactly one decision per job, with no extra steps.
        ASSERT_EQ(pasos.cuantos(), t.size());
        // Cada decisión pone su trabajo en su puesto; la máquina 1 procesa la
        // secuencia sin huecos y la 2 en el mismo orden, en cuanto puede.
        std::vector<int> secuencia(t.size(), 0);
        for (const PasoJohnson& p : pasos.construccion) {
            ASSERT_EQ(secuencia.at(p.puesto), 0) << "puesto ocupado dos veces";
            secuencia[p.puesto] = static_cast<int>(p.colocado) + 1;
        }
        std::vector<std::vector<Tramo>> esperado(2, std::vector<Tramo>(t.size()));
        long long reloj1 = 0;
        long long reloj2 = 0;
        for (const int j : secuencia) {
            const TiemposF2& x = t[static_cast<std::size_t>(j - 1)];
            esperado[0][static_cast<std::size_t>(j - 1)] = {reloj1, reloj1 + x.maquina1};
            reloj1 += x.maquina1;
            // Machine 2 starts each job when both it is free and the job has ended on machine 1.
            // Example: machine 2 is free at 21 and the job ends on machine 1 at 15, so it starts
            // at 21.
            reloj2 = std::max(reloj2, reloj1);
            esperado[1][static_cast<std::size_t>(j - 1)] = {reloj2, reloj2 + x.maquina2};
            reloj2 += x.maquina2;
        }
        EXPECT_EQ(programa->maquinas, esperado);
        comprobarVistas(pasos, barrasDe(programa->maquinas), programa->cmax);
    }
}

TEST(PasosJohnsonTest, InstanciaClasicaTextoCompleto) {
    PasosJohnson pasos;
    // Sequence 5, 4, 3, 2, 1. Machine 1 runs back to back to 66. Machine 2 idles 38-40 before job
    // 3 and 53-54 before job 2, then ends job 1 at 69.
    const auto programa = ReglaJohnson({{12, 3}, {14, 11}, {25, 13}, {9, 17}, {6, 15}}, &pasos);
    ASSERT_TRUE(programa);
    EXPECT_EQ(programa->cmax, 69);
    EXPECT_EQ(TextoDePasos(pasos, ','),
              "1. Menor en M1: 6 (trabajo 5); menor en M2: 3 (trabajo 1). 3 < 6: trabajo 1 al "
              "puesto 5, por detrás.\n"
              "2. Menor en M1: 6 (trabajo 5); menor en M2: 11 (trabajo 2). 6 ≤ 11: trabajo 5 al "
              "puesto 1, por delante.\n"
              "3. Menor en M1: 9 (trabajo 4); menor en M2: 11 (trabajo 2). 9 ≤ 11: trabajo 4 al "
              "puesto 2, por delante.\n"
              "4. Menor en M1: 14 (trabajo 2); menor en M2: 11 (trabajo 2). 11 < 14: trabajo 2 al "
              "puesto 4, por detrás.\n"
              "5. Menor en M1: 25 (trabajo 3); menor en M2: 13 (trabajo 3). 13 < 25: trabajo 3 al "
              "puesto 3, por detrás.\n");
    // Each step's explanation gives the job's times in the final schedule. So step 1 already puts
    // job 1 at 54-66 and 66-69, though it is placed first.
    const std::vector<std::string> explicaciones = {
        "Quedan por colocar los trabajos 1, 2, 3, 4 y 5. El menor tiempo en la máquina 1 es 6, "
        "del trabajo 5, y el menor tiempo en la máquina 2 es 3, del trabajo 1. Como 3 es menor "
        "que 6, el menor está en la máquina 2: el trabajo 1 va al último puesto libre desde el "
        "final, el 5. Ocupa la máquina 1 de 54 a 66 y la máquina 2 de 66 a 69.",
        "Quedan por colocar los trabajos 2, 3, 4 y 5. El menor tiempo en la máquina 1 es 6, del "
        "trabajo 5, y el menor tiempo en la máquina 2 es 11, del trabajo 2. Como 6 no pasa de "
        "11, el menor está en la máquina 1: el trabajo 5 va al primer puesto libre desde el "
        "principio, el 1. Ocupa la máquina 1 de 0 a 6 y la máquina 2 de 6 a 21.",
        "Quedan por colocar los trabajos 2, 3 y 4. El menor tiempo en la máquina 1 es 9, del "
        "trabajo 4, y el menor tiempo en la máquina 2 es 11, del trabajo 2. Como 9 no pasa de "
        "11, el menor está en la máquina 1: el trabajo 4 va al primer puesto libre desde el "
        "principio, el 2. Ocupa la máquina 1 de 6 a 15 y la máquina 2 de 21 a 38.",
        "Quedan por colocar los trabajos 2 y 3. El menor tiempo en la máquina 1 es 14, del "
        "trabajo 2, y el menor tiempo en la máquina 2 es 11, del trabajo 2. Como 11 es menor "
        "que 14, el menor está en la máquina 2: el trabajo 2 va al último puesto libre desde el "
        "final, el 4. Ocupa la máquina 1 de 40 a 54 y la máquina 2 de 54 a 65.",
        "Queda por colocar el trabajo 3. El menor tiempo en la máquina 1 es 25, del trabajo 3, "
        "y el menor tiempo en la máquina 2 es 13, del trabajo 3. Como 13 es menor que 25, el "
        "menor está en la máquina 2: el trabajo 3 va al último puesto libre desde el final, el "
        "3. Ocupa la máquina 1 de 15 a 40 y la máquina 2 de 40 a 53. La secuencia queda "
        "completa: 5, 4, 3, 2 y 1. La máquina 2 termina en 69: Cmax = 69."};
    // The count is checked before the loop so the indices below stay in range.
    ASSERT_EQ(pasos.cuantos(), explicaciones.size());
    for (std::size_t k = 0; k < explicaciones.size(); ++k)
        EXPECT_EQ(pasos.explicacion(k, ','), explicaciones[k]) << "paso " << k + 1;
    // El segundo paso muestra los trabajos 1 y 5 en sus sitios, el 5 destacado.
    EXPECT_EQ(pasos.vista(1).maquinas,
              (std::vector<std::vector<BarraPaso>>{{{5, 0, 6, true}, {1, 54, 66, false}},
                                                   {{5, 6, 21, true}, {1, 66, 69, false}}}));
}

// One tie example: nombre names the test and explicacion must appear in the first step's
// explanation.
struct CasoEmpate {
    const char* nombre;
    std::vector<TiemposF2> tiempos;
    const char* explicacion;  // fragmento de la explicación del primer paso
};

class EmpateJohnsonTest : public ::testing::TestWithParam<CasoEmpate> {};

TEST_P(EmpateJohnsonTest, LaExplicacionDiceComoSeDeshace) {
    PasosJohnson pasos;
    ASSERT_TRUE(ReglaJohnson(GetParam().tiempos, &pasos));
    const std::string texto = pasos.explicacion(0, ',');
    EXPECT_NE(texto.find(GetParam().explicacion), std::string::npos) << texto;
}

// EnMaquina1 ties two jobs on machine 1 and EnMaquina2 ties three on machine 2; the lowest number
// wins both. EntreMaquinas has equal minima of 1 on both sides, so job 2, owner of the machine 1
// minimum, goes to the front.
INSTANTIATE_TEST_SUITE_P(
    Casos, EmpateJohnsonTest,
    ::testing::Values(
        CasoEmpate{"EnMaquina1",
                   {{2, 5}, {2, 5}},
                   "es 2, del trabajo 1 (también lo tiene el trabajo 2; entre iguales la regla "
                   "toma el de número más bajo), y el menor tiempo en la máquina 2 es 5, del "
                   "trabajo 1. Como 2 no pasa de 5, el menor está en la máquina 1: el trabajo 1 "
                   "va al primer puesto libre desde el principio, el 1."},
        CasoEmpate{"EnMaquina2",
                   {{5, 1}, {7, 1}, {6, 1}},
                   "es 1, del trabajo 1 (también lo tienen los trabajos 2 y 3; entre iguales la "
                   "regla toma el de número más bajo). Como 1 es menor que 5, el menor está en "
                   "la máquina 2: el trabajo 1 va al último puesto libre desde el final, el 3."},
        CasoEmpate{"EntreMaquinas",
                   {{4, 1}, {1, 1}},
                   "Los dos son iguales, y a igualdad la regla coloca delante: el trabajo 2 va "
                   "al primer puesto libre desde el principio, el 1."}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
