#include "trazado/trazado_grafo.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "grafos_prueba.h"
#include "solvers/grafo_azar.h"
#include "solvers/reduccion_transitiva.h"

namespace cronavel {
namespace {

MatrizArcos generado(int n) {
    Problema p;
    p.generador.sembrar(n);
    if (!GenerarGrafo(p, n)) ADD_FAILURE() << "no se generó el grafo de " << n << " nodos";
    return p.Grafo;
}

Resultado<Trazado> trazar(const MatrizArcos& g, const OpcionesTrazado& opciones = {}) {
    Trazador trazador;
    return trazador.trazar(g, opciones);
}

double distancia(PuntoTrazado a, PuntoTrazado b) { return std::hypot(a.x - b.x, a.y - b.y); }

// El punto de parámetro u del tramo de Bézier cúbica que empieza en c[0].
PuntoTrazado enLaCurva(const PuntoTrazado* c, double u) {
    const double v = 1 - u;
    const double k[] = {v * v * v, 3 * v * v * u, 3 * v * u * u, u * u * u};
    PuntoTrazado p;
    for (int i = 0; i < 4; ++i) {
        p.x += k[i] * c[i].x;
        p.y += k[i] * c[i].y;
    }
    return p;
}

const NodoTrazado& nodo(const Trazado& t, int v) {
    return t.nodos.at(static_cast<std::size_t>(v - 1));
}

// Un arco del trazado por cada arco del grafo y ninguno más, en el orden
// de las filas; un nodo por cada nodo, en su orden.
void comprobarArcosYNodos(const MatrizArcos& g, const Trazado& t) {
    Arcos esperados;
    for (int a = 1; a <= g.nodos(); ++a)
        for (int b = 1; b <= g.nodos(); ++b)
            if (g.arco(a, b)) esperados.emplace_back(a, b);
    Arcos trazados;
    for (const ArcoTrazado& a : t.arcos) trazados.emplace_back(a.desde, a.hasta);
    EXPECT_EQ(trazados, esperados);
    ASSERT_EQ(t.nodos.size(), static_cast<std::size_t>(g.nodos()));
    for (int v = 1; v <= g.nodos(); ++v) EXPECT_EQ(nodo(t, v).nodo, v);
}

// Lo que cualquier dibujo necesita: los nodos del tamaño pedido, sin
// solaparse y dentro del trazado; cada curva con sus tramos completos, del
// borde del nodo de origen a la base de la punta, y la punta en el borde
// del nodo de destino.
void comprobarGeometria(const Trazado& t, double diametro) {
    const double radio = diametro / 2;
    constexpr double kHolgura = 1.5;
    const auto dentro = [&](PuntoTrazado p) {
        return p.x >= -kHolgura && p.x <= t.ancho + kHolgura && p.y >= -kHolgura &&
               p.y <= t.alto + kHolgura;
    };
    for (const NodoTrazado& n : t.nodos) {
        EXPECT_NEAR(n.ancho, diametro, 0.5) << "nodo " << n.nodo;
        EXPECT_NEAR(n.alto, diametro, 0.5) << "nodo " << n.nodo;
        EXPECT_TRUE(dentro({n.centro.x - radio, n.centro.y - radio}) &&
                    dentro({n.centro.x + radio, n.centro.y + radio}))
            << "nodo " << n.nodo;
        for (const NodoTrazado& otro : t.nodos) {
            if (otro.nodo <= n.nodo) continue;
            EXPECT_GE(distancia(n.centro, otro.centro), diametro - 0.5)
                << "nodos " << n.nodo << " y " << otro.nodo;
        }
    }
    for (const ArcoTrazado& a : t.arcos) {
        SCOPED_TRACE(testing::Message() << "arco " << a.desde << " -> " << a.hasta);
        ASSERT_GE(a.curva.size(), 4U);
        EXPECT_EQ((a.curva.size() - 1) % 3, 0U);
        // Los puntos de control pueden salirse; la curva, no.
        for (std::size_t i = 0; i + 3 < a.curva.size(); i += 3)
            for (const double u : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                const PuntoTrazado p = enLaCurva(&a.curva[i], u);
                EXPECT_TRUE(dentro(p)) << p.x << ", " << p.y;
            }
        EXPECT_NEAR(distancia(a.curva.front(), nodo(t, a.desde).centro), radio, 2);
        EXPECT_NEAR(distancia(a.punta, nodo(t, a.hasta).centro), radio, 2);
        // La punta de flecha tiene largo: su base está fuera del nodo de destino.
        EXPECT_GT(distancia(a.curva.back(), nodo(t, a.hasta).centro), radio + 3);
    }
}

TEST(TrazadorTest, UnGrafoSinCiclosVaPorCapasDeIzquierdaADerecha) {
    // 3 -> 1 y 4 -> 2 van hacia números menores: las capas siguen los arcos.
    const MatrizArcos g = grafo(5, {{3, 1}, {1, 2}, {4, 2}, {2, 5}, {3, 5}});
    const auto t = trazar(g);
    ASSERT_TRUE(t) << t.rechazo().motivo;
    comprobarArcosYNodos(g, *t);
    comprobarGeometria(*t, OpcionesTrazado{}.diametro);
    for (const ArcoTrazado& a : t->arcos) {
        EXPECT_LT(nodo(*t, a.desde).centro.x, nodo(*t, a.hasta).centro.x)
            << a.desde << " -> " << a.hasta;
        EXPECT_LT(a.curva.front().x, a.punta.x) << a.desde << " -> " << a.hasta;
    }
}

TEST(TrazadorTest, CadaArcoDelGrafoGeneradoSeTrazaUnaVezCompletoOReducido) {
    // Un mismo trazador para todos, como la ventana que vuelve a dibujar.
    Trazador trazador;
    for (const int n : {20, 60}) {
        const MatrizArcos g = generado(n);
        const auto reducido = ReduccionTransitiva(g);
        ASSERT_TRUE(reducido);
        for (const MatrizArcos* dibujado : {&g, &*reducido}) {
            SCOPED_TRACE(testing::Message() << n << " nodos, " << dibujado->numArcos() << " arcos");
            const auto t = trazador.trazar(*dibujado);
            ASSERT_TRUE(t) << t.rechazo().motivo;
            comprobarArcosYNodos(*dibujado, *t);
            comprobarGeometria(*t, OpcionesTrazado{}.diametro);
        }
    }
}

TEST(TrazadorTest, CiclosYBuclesTambienSeTrazan) {
    // Un grafo leído de un fichero puede tenerlos; la ventana lo dibuja igual.
    const MatrizArcos g = grafo(4, {{1, 2}, {2, 1}, {2, 3}, {3, 4}, {4, 2}, {3, 3}});
    const auto t = trazar(g);
    ASSERT_TRUE(t) << t.rechazo().motivo;
    comprobarArcosYNodos(g, *t);
    comprobarGeometria(*t, OpcionesTrazado{}.diametro);
}

TEST(TrazadorTest, LasMedidasPedidasSeRespetan) {
    const MatrizArcos g = grafo(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
    const OpcionesTrazado opciones{40, 30, 100};
    const auto t = trazar(g, opciones);
    ASSERT_TRUE(t) << t.rechazo().motivo;
    comprobarGeometria(*t, opciones.diametro);
    // Capas 1 | 2 3 | 4: entre capas hay al menos la separación pedida, y
    // en la capa del medio, dos nodos separados al menos por la suya.
    EXPECT_GE(nodo(*t, 2).centro.x - nodo(*t, 1).centro.x, 40 + 100 - 0.5);
    EXPECT_NEAR(nodo(*t, 2).centro.x, nodo(*t, 3).centro.x, 0.5);
    EXPECT_GE(std::abs(nodo(*t, 2).centro.y - nodo(*t, 3).centro.y), 40 + 30 - 0.5);
}

TEST(TrazadorTest, ConLaComaDecimalDelSistemaLasMedidasSonLasMismas) {
    // Qt pone al arrancar la configuración regional del usuario; en
    // castellano, un "0.4" leído con ella valdría 0.
    const MatrizArcos g = grafo(3, {{1, 2}, {2, 3}});
    const OpcionesTrazado opciones{30.5, 20.25, 50.75};
    const auto enC = trazar(g, opciones);
    ASSERT_TRUE(enC);
    if (!std::setlocale(LC_ALL, "es_ES.UTF-8")) GTEST_SKIP() << "falta es_ES.UTF-8";
    const auto enCastellano = trazar(g, opciones);
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(enCastellano);
    EXPECT_NEAR(nodo(*enCastellano, 1).ancho, 30.5, 0.5);
    for (int v = 1; v <= 3; ++v) {
        EXPECT_DOUBLE_EQ(nodo(*enCastellano, v).centro.x, nodo(*enC, v).centro.x);
        EXPECT_DOUBLE_EQ(nodo(*enCastellano, v).centro.y, nodo(*enC, v).centro.y);
    }
}

TEST(TrazadorTest, UnGrafoSinNodosNoTieneNada) {
    const auto t = trazar(MatrizArcos(0));
    ASSERT_TRUE(t) << t.rechazo().motivo;
    EXPECT_TRUE(t->nodos.empty());
    EXPECT_TRUE(t->arcos.empty());
}

struct CasoTamano {
    const char* nombre;
    MatrizArcos grafo;
    TamanoTrazado esperado;
};

class MedirTrazadoTest : public ::testing::TestWithParam<CasoTamano> {};

TEST_P(MedirTrazadoTest, CuentaLosPuntosDePasoDeLosArcosLargos) {
    const CasoTamano& c = GetParam();
    const TamanoTrazado t = MedirTrazado(c.grafo);
    EXPECT_EQ(t.nodos, c.esperado.nodos);
    EXPECT_EQ(t.arcos, c.esperado.arcos);
    EXPECT_EQ(t.pasos, c.esperado.pasos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MedirTrazadoTest,
    ::testing::Values(
        CasoTamano{"SinNodos", MatrizArcos(0), {0, 0, 0}},
        CasoTamano{"Cadena", grafo(4, {{1, 2}, {2, 3}, {3, 4}}), {4, 3, 0}},
        // 1 -> 3, 1 -> 4 y 1 -> 5 saltan 1, 2 y 3 capas.
        CasoTamano{"CadenaYAbanico", cadenaYAbanico(5), {5, 7, 6}},
        // Las capas siguen los arcos, no los números: 4 -> 1 salta dos capas.
        CasoTamano{"NumeracionContraria", grafo(4, {{4, 3}, {3, 2}, {2, 1}, {4, 1}}), {4, 4, 2}},
        // El ciclo empieza por el nodo 1 (capas 0, 1, 2): 3 -> 1 vuelve dos
        // capas; el bucle no salta ninguna.
        CasoTamano{"CicloYBucle", grafo(3, {{1, 2}, {2, 3}, {3, 1}, {2, 2}}), {3, 4, 1}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(TrazadorTest, PorEncimaDelTamanoMaximoSeRechazaSinEmpezar) {
    // 126 + 249 + 7750 = 8125: con 125 nodos serían 7998.
    const MatrizArcos g = cadenaYAbanico(126);
    ASSERT_GT(MedirTrazado(g).total(), kMaxTamanoTrazado);
    ASSERT_LE(MedirTrazado(cadenaYAbanico(125)).total(), kMaxTamanoTrazado);
    const auto t = trazar(g);
    ASSERT_FALSE(t);
    EXPECT_EQ(t.rechazo().motivo,
              "El grafo es demasiado grande para dibujarlo: entre sus 126 nodos, sus 249 arcos y "
              "los 7750 puntos de paso de los arcos que saltan capas suman 8125, y se dibujan "
              "hasta 8000.");
}

}  // namespace
}  // namespace cronavel
