/*
 * Checks that DibujoGrafo turns a traced graph into drawing primitives that match the trace one
 * for one. comprobarDibujo traces a MatrizArcos with Trazador and draws it using the font of a
 * parentless Superficie. It then pairs polylines and polygons with arcs, circles and number texts
 * with nodes, and position texts with marked nodes, and checks legend order, overlaps and bounds.
 * Traced points are in trace units, so they are converted to twips, with the margin and legend
 * offset, before any comparison. The tests use a small graph with a cycle and a loop, a generated
 * 40-node graph and its transitive reduction, and a 12-node graph with marks and a legend.
 */
#include "ui/dibujo/dibujo_grafo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "solvers/grafo_azar.h"
#include "solvers/reduccion_transitiva.h"
#include "textos_medidos.h"
#include "ui/dibujo/medida_texto.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {
namespace {

using Tipo = Primitiva::Tipo;

// Scales a traced point by kTwipsPorPunto, adds kMargenGrafo on both axes and pushes it down by
// `arriba`, the height the legend takes. Example: with arriba 0, the point (1, 2) lands at
// (kMargenGrafo + kTwipsPorPunto, kMargenGrafo + 2·kTwipsPorPunto).
QPointF enTwips(PuntoTrazado p, double arriba) {
    return {kMargenGrafo + p.x * kTwipsPorPunto, arriba + kMargenGrafo + p.y * kTwipsPorPunto};
}

// A hundredth of a twip absorbs floating-point rounding from the unit conversion.
bool cerca(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 0.01; }

// Returns pointers into d.primitivas, so they are valid only while d lives. Drawing order is kept,
// and the legend check depends on that.
std::vector<const Primitiva*> deTipo(const Dibujo& d, Tipo tipo) {
    std::vector<const Primitiva*> r;
    for (const Primitiva& p : d.primitivas)
        if (p.tipo == tipo) r.push_back(&p);
    return r;
}

// Cada arco, una polilínea de su principio a la base de su punta y una punta
// con el vértice en su sitio, y nada más; cada nodo, un círculo con su número
// dentro, rodeado de rojo si va retrasado; cada nodo con posición, esa
// posición en azul cerca de él; las líneas de la leyenda encima y todo lo
// demás debajo de ellas; todo dentro del tamaño del dibujo.
void comprobarDibujo(const MatrizArcos& g, const std::vector<MarcaNodo>& marcas = {},
                     const QStringList& leyenda = {}) {
    // Puts the graph's size in every failure message, so failures from the different graphs below
    // can be told apart.
    SCOPED_TRACE(testing::Message() << g.nodos() << " nodos, " << g.numArcos() << " arcos");
    Trazador trazador;
    const auto t = trazador.trazar(g);
    ASSERT_TRUE(t) << t.rechazo().motivo;
    const Superficie s(nullptr);
    const MedidaTexto medida(s.font());
    const Dibujo d = DibujoGrafo(*t, medida, marcas, leyenda);
    // One text line per legend entry plus a margin; with no legend the graph starts at 0. Example:
    // two lines of height h give 2h + kMargenGrafo.
    const double arriba = leyenda.isEmpty() ? 0 : leyenda.size() * medida.alto() + kMargenGrafo;
    // This lambda shadows the free function of the same name and fixes the legend offset, so every
    // comparison below uses shifted coordinates.
    const auto enTwips = [arriba](PuntoTrazado p) { return cronavel::enTwips(p, arriba); };

    const auto lineas = deTipo(d, Tipo::Polilinea);
    const auto puntas = deTipo(d, Tipo::Poligono);
    // The totals must match before pairing, so an extra line cannot hide behind a correct pairing.
    ASSERT_EQ(lineas.size(), t->arcos.size());
    ASSERT_EQ(puntas.size(), t->arcos.size());
    for (const ArcoTrazado& a : t->arcos) {
        SCOPED_TRACE(testing::Message() << "arco " << a.desde << " -> " << a.hasta);
        int conLinea = 0;
        for (const Primitiva* p : lineas)
            if (cerca(p->puntos.front(), enTwips(a.curva.front())) &&
                cerca(p->puntos.back(), enTwips(a.curva.back())))
                ++conLinea;
        // A missing arc gives 0 and one drawn twice gives 2.
        EXPECT_EQ(conLinea, 1);
        int conPunta = 0;
        for (const Primitiva* p : puntas)
            if (p->puntos.size() == 3 && cerca(p->puntos.front(), enTwips(a.punta))) ++conPunta;
        EXPECT_EQ(conPunta, 1);
    }

    const auto circulos = deTipo(d, Tipo::Circulo);
    const auto textos = deTipo(d, Tipo::Texto);
    ASSERT_EQ(circulos.size(), t->nodos.size());
    int conPosicion = 0;
    for (const MarcaNodo& m : marcas) conPosicion += m.posicion > 0 ? 1 : 0;
    // One number per node, one position text per mark with posicion > 0, plus the legend lines. A
    // mark with posicion 0 draws no text.
    ASSERT_EQ(textos.size(), t->nodos.size() + static_cast<std::size_t>(conPosicion) +
                                 static_cast<std::size_t>(leyenda.size()));
    // The legend is drawn before everything else, so its lines are the first texts, in order.
    for (int i = 0; i < leyenda.size(); ++i)
        EXPECT_EQ(textos[static_cast<std::size_t>(i)]->texto, leyenda[i]);
    for (const NodoTrazado& n : t->nodos) {
        const QPointF centro = enTwips(n.centro);
        int dibujados = 0;
        for (const Primitiva* c : circulos) {
            if (!cerca(c->desde, centro)) continue;
            ++dibujados;
            EXPECT_DOUBLE_EQ(c->radio, n.ancho / 2 * kTwipsPorPunto);
            EXPECT_EQ(c->relleno, QColor(Qt::white));
            // marcas is indexed by node number minus one. The size test short-circuits before
            // indexing, so nodes past the end count as unmarked and black.
            const bool retrasado =
                static_cast<std::size_t>(n.nodo) <= marcas.size() && marcas[n.nodo - 1].retrasado;
            EXPECT_EQ(c->color, retrasado ? QColor(200, 0, 0) : QColor(Qt::black)) << n.nodo;
            // Only delayed nodes have a visible outline width.
            EXPECT_EQ(c->grosor > 0, retrasado) << n.nodo;
        }
        EXPECT_EQ(dibujados, 1) << "nodo " << n.nodo;
        if (static_cast<std::size_t>(n.nodo) <= marcas.size() && marcas[n.nodo - 1].posicion > 0) {
            const QString posicion = textoPosicion(marcas[n.nodo - 1].posicion);
            int conEsta = 0;
            for (const Primitiva* x : textos) {
                if (x->texto != posicion) continue;
                ++conEsta;
                const QPointF d = x->desde - centro;
                EXPECT_LT(std::hypot(d.x(), d.y()), n.ancho * kTwipsPorPunto);
                EXPECT_NE(x->color, QColor(Qt::black));
            }
            EXPECT_EQ(conEsta, 1) << "posición del nodo " << n.nodo;
        }
        int rotulos = 0;
        for (const Primitiva* x : textos) {
            if (x->texto != QString::number(n.nodo)) continue;
            ++rotulos;
            const QPointF d = x->desde - centro;
            EXPECT_LT(std::hypot(d.x(), d.y()), n.ancho / 2 * kTwipsPorPunto)
                << "el número " << n.nodo << " empieza fuera de su círculo";
        }
        EXPECT_EQ(rotulos, 1) << "nodo " << n.nodo;
    }

    // Ningún texto tapa a otro: ni las posiciones a los números ni a la leyenda.
    EXPECT_EQ(Solapes(TextosMedidos(d, s.font())), std::vector<std::string>{});
    // Ni una posición al borde de un círculo.
    for (const Primitiva* x : textos) {
        // Position texts are the only ones ending in ".º".
        if (!x->texto.endsWith(QStringLiteral(".º"))) continue;
        const QRectF caja = medida.caja(x->desde, x->texto);
        for (const Primitiva* c : circulos) {
            // Per axis, the gap from the circle centre to the box, or zero inside its span.
            // Example: a box from x 10 to 20 and a centre at 25 give dx 5. The resulting distance
            // must exceed the radius.
            const double dx =
                std::max({caja.left() - c->desde.x(), 0.0, c->desde.x() - caja.right()});
            const double dy =
                std::max({caja.top() - c->desde.y(), 0.0, c->desde.y() - caja.bottom()});
            EXPECT_GT(std::hypot(dx, dy), c->radio) << x->texto.toStdString() << " toca un nodo";
        }
    }

    const QSizeF tamano = d.tamano;
    EXPECT_GE(tamano.height(), tamanoGrafo(*t).height() + arriba);
    const auto dentro = [&](QPointF p) {
        return p.x() >= 0 && p.y() >= 0 && p.x() <= tamano.width() && p.y() <= tamano.height();
    };
    for (const Primitiva& p : d.primitivas) {
        for (const QPointF& q : p.puntos) {
            EXPECT_TRUE(dentro(q)) << q.x() << ", " << q.y();
            // Texts are checked by their boxes, not puntos, so this only keeps lines, heads and
            // other point-based primitives out of the legend band.
            EXPECT_GE(q.y(), arriba);
        }
        if (p.tipo == Tipo::Circulo) {
            EXPECT_TRUE(dentro(p.desde - QPointF(p.radio, p.radio)));
            EXPECT_TRUE(dentro(p.desde + QPointF(p.radio, p.radio)));
        }
        if (p.tipo == Tipo::Texto) {
            const QRectF caja = medida.caja(p.desde, p.texto);
            EXPECT_TRUE(dentro(caja.topLeft()) && dentro(caja.bottomRight()))
                << p.texto.toStdString();
        }
    }
}

TEST(DibujoGrafoTest, CadaArcoSeDibujaUnaVezYCadaNodoConSuNumero) {
    // Con un ciclo y un bucle, como puede venir de un fichero.
    MatrizArcos pequeno(4);
    // Arc 1→2 with 2→1 forms a cycle, and 3→3 is a loop.
    for (const auto& [a, b] : {std::pair{1, 2}, {2, 1}, {2, 3}, {3, 3}, {1, 4}})
        pequeno.fijar(a, b, true);
    comprobarDibujo(pequeno);

    Problema p;
    ASSERT_TRUE(GenerarGrafo(p, 40));
    comprobarDibujo(p.Grafo);
    const auto reducido = ReduccionTransitiva(p.Grafo);
    ASSERT_TRUE(reducido);
    comprobarDibujo(*reducido);
}

TEST(DibujoGrafoTest, PosicionesRetrasosYLeyenda) {
    Problema p;
    ASSERT_TRUE(GenerarGrafo(p, 12));
    // Posiciones de dos cifras, alguna en el nodo de más a la derecha, y un
    // nodo sin posición.
    std::vector<MarcaNodo> marcas;
    // Node j gets position 13 − j, so nodes 1 to 3 have two digits. Node 5 gets 0, meaning no
    // position. Nodes 3, 6, 9 and 12 are delayed.
    for (int j = 1; j <= 12; ++j) marcas.push_back({j == 5 ? 0 : 13 - j, j % 3 == 0});
    comprobarDibujo(p.Grafo, marcas,
                    {QStringLiteral("Secuencia de Lmax = 3"), QStringLiteral("Otra línea")});
}

}  // namespace
}  // namespace cronavel
