/*
 * Tests the random acyclic graph generator: SortearArcos draws arcs from a seeded Generador,
 * QuitarCiclos deletes arcs that close cycles and must give, arc by arc, the same graph as a
 * literal reference procedure, and GenerarGrafo does both inside a Problema. The tests also count
 * how many values each draw consumes from the generator, so that generator state advances exactly
 * as expected, and check that LeerNumNodos accepts only counts from 1 to the maximum after
 * rounding.
 */
#include "solvers/grafo_azar.h"

#include <gtest/gtest.h>

#include "quitar_ciclos_literal.h"
#include "solvers/visitar.h"

namespace cronavel {
namespace {

// Resetting before seeding makes the same seed give the same value stream in every test.
Generador sembrado(std::int64_t semilla) {
    Generador g;
    g.reiniciar();
    g.sembrar(semilla);
    return g;
}

// Self-loops are checked on their own, then every node is checked against the strong components
// for membership in a cycle.
bool sinCiclos(const MatrizArcos& g) {
    for (int v = 1; v <= g.nodos(); ++v)
        if (g.arco(v, v)) return false;
    const Componentes c = ComponentesFuertes(g);
    for (int v = 1; v <= g.nodos(); ++v)
        if (c.enCiclo(v)) return false;
    return true;
}

// QuitarCiclos frente a la transcripción literal, sobre los mismos arcos sorteados.
void comprobarIgualALiteral(int n, std::int64_t semilla) {
    // The literal procedure is built and run on the drawn arcs before QuitarCiclos changes
    // `rapido` in place, so both start from the same graph.
    Generador generador = sembrado(semilla);
    MatrizArcos rapido = SortearArcos(generador, n);
    referencia::QuitarCiclosLiteral literal(rapido);
    literal.ejecutar();
    QuitarCiclos(rapido);
    ASSERT_EQ(rapido, literal.resultado()) << "n = " << n << ", semilla = " << semilla;
}

// Every size from 1 to 30, each with twelve seeds including negative ones.
TEST(QuitarCiclosTest, MismoGrafoQueElProcedimientoLiteralArcoPorArco) {
    for (int n = 1; n <= 30; ++n)
        for (std::int64_t semilla = -3; semilla <= 8; ++semilla) comprobarIgualALiteral(n, semilla);
}

// Larger sizes, including 64 and 65 on each side of 64.
TEST(QuitarCiclosTest, MismoGrafoQueElLiteralEnGrafosMayores) {
    for (const auto& [n, semilla] : {std::pair{45, 1}, {64, 2}, {65, 3}, {90, 4}})
        comprobarIgualALiteral(n, semilla);
}

TEST(QuitarCiclosTest, ConArcosDeUnNodoASiMismoTambienCoincide) {
    // No salen del sorteo, pero el procedimiento los trata a su manera: el
    // arco k -> k examinado al final deja Padre(k) = k.
    for (std::int64_t semilla = 0; semilla < 20; ++semilla) {
        Generador generador = sembrado(semilla);
        MatrizArcos g = SortearArcos(generador, 12);
        // Adds self-loops on nodes 1, 4, 7 and 10.
        for (int v = 1; v <= 12; v += 3) g.fijar(v, v, true);
        referencia::QuitarCiclosLiteral literal(g);
        literal.ejecutar();
        QuitarCiclos(g);
        ASSERT_EQ(g, literal.resultado()) << "semilla = " << semilla;
    }
}

// Of the cycle 1 -> 2 -> 3 -> 1 only the arc 3 -> 1 is removed.
TEST(QuitarCiclosTest, ElCicloDeTresPierdeElArcoQueLoCierraPorElNodo1) {
    MatrizArcos g(3);
    g.fijar(1, 2, true);
    g.fijar(2, 3, true);
    g.fijar(3, 1, true);
    QuitarCiclos(g);
    MatrizArcos esperado(3);
    esperado.fijar(1, 2, true);
    esperado.fijar(2, 3, true);
    EXPECT_EQ(g, esperado);
}

// Cuántos valores toma el sorteo: uno por par a < b, y otro más si a -> b no salió.
int valoresSorteados(const MatrizArcos& g) {
    int valores = 0;
    for (int a = 1; a <= g.nodos(); ++a)
        for (int b = a + 1; b <= g.nodos(); ++b) valores += g.arco(a, b) ? 1 : 2;
    return valores;
}

// A copy of the generator advanced by the counted number of values must then yield the same next
// value as the generator SortearArcos used, so the draw consumed exactly that many.
TEST(SortearArcosTest, UnValorPorParOrdenadoSinArcoInverso) {
    for (const int n : {1, 2, 3, 7, 70}) {
        for (std::int64_t semilla = 0; semilla < 10; ++semilla) {
            Generador generador = sembrado(semilla);
            Generador copia = generador;
            const MatrizArcos g = SortearArcos(generador, n);
            for (int a = 1; a <= n; ++a) {
                EXPECT_FALSE(g.arco(a, a));
                for (int b = 1; b <= n; ++b) EXPECT_FALSE(g.arco(a, b) && g.arco(b, a));
            }
            const int valores = valoresSorteados(g);
            if (n == 2) {
                EXPECT_TRUE(valores == 1 || valores == 2);
            }
            for (int i = 0; i < valores; ++i) copia.siguiente();
            EXPECT_EQ(copia.siguiente(), generador.siguiente()) << "n = " << n;
        }
    }
}

TEST(SortearArcosTest, ElArcoSaleConElValorDeSuTurno) {
    // Dos nodos: el primer valor decide 1 -> 2; si no salió, el segundo decide 2 -> 1.
    for (std::int64_t semilla = 0; semilla < 30; ++semilla) {
        Generador valores = sembrado(semilla);
        const float u1 = valores.siguiente();
        const float u2 = valores.siguiente();
        Generador generador = sembrado(semilla);
        const MatrizArcos g = SortearArcos(generador, 2);
        // The threshold is 0.5: u1 >= 0.5 gives 1 -> 2; otherwise u2 >= 0.5 gives 2 -> 1, and
        // neither may give no arc.
        EXPECT_EQ(g.arco(1, 2), u1 >= 0.5f);
        EXPECT_EQ(g.arco(2, 1), u1 < 0.5f && u2 >= 0.5f);
    }
}

TEST(GenerarGrafoTest, LaMismaSemillaDaElMismoGrafoSinCiclos) {
    for (std::int64_t semilla = 0; semilla < 10; ++semilla) {
        Problema p;
        p.generador = sembrado(semilla);
        // The copy takes the same generator state, so both generations must match.
        Problema q = p;
        ASSERT_TRUE(GenerarGrafo(p, 30));
        ASSERT_TRUE(GenerarGrafo(q, 30));
        EXPECT_EQ(p.NumNodos(), 30);
        EXPECT_EQ(p.Grafo, q.Grafo);
        EXPECT_TRUE(sinCiclos(p.Grafo));
        EXPECT_GT(p.Grafo.numArcos(), 0);
        // El generador avanza: otra generación seguida da otro grafo.
        ASSERT_TRUE(GenerarGrafo(q, 30));
        EXPECT_NE(p.Grafo, q.Grafo);
    }
}

TEST(GenerarGrafoTest, UnNodoNoTieneArcos) {
    Problema p;
    ASSERT_TRUE(GenerarGrafo(p, 1));
    EXPECT_EQ(p.NumNodos(), 1);
    EXPECT_EQ(p.Grafo.numArcos(), 0);
}

// Each bad count leaves the graph, the node count and the generator state as they were after the
// 4-node graph, checked by drawing one value from both the problem's generator and a saved copy.
TEST(GenerarGrafoTest, FueraDeRangoRechazaSinTocarNada) {
    for (const int n : {0, -4, kMaxNodosGenerar + 1}) {
        Problema p;
        ASSERT_TRUE(GenerarGrafo(p, 4));
        const Problema antes = p;
        const auto r = GenerarGrafo(p, n);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.rechazo().motivo, "El número de nodos debe ser un número entero entre 1 y " +
                                          std::to_string(kMaxNodosGenerar) + ".");
        EXPECT_EQ(r.rechazo().dato, Dato::NumNodos);
        EXPECT_EQ(p.Grafo, antes.Grafo);
        EXPECT_EQ(p.NumNodos(), 4);
        Generador g = antes.generador;
        EXPECT_EQ(p.generador.siguiente(), g.siguiente());
    }
}

struct CasoNodos {
    const char* nombre;
    const char* texto;
    // Zero can mark a rejection because no accepted text gives 0 nodes.
    int nodos;  // si se acepta; 0 si se rechaza
};

class LeerNumNodosTest : public ::testing::TestWithParam<CasoNodos> {};

TEST_P(LeerNumNodosTest, DeUnoAlMaximoUnaVezRedondeado) {
    const CasoNodos& c = GetParam();
    const auto r = LeerNumNodos(c.texto, ',');
    if (c.nodos != 0) {
        ASSERT_TRUE(r) << r.rechazo().motivo;
        EXPECT_EQ(*r, c.nodos);
        return;
    }
    ASSERT_FALSE(r);
    // Only empty text gets the prompt; blanks, letters and out-of-range values get the range
    // message.
    EXPECT_EQ(r.rechazo().motivo, *c.texto == '\0'
                                      ? "Introduzca un número de nodos"
                                      : "El número de nodos debe ser un número entero entre 1 y " +
                                            std::to_string(kMaxNodosGenerar) + ".");
    EXPECT_EQ(r.rechazo().dato, Dato::NumNodos);
}

// Halves round to even: 40,5 gives 40, 2.5 gives 2 and 0,5 gives 0, which is rejected; 600,6
// rounds past 600.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerNumNodosTest,
    ::testing::Values(CasoNodos{"Uno", "1", 1}, CasoNodos{"Maximo", "600", 600},
                      CasoNodos{"FraccionAlPar", "40,5", 40},
                      CasoNodos{"ConPuntoYBlancos", " 2.5 ", 2}, CasoNodos{"Vacio", "", 0},
                      CasoNodos{"Blancos", " ", 0}, CasoNodos{"Letras", "abc", 0},
                      CasoNodos{"RedondeaACero", "0,5", 0}, CasoNodos{"Negativo", "-3", 0},
                      CasoNodos{"PasaDelMaximo", "600,6", 0},
                      // 65537 en 16 bits sería 1.
                      CasoNodos{"FueraDe16Bits", "65537", 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(GenerarGrafoTest, ElMayorProblemaGeneradoTieneSuGrafoSinCiclos) {
    // The limit must allow at least 327 nodes.
    EXPECT_GE(kMaxNodosGenerar, 327);
    Problema p;
    ASSERT_TRUE(GenerarGrafo(p, 327));
    EXPECT_TRUE(sinCiclos(p.Grafo));
}

}  // namespace
}  // namespace cronavel
