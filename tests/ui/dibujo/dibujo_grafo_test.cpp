#include "ui/dibujo/dibujo_grafo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "solvers/grafo_azar.h"
#include "solvers/reduccion_transitiva.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {
namespace {

using Tipo = Primitiva::Tipo;

QPointF enTwips(PuntoTrazado p) {
    return {kMargenGrafo + p.x * kTwipsPorPunto, kMargenGrafo + p.y * kTwipsPorPunto};
}

bool cerca(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 0.01; }

std::vector<const Primitiva*> deTipo(const Superficie& s, Tipo tipo) {
    std::vector<const Primitiva*> r;
    for (const Primitiva& p : s.primitivas())
        if (p.tipo == tipo) r.push_back(&p);
    return r;
}

// Cada arco, una polilínea de su principio a la base de su punta y una punta
// con el vértice en su sitio, y nada más; cada nodo, un círculo con su número
// dentro; todo dentro del tamaño del dibujo.
void comprobarDibujo(const MatrizArcos& g) {
    SCOPED_TRACE(testing::Message() << g.nodos() << " nodos, " << g.numArcos() << " arcos");
    Trazador trazador;
    const auto t = trazador.trazar(g);
    ASSERT_TRUE(t) << t.rechazo().motivo;
    Superficie s(nullptr);
    DibujarGrafo(s, *t);

    const auto lineas = deTipo(s, Tipo::Polilinea);
    const auto puntas = deTipo(s, Tipo::Poligono);
    ASSERT_EQ(lineas.size(), t->arcos.size());
    ASSERT_EQ(puntas.size(), t->arcos.size());
    for (const ArcoTrazado& a : t->arcos) {
        SCOPED_TRACE(testing::Message() << "arco " << a.desde << " -> " << a.hasta);
        int conLinea = 0;
        for (const Primitiva* p : lineas)
            if (cerca(p->puntos.front(), enTwips(a.curva.front())) &&
                cerca(p->puntos.back(), enTwips(a.curva.back())))
                ++conLinea;
        EXPECT_EQ(conLinea, 1);
        int conPunta = 0;
        for (const Primitiva* p : puntas)
            if (p->puntos.size() == 3 && cerca(p->puntos.front(), enTwips(a.punta))) ++conPunta;
        EXPECT_EQ(conPunta, 1);
    }

    const auto circulos = deTipo(s, Tipo::Circulo);
    const auto textos = deTipo(s, Tipo::Texto);
    ASSERT_EQ(circulos.size(), t->nodos.size());
    ASSERT_EQ(textos.size(), t->nodos.size());
    for (const NodoTrazado& n : t->nodos) {
        const QPointF centro = enTwips(n.centro);
        int dibujados = 0;
        for (const Primitiva* c : circulos) {
            if (!cerca(c->desde, centro)) continue;
            ++dibujados;
            EXPECT_DOUBLE_EQ(c->radio, n.ancho / 2 * kTwipsPorPunto);
            EXPECT_EQ(c->relleno, QColor(Qt::white));
        }
        EXPECT_EQ(dibujados, 1) << "nodo " << n.nodo;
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

    const QSizeF tamano = tamanoGrafo(*t);
    const auto dentro = [&](QPointF p) {
        return p.x() >= 0 && p.y() >= 0 && p.x() <= tamano.width() && p.y() <= tamano.height();
    };
    for (const Primitiva& p : s.primitivas()) {
        for (const QPointF& q : p.puntos) EXPECT_TRUE(dentro(q)) << q.x() << ", " << q.y();
        if (p.tipo == Tipo::Circulo) {
            EXPECT_TRUE(dentro(p.desde - QPointF(p.radio, p.radio)));
            EXPECT_TRUE(dentro(p.desde + QPointF(p.radio, p.radio)));
        }
    }
}

TEST(DibujoGrafoTest, CadaArcoSeDibujaUnaVezYCadaNodoConSuNumero) {
    // Con un ciclo y un bucle, como puede venir de un fichero.
    MatrizArcos pequeno(4);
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

}  // namespace
}  // namespace cronavel
