/*
 * Tests LeerTresColumnas, which reads a job count followed by three times per job, one for each
 * machine, into TiemposTres. Each case is fed whole and in 1- and 2-byte pieces. Errors name the
 * job and the machine, from 1 to 3, whose value was missing or bad. ProblemaDeTresColumnas is
 * checked for spreading those times over the problem's three tables.
 */
#include "core/fichero_tres.h"

#include <gtest/gtest.h>

#include <string>

#include "fuentes_prueba.h"

namespace cronavel {
namespace {

struct CasoTres {
    const char* nombre;
    std::string texto;
    std::vector<TiemposTres> tiempos;  // vacío si la lectura falla
    const char* error;                 // fragmento de la descripción
};

class LeerTresColumnasTest : public ::testing::TestWithParam<CasoTres> {};

TEST_P(LeerTresColumnasTest, LeeOExplicaElFallo) {
    const CasoTres& c = GetParam();
    // Entero, y a trozos de 1 y 2 bytes que parten las fichas y la marca.
    for (const std::size_t tamano : {c.texto.size(), std::size_t{1}, std::size_t{2}}) {
        SCOPED_TRACE("trozos de " + std::to_string(tamano));
        FuenteATrozos fuente(c.texto, tamano);
        const auto r = LeerTresColumnas(fuente);
        if (c.error) {
            ASSERT_FALSE(r);
            EXPECT_NE(r.rechazo().motivo.find(c.error), std::string::npos) << r.rechazo().motivo;
            continue;
        }
        ASSERT_TRUE(r) << r.rechazo().motivo;
        // The whole list is compared, so extra or missing jobs fail.
        EXPECT_EQ(*r, c.tiempos);
    }
}

// Job 1 takes 4, 1 and 3 on machines 1, 2 and 3; job 2 takes 2, 2 and 5.
const std::vector<TiemposTres> kDos{{4, 1, 3}, {2, 2, 5}};
const std::string kMarca = "\xEF\xBB\xBF";

// Values are read job by job, with each job's three machines in turn, so the error position
// follows from how many numbers came before. Trailing tokens are ignored, and the range and
// byte-order-mark rules match the jobs reader.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerTresColumnasTest,
    ::testing::Values(
        CasoTres{"UnTrabajoPorLinea", "2\r\n4 1 3\r\n2 2 5\r\n", kDos, nullptr},
        CasoTres{"TodoEnUnaLineaConComas", "2,4,1,3,2,2,5", kDos, nullptr},
        CasoTres{"TabuladoresYLineasVacias", "\t2\n\n 4\t1 3,\n2 2\n5\n", kDos, nullptr},
        CasoTres{"SobraTexto", "2 4 1 3 2 2 5 9 notas", kDos, nullptr},
        CasoTres{"ExtremosDelRango", "1 -32768 +0 32767", {{-32768, 0, 32767}}, nullptr},
        CasoTres{"MarcaAlPrincipio", kMarca + "2\r\n4 1 3\r\n2 2 5\r\n", kDos, nullptr},
        CasoTres{"MarcaEnMedio",
                 "2\r\n4 1 3\r\n" + kMarca + "2 2 5\r\n",
                 {},
                 "\"\\xEF\\xBB\\xBF2\" no es un número entero (el tiempo del trabajo 2 en la "
                 "máquina 1)"},
        CasoTres{"Vacio", "", {}, "falta el número de trabajos"},
        CasoTres{"NCero", "0 1 2 3", {}, "al menos 1 y el fichero indica 0"},
        CasoTres{"FaltaUnGrupo",
                 "3\r\n4 1 3\r\n2 2 5\r\n",
                 {},
                 "falta el tiempo del trabajo 3 en la máquina 1"},
        // Un fichero de dos columnas: el tercer número es del trabajo 2.
        CasoTres{"DosColumnas",
                 "2\r\n4 1\r\n2 2\r\n",
                 {},
                 "falta el tiempo del trabajo 2 en la máquina 2"},
        CasoTres{"Letras",
                 "2 4 1 3 2 x 5",
                 {},
                 "\"x\" no es un número entero (el tiempo del trabajo 2 en la máquina 2)"},
        CasoTres{"Fraccion", "1 4 1.5 3", {}, "\"1.5\" no es un número entero"},
        CasoTres{"FueraDeRango",
                 "1 4 1 32768",
                 {},
                 "32768 (el tiempo del trabajo 1 en la máquina 3) está fuera"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The time of job i on machine k goes into row i of the k-th table as its processing time,
// numbered i, with every other field zero.
TEST(ProblemaDeTresColumnasTest, UnaTablaPorMaquinaConElTrabajoIEnLaFilaI) {
    Problema p;
    // Restos de un problema anterior, más largo y resuelto.
    for (TablaTrabajos* t : {&p.Trabajos, &p.Trabajos2, &p.Trabajos3}) {
        // The earlier tables are longer and have filled fields, so the test shows they shrink to 2
        // rows and are cleared.
        t->recrear(3);
        (*t)[1] = {3, 9, 9, 1, 2, 4, 5};
    }
    p.HayDatos = true;
    p.NombreFichero = "previo.in";
    CargarProblema(p, ProblemaDeTresColumnas(kDos));
    EXPECT_EQ(p.NumTrabajos(), 2);
    EXPECT_EQ(p.Trabajos.filas(), 2);
    // Trabajos receives the machine-1 times, Trabajos2 the machine-2 times and Trabajos3 the
    // machine-3 times.
    EXPECT_EQ(p.Trabajos[1], (Trabajo{1, 4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.Trabajos2[2], (Trabajo{2, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.Trabajos3[1], (Trabajo{1, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.Trabajos3.filas(), 2);
    EXPECT_TRUE(p.HayDatos);
    EXPECT_EQ(p.NombreFichero, "previo.in");
    // Tampoco lo da por cargado cuando no lo estaba.
    p.HayDatos = false;
    // Unlike ProblemaDeDatos, loading three columns never sets HayDatos; it keeps whatever value
    // it had.
    CargarProblema(p, ProblemaDeTresColumnas(kDos));
    EXPECT_FALSE(p.HayDatos);
}

}  // namespace
}  // namespace cronavel
