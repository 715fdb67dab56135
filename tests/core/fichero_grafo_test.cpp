/*
 * Tests LeerGrafo, which reads a node count followed by origin–destination pairs into a
 * MatrizArcos. Each case is fed whole and in 1- and 2-byte pieces, as in the other readers.
 * TextoGrafo is checked by its exact bytes and by reading its output back, including for graphs
 * with no arcs and graphs larger than 64 nodes.
 */
#include "core/fichero_grafo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fuentes_prueba.h"

namespace cronavel {
namespace {

using Arcos = std::vector<std::pair<int, int>>;

// Matrix with n nodes and each listed arc set.
MatrizArcos conArcos(int n, const Arcos& arcos) {
    MatrizArcos g(n);
    for (const auto& [a, b] : arcos) g.fijar(a, b, true);
    return g;
}

struct CasoGrafo {
    const char* nombre;
    std::string texto;
    int nodos;          // 0 si la lectura falla
    Arcos arcos;        // en orden de origen y destino
    const char* error;  // fragmento de la descripción
};

class LeerGrafoTest : public ::testing::TestWithParam<CasoGrafo> {};

TEST_P(LeerGrafoTest, LeeOExplicaElFallo) {
    const CasoGrafo& c = GetParam();
    // Entero, y a trozos de 1 y 2 bytes que parten las fichas y la marca.
    for (const std::size_t tamano : {c.texto.size(), std::size_t{1}, std::size_t{2}}) {
        SCOPED_TRACE("trozos de " + std::to_string(tamano));
        FuenteATrozos fuente(c.texto, tamano);
        const auto r = LeerGrafo(fuente);
        if (c.error) {
            ASSERT_FALSE(r);
            EXPECT_NE(r.rechazo().motivo.find(c.error), std::string::npos) << r.rechazo().motivo;
            continue;
        }
        ASSERT_TRUE(r) << r.rechazo().motivo;
        // The whole matrix is compared, so a missing or an extra arc both fail.
        EXPECT_EQ(*r, conArcos(c.nodos, c.arcos));
    }
}

const std::string kMarca = "\xEF\xBB\xBF";

// Unlike the jobs reader, every token up to the end must belong to a valid pair, so trailing text
// is rejected. At least one pair is required, every node must lie in 1..n, and the count must be
// at least 1. A repeated arc is stored once, and a node may have an arc to itself.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerGrafoTest,
    ::testing::Values(
        CasoGrafo{"UnParPorLinea", "3\r\n1 2\r\n2 3\r\n", 3, {{1, 2}, {2, 3}}, nullptr},
        CasoGrafo{"FormatoPropio", " 3 \r\n 1  2 \r\n 2  3 \r\n", 3, {{1, 2}, {2, 3}}, nullptr},
        CasoGrafo{
            "ComasYTabuladores", "4,\t3 1,4\n\n2\t2 1  ", 4, {{2, 1}, {3, 1}, {4, 2}}, nullptr},
        CasoGrafo{"ArcoRepetidoEsUno", "2 1 2 1 2", 2, {{1, 2}}, nullptr},
        CasoGrafo{"ArcoDeUnNodoASiMismo", "2 2 2", 2, {{2, 2}}, nullptr},
        CasoGrafo{"MarcaAlPrincipio", kMarca + "3\r\n1 2\r\n2 3\r\n", 3, {{1, 2}, {2, 3}}, nullptr},
        CasoGrafo{"MarcaEnMedio",
                  "3\r\n1 2\r\n" + kMarca + "2 3\r\n",
                  0,
                  {},
                  "\"\\xEF\\xBB\\xBF2\" no es un número entero (el nodo de origen del par 2)"},
        CasoGrafo{"LetrasTrasElUltimoPar", "3 1 2 2 3 fin", 0, {}, "\"fin\" no es un número"},
        CasoGrafo{"Vacio", "", 0, {}, "falta el número de nodos"},
        CasoGrafo{"SoloElNumeroDeNodos", "3\r\n", 0, {}, "falta el nodo de origen del par 1"},
        CasoGrafo{"ParIncompleto", "3 1 2 2", 0, {}, "falta el nodo de destino del par 2"},
        CasoGrafo{"NodoCero",
                  "3 1 2 0 1",
                  0,
                  {},
                  "El nodo 0 del par 2 está fuera del intervalo de 1 a 3"},
        CasoGrafo{"NodoMayorQueN", "3 1 4", 0, {}, "El nodo 4 del par 1 está fuera"},
        CasoGrafo{"NodoNegativo", "3 -1 2", 0, {}, "El nodo -1 del par 1"},
        CasoGrafo{"NCero", "0 1 1", 0, {}, "al menos 1 y el fichero indica 0"},
        CasoGrafo{"NNegativo", "-5", 0, {}, "al menos 1 y el fichero indica -5"},
        CasoGrafo{"Letras",
                  "3 1 x",
                  0,
                  {},
                  "\"x\" no es un número entero (el nodo de destino del par 1)"},
        CasoGrafo{"FueraDeRango",
                  "3 1 70000",
                  0,
                  {},
                  "70000 (el nodo de destino del par 1) está fuera del rango"},
        CasoGrafo{"NFueraDeRango", "32768 1 1", 0, {}, "fuera del rango de -32768 a 32767"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(TextoGrafoTest, BytesExactosYVueltaCompleta) {
    const MatrizArcos g = conArcos(3, {{2, 1}, {1, 3}, {1, 2}});
    const std::string texto = TextoGrafo(g);
    // Arcs come out sorted by origin and then destination whatever the insertion order: (2,1),
    // (1,3), (1,2) are written as 1 2, 1 3, 2 1.
    EXPECT_EQ(texto, " 3 \r\n 1  2 \r\n 1  3 \r\n 2  1 \r\n");
    const auto leido = LeerGrafo(texto);
    ASSERT_TRUE(leido);
    EXPECT_EQ(*leido, g);
}

TEST(TextoGrafoTest, SinArcosSoloQuedaNYNoSePuedeReleer) {
    // An arcless graph writes only its count, and the reader demands a first pair, so that text is
    // rejected.
    const std::string texto = TextoGrafo(MatrizArcos(1));
    EXPECT_EQ(texto, " 1 \r\n");
    EXPECT_FALSE(LeerGrafo(texto));
}

TEST(TextoGrafoTest, NodosMasAllaDeUnaPalabraDeBits) {
    // The arcs cross node 64 and node 128, and the reread graph must hold exactly these 5 arcs.
    const MatrizArcos g = conArcos(130, {{64, 65}, {130, 1}, {1, 130}, {63, 64}, {128, 129}});
    const auto leido = LeerGrafo(TextoGrafo(g));
    ASSERT_TRUE(leido);
    EXPECT_EQ(*leido, g);
    EXPECT_EQ(leido->numArcos(), 5);
}

}  // namespace
}  // namespace cronavel
