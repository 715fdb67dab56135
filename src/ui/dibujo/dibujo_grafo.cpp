#include "ui/dibujo/dibujo_grafo.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/dibujo/medida_texto.h"

namespace cronavel {

namespace {

// Largo de cada trozo recto con que se sigue una curva: a la escala de la
// pantalla, unos 5 píxeles, que no se distinguen de la curva.
constexpr double kTrozo = 4;  // puntos
// Media anchura de la punta de flecha respecto de su largo, la de Graphviz.
constexpr double kAnchuraPunta = 0.35;
// Los colores del diagrama de Gantt: rojo para lo retrasado.
const QColor kRetraso(200, 0, 0);
const QColor kPosicion(0, 0, 170);
constexpr double kGrosorRetraso = 40;
// Bajo la leyenda, un margen entero: ahí van las posiciones de la primera fila.
constexpr double kHuecoLeyenda = kMargenGrafo;

double largo(PuntoTrazado a, PuntoTrazado b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Del punto del trazado al twip del dibujo, bajo la leyenda.
class Escala {
public:
    explicit Escala(double arriba) : arriba_(arriba) {}
    QPointF operator()(PuntoTrazado p) const {
        return {kMargenGrafo + p.x * kTwipsPorPunto, arriba_ + kMargenGrafo + p.y * kTwipsPorPunto};
    }

private:
    double arriba_;
};

// Cada tramo de Bézier cúbica en tantos trozos rectos como pide su polígono
// de control, que nunca es más corto que la curva.
std::vector<QPointF> seguirCurva(const std::vector<PuntoTrazado>& c, const Escala& aTwips) {
    std::vector<QPointF> puntos{aTwips(c.front())};
    for (std::size_t i = 0; i + 3 < c.size(); i += 3) {
        const double control =
            largo(c[i], c[i + 1]) + largo(c[i + 1], c[i + 2]) + largo(c[i + 2], c[i + 3]);
        const int trozos = std::clamp(static_cast<int>(std::ceil(control / kTrozo)), 1, 64);
        for (int k = 1; k <= trozos; ++k) {
            const double u = static_cast<double>(k) / trozos;
            const double v = 1 - u;
            const double a = v * v * v, b = 3 * v * v * u, d = 3 * v * u * u, e = u * u * u;
            puntos.push_back(
                aTwips({a * c[i].x + b * c[i + 1].x + d * c[i + 2].x + e * c[i + 3].x,
                        a * c[i].y + b * c[i + 1].y + d * c[i + 2].y + e * c[i + 3].y}));
        }
    }
    return puntos;
}

// Triángulo de la punta: el vértice en `punta` y la base, perpendicular al
// arco, centrada en `base`.
std::vector<QPointF> punta(PuntoTrazado base, PuntoTrazado punta, const Escala& aTwips) {
    const double dx = punta.x - base.x;
    const double dy = punta.y - base.y;
    const PuntoTrazado n{-dy * kAnchuraPunta, dx * kAnchuraPunta};
    return {aTwips(punta), aTwips({base.x + n.x, base.y + n.y}),
            aTwips({base.x - n.x, base.y - n.y})};
}

}  // namespace

QSizeF tamanoGrafo(const Trazado& trazado) {
    return {trazado.ancho * kTwipsPorPunto + 2 * kMargenGrafo,
            trazado.alto * kTwipsPorPunto + 2 * kMargenGrafo};
}

QString textoPosicion(int posicion) {
    return QCoreApplication::translate("DibujoGrafo", "%1.º").arg(posicion);
}

Dibujo DibujoGrafo(const Trazado& trazado, const MedidaTexto& medida,
                   const std::vector<MarcaNodo>& marcas, const QStringList& leyenda) {
    Dibujo d;
    double anchoLeyenda = 0;
    for (int i = 0; i < leyenda.size(); ++i) {
        d.texto({kMargenGrafo, kMargenGrafo + i * medida.alto()}, leyenda[i]);
        anchoLeyenda = std::max(anchoLeyenda, medida.ancho(leyenda[i]));
    }
    const double arriba = leyenda.isEmpty() ? 0 : leyenda.size() * medida.alto() + kHuecoLeyenda;
    const Escala aTwips(arriba);
    const QSizeF grafo = tamanoGrafo(trazado);
    d.tamano =
        QSizeF(std::max(grafo.width(), anchoLeyenda + 2 * kMargenGrafo), grafo.height() + arriba);

    for (const ArcoTrazado& arco : trazado.arcos) {
        d.polilinea(seguirCurva(arco.curva, aTwips));
        d.poligono(punta(arco.curva.back(), arco.punta, aTwips));
    }
    const double altoTexto = medida.alto();
    for (const NodoTrazado& nodo : trazado.nodos) {
        const QPointF centro = aTwips(nodo.centro);
        const double radio = nodo.ancho / 2 * kTwipsPorPunto;
        const MarcaNodo* marca = static_cast<std::size_t>(nodo.nodo - 1) < marcas.size()
                                     ? &marcas[static_cast<std::size_t>(nodo.nodo - 1)]
                                     : nullptr;
        Primitiva& circulo = d.circulo(
            centro, radio, marca && marca->retrasado ? kRetraso : Qt::black, QColor(Qt::white));
        if (marca && marca->retrasado) circulo.grosor = kGrosorRetraso;
        const QString numero = QString::number(nodo.nodo);
        d.texto({centro.x() - medida.ancho(numero) / 2, centro.y() - altoTexto / 2}, numero);
    }
    // Las posiciones, después de todos los nodos, para que ninguno las tape;
    // con fondo blanco, para que ningún arco las cruce.
    for (const NodoTrazado& nodo : trazado.nodos) {
        const std::size_t i = static_cast<std::size_t>(nodo.nodo - 1);
        if (i >= marcas.size() || marcas[i].posicion == 0) continue;
        const QPointF centro = aTwips(nodo.centro);
        const double radio = nodo.ancho / 2 * kTwipsPorPunto;
        const QString texto = textoPosicion(marcas[i].posicion);
        // Arriba a la derecha, fuera del círculo: ni tapa su borde ni se
        // confunde con el número del nodo.
        const QPointF esquina(centro.x() + radio * 0.7, centro.y() - radio - altoTexto * 0.7);
        d.texto(esquina, texto, kPosicion).relleno = QColor(Qt::white);
        // La posición del nodo de más a la derecha puede salirse del margen.
        d.tamano.setWidth(std::max(d.tamano.width(), esquina.x() + medida.ancho(texto) + 60));
    }
    return d;
}

}  // namespace cronavel
