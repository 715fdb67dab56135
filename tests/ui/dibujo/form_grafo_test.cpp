/*
 * Drives the precedence-graph window Form_Grafo through the problem window Form1. It loads graphs
 * from files or generates them in memory, opens the graph with CmdVer, solves with a chosen
 * objective, and reads back only what the surface drew. The helpers rebuild the graph from
 * primitives. Circles with a number inside are nodes, a polyline followed by a polygon is an arc
 * whose ends belong to the nodes with the nearest border, and ".º" texts are positions of the
 * nearest node. Tests compare this with the graph or its transitive reduction, the arc label, the
 * legend, size and cycle warnings, and how the window follows new solutions and data.
 */
#include "ui/dibujo/form_grafo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <cmath>
#include <map>
#include <set>

#include "prueba_problema.h"
#include "solvers/grafo_azar.h"
#include "solvers/reduccion_transitiva.h"
#include "ui/dibujo/superficie.h"
#include "ui/principal/ayuda.h"
#include "ui/problemas/form1.h"

namespace cronavel {
namespace {

using Tipo = Primitiva::Tipo;
using Arcos = std::multiset<std::pair<int, int>>;

double distancia(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// Un nodo tal como se ve: su círculo y el número escrito dentro.
struct NodoVisto {
    // Stays 0 when no numeric text lies inside the circle.
    int numero = 0;
    const Primitiva* circulo = nullptr;
};

// Position texts such as "1.º" and legend lines fail to parse, so only node numbers pass.
bool esNumero(const QString& texto) {
    bool ok = false;
    texto.toInt(&ok);
    return ok;
}

std::vector<NodoVisto> nodosVistos(const std::vector<Primitiva>& dibujo) {
    std::vector<NodoVisto> nodos;
    for (const Primitiva& c : dibujo) {
        if (c.tipo != Tipo::Circulo) continue;
        NodoVisto n{0, &c};
        // If several numeric texts fall inside one circle, the last one drawn wins.
        for (const Primitiva& t : dibujo)
            if (t.tipo == Tipo::Texto && esNumero(t.texto) && distancia(t.desde, c.desde) < c.radio)
                n.numero = t.texto.toInt();
        nodos.push_back(n);
    }
    return nodos;
}

// El nodo en cuyo borde está `p`.
int nodoEn(QPointF p, const std::vector<NodoVisto>& nodos) {
    const NodoVisto* mejor = nullptr;
    double menor = 0;
    for (const NodoVisto& n : nodos) {
        // Distance to the circle's border, not its centre. Example: radius 100 and a point 130
        // from the centre give 30, which is accepted. Beyond 40 drawing units it returns 0, so a
        // loose end appears as an arc to node 0.
        const double d = std::abs(distancia(p, n.circulo->desde) - n.circulo->radio);
        if (!mejor || d < menor) {
            mejor = &n;
            menor = d;
        }
    }
    return mejor && menor < 40 ? mejor->numero : 0;
}

// Los arcos dibujados: cada línea sale del borde de un nodo y su punta, que
// la sigue, toca el borde de otro.
Arcos arcosVistos(const std::vector<Primitiva>& dibujo) {
    const std::vector<NodoVisto> nodos = nodosVistos(dibujo);
    Arcos arcos;
    for (std::size_t i = 0; i < dibujo.size(); ++i) {
        if (dibujo[i].tipo != Tipo::Polilinea) continue;
        // Each line must be immediately followed by its head in drawing order.
        if (i + 1 >= dibujo.size() || dibujo[i + 1].tipo != Tipo::Poligono) {
            ADD_FAILURE() << "una línea sin punta de flecha";
            continue;
        }
        // The head's first point is its tip.
        arcos.emplace(nodoEn(dibujo[i].puntos.front(), nodos),
                      nodoEn(dibujo[i + 1].puntos.front(), nodos));
    }
    return arcos;
}

Arcos arcosDe(const MatrizArcos& g) {
    Arcos arcos;
    // Walks the whole matrix with 1-based numbers. As a multiset, a doubled arc would also differ
    // from the drawing.
    for (int a = 1; a <= g.nodos(); ++a)
        for (int b = 1; b <= g.nodos(); ++b)
            if (g.arco(a, b)) arcos.emplace(a, b);
    return arcos;
}

// Lo que marca la solución en cada nodo: su posición escrita cerca y si va
// rodeado de rojo.
struct Marca {
    QString posicion;
    bool rojo = false;
    friend bool operator==(const Marca&, const Marca&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Marca& m) {
        return o << "{" << m.posicion.toStdString() << (m.rojo ? ", rojo}" : "}");
    }
};

std::map<int, Marca> marcasVistas(const std::vector<Primitiva>& dibujo) {
    const std::vector<NodoVisto> nodos = nodosVistos(dibujo);
    std::map<int, Marca> marcas;
    // Any outline colour other than black counts as red.
    for (const NodoVisto& n : nodos) marcas[n.numero].rojo = n.circulo->color != QColor(Qt::black);
    for (const Primitiva& t : dibujo) {
        if (t.tipo != Tipo::Texto || !t.texto.endsWith(QStringLiteral(".º"))) continue;
        const NodoVisto* cerca = nullptr;
        for (const NodoVisto& n : nodos)
            if (!cerca ||
                distancia(t.desde, n.circulo->desde) < distancia(t.desde, cerca->circulo->desde))
                cerca = &n;
        // Two positions ending up by the same node are concatenated, so the comparison shows them
        // instead of losing one.
        if (cerca) marcas[cerca->numero].posicion += t.texto;
    }
    return marcas;
}

class FormGrafoTest : public PruebaProblema {
protected:
    Form1& abrir() { return abrirProblema<Form1>(1); }

    QString escribir(const QByteArray& contenido, const QString& nombre) {
        const QString ruta = carpeta.filePath(nombre);
        QFile fichero(ruta);
        EXPECT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(contenido);
        return ruta;
    }

    QString abrirGrafo(Form1& f, const QByteArray& contenido,
                       const QString& nombre = QStringLiteral("grafo.in")) {
        const QString ruta = escribir(contenido, nombre);
        // The open dialog double answers with this path.
        plataforma.ficherosAbrir = {ruta};
        pulsar(f, "CmdAbrir");
        return ruta;
    }

    void generarEnMemoria(Form1& f, int nodos) {
        control<QLineEdit>(f, "Text1")->setText(QString::number(nodos));
        // Answers No when asked whether to store the generated data in a file.
        plataforma.respuestas = {Respuesta::No};
        pulsar(f, "CmdGenerar");
    }

    void resolver(Form1& f, const char* funcion) {
        auto* combo = control<QComboBox>(f, "Combo1");
        // Selects the objective by its visible text.
        combo->setCurrentIndex(combo->findText(QString::fromLatin1(funcion)));
        pulsar(f, "CmdResolver");
    }

    Form_Grafo& ver(Form1& f) {
        pulsar(f, "CmdVer");
        Form_Grafo* g = programa->abierta<Form_Grafo>();
        // Throwing ends the test with an error instead of dereferencing null.
        if (!g) throw std::runtime_error("La ventana del grafo no se abrió");
        return *g;
    }

    const std::vector<Primitiva>& dibujado(Form_Grafo& g) { return g.superficie().primitivas(); }
    QCheckBox* ocultar(Form_Grafo& g) { return control<QCheckBox>(g, "ChkOcultar"); }
    QString arcos(Form_Grafo& g) { return control<QLabel>(g, "LblArcos")->text(); }
    bool texto(Form_Grafo& g) { return control<QPushButton>(g, "CmdTexto")->isEnabled(); }
    // The legend is every text that is neither a node number nor a position.
    QStringList leyenda(Form_Grafo& g) {
        QStringList r;
        for (const Primitiva& p : dibujado(g))
            if (p.tipo == Tipo::Texto && !esNumero(p.texto) &&
                !p.texto.endsWith(QStringLiteral(".º")))
                r << p.texto;
        return r;
    }
};

// Three jobs with times 4, 2, 1 and due dates 10, 5, 6. In order 1, 2, 3 they end at 4, 6 and 7,
// so Lmax = 1 and Cmax = 7, and jobs 2 and 3 are late.
const QByteArray kTres = "3\r\n4 10\r\n2 5\r\n1 6\r\n";

TEST_F(FormGrafoTest, UnGrafoDeFicheroConSusArcosImplicitos) {
    Form1& f = abrir();
    // 1 -> 3 se sigue de 1 -> 2 -> 3; 4 no tiene arcos.
    const QString ruta = abrirGrafo(f, "4\r\n1 2\r\n2 3\r\n1 3\r\n");
    Form_Grafo& g = ver(f);
    EXPECT_TRUE(plataforma.mensajes.empty());
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(g.windowTitle(), "Grafo de precedencia");
    EXPECT_EQ(control<QPushButton>(g, "CmdTexto")->text(), "Ver como &texto...");
    EXPECT_EQ(ocultar(g)->text(), "Ocultar arcos implícitos");
    EXPECT_FALSE(ocultar(g)->isChecked());
    // With hiding off, the implied arc 1 → 3 is drawn as well.
    EXPECT_EQ(arcosVistos(dibujado(g)), (Arcos{{1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(nodosVistos(dibujado(g)).size(), 4u);
    EXPECT_EQ(arcos(g), "Arcos dibujados: 3 de 3");
    EXPECT_TRUE(leyenda(g).isEmpty());

    ocultar(g)->click();
    EXPECT_EQ(arcosVistos(dibujado(g)), (Arcos{{1, 2}, {2, 3}}));
    EXPECT_EQ(arcos(g), "Arcos dibujados: 2 de 3");
    ocultar(g)->click();
    EXPECT_EQ(arcos(g), "Arcos dibujados: 3 de 3");

    ASSERT_TRUE(texto(g));
    pulsar(g, "CmdTexto");
    // CmdTexto opens the loaded file in the editor.
    EXPECT_EQ(plataforma.editores, (std::vector<QString>{ruta}));
    // El mismo menú que los demás gráficos.
    QStringList menu;
    for (const QAction* a : g.superficie().actions()) menu << a->text();
    EXPECT_EQ(menu, (QStringList{"Guardar imagen...", "Copiar", "Imprimir..."}));
    EXPECT_EQ(paginaDeAyuda(&g), "problema1.html");
}

TEST_F(FormGrafoTest, UnGrafoGeneradoEnMemoria) {
    const struct {
        const char* nombre;
        int nodos;
    } casos[] = {{"Pequeno", 8}, {"Sesenta", 60}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Form1& f = abrir();
        generarEnMemoria(f, c.nodos);
        Form_Grafo& g = ver(f);
        const MatrizArcos& grafo = problema().Grafo;
        // More arcs than kArcosParaOcultar makes the window start with implied arcs hidden, and
        // the test expects only the 60-node graph to pass that limit.
        const bool muchos = grafo.numArcos() > kArcosParaOcultar;
        EXPECT_EQ(muchos, c.nodos == 60) << grafo.numArcos() << " arcos";
        EXPECT_EQ(ocultar(g)->isChecked(), muchos);
        const auto reducido = ReduccionTransitiva(grafo);
        ASSERT_TRUE(reducido);
        const MatrizArcos& visto = muchos ? *reducido : grafo;
        EXPECT_EQ(arcosVistos(dibujado(g)), arcosDe(visto));
        EXPECT_EQ(nodosVistos(dibujado(g)).size(), static_cast<std::size_t>(c.nodos));
        EXPECT_EQ(arcos(g), QStringLiteral("Arcos dibujados: %1 de %2")
                                .arg(visto.numArcos())
                                .arg(grafo.numArcos()));
        // No hay fichero que ver como texto.
        EXPECT_FALSE(texto(g));
        // Otro dibujo se ve desde su principio, no desde donde estaba el anterior.
        QScrollBar* barra = g.superficie().barraVertical();
        // After scrolling to the end, redrawing must reset the bar to 0.
        barra->setValue(barra->maximum());
        ocultar(g)->click();
        EXPECT_EQ(barra->value(), 0);
        ocultar(g)->click();
        // Closing the problem window also closes the graph window.
        pulsar(f, "CmdCancelar");
        procesarEventos();
        EXPECT_EQ(programa->abierta<Form_Grafo>(), nullptr) << "se cierra con su problema";
    }
    // Solo las preguntas de si se guarda lo generado.
    for (const Mensaje& m : plataforma.mensajes)
        EXPECT_EQ(m.texto, "¿Desea almacenar los datos en un fichero?");
}

TEST_F(FormGrafoTest, LaSolucionSeMarcaYSeRehaceAlResolverDeNuevo) {
    // Loads the job data first, so solving the graph gives the numbers traced at kTres.
    cargar(kTres);
    Form1& f = abrir();
    abrirGrafo(f, "3\r\n1 2\r\n2 3\r\n");
    Form_Grafo& g = ver(f);
    const std::map<int, Marca> sinMarcas{{1, {}}, {2, {}}, {3, {}}};
    EXPECT_EQ(marcasVistas(dibujado(g)), sinMarcas);

    // Con la ventana abierta. Fines 4, 6 y 7 con límites 10, 5 y 6.
    resolver(f, "Lmax");
    EXPECT_EQ(marcasVistas(dibujado(g)),
              (std::map<int, Marca>{{1, {"1.º", false}}, {2, {"2.º", true}}, {3, {"3.º", true}}}));
    EXPECT_EQ(leyenda(g),
              (QStringList{"Lmax = 1. En azul, junto a cada nodo, su posición en la secuencia.",
                           "Rodeados de rojo: trabajos retrasados."}));
    const Arcos antes = arcosVistos(dibujado(g));
    EXPECT_EQ(antes, (Arcos{{1, 2}, {2, 3}}));

    // Con Cmax las fechas no cuentan.
    resolver(f, "Cmax");
    EXPECT_EQ(
        marcasVistas(dibujado(g)),
        (std::map<int, Marca>{{1, {"1.º", false}}, {2, {"2.º", false}}, {3, {"3.º", false}}}));
    EXPECT_EQ(leyenda(g),
              (QStringList{"Cmax = 7. En azul, junto a cada nodo, su posición en la secuencia."}));

    // Otro grafo, con la ventana cerrada y abierta de nuevo: la solución es del anterior.
    resolver(f, "Tmax");
    g.close();
    procesarEventos();
    abrirGrafo(f, "3\r\n3 2\r\n2 1\r\n");
    Form_Grafo& otra = ver(f);
    EXPECT_EQ(marcasVistas(dibujado(otra)), sinMarcas);
    // The chain 3 → 2 → 1 forces order 3, 2, 1.
    resolver(f, "Tmax");
    EXPECT_EQ(
        marcasVistas(dibujado(otra)),
        (std::map<int, Marca>{{1, {"3.º", false}}, {2, {"2.º", false}}, {3, {"1.º", false}}}));

    // Otros datos: la solución ya no vale.
    cargar(kTres);
    EXPECT_EQ(marcasVistas(dibujado(otra)), sinMarcas);
    EXPECT_TRUE(leyenda(otra).isEmpty());
    EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST_F(FormGrafoTest, UnGrafoDemasiadoGrandeSeAvisaYOfreceElTexto) {
    // Cadena de 130 nodos y arcos del primero a todos: reducida es la
    // cadena, pero entera pasa del tamaño que se dispone.
    QByteArray abanico = "130\r\n";
    // 129 arcs from node 1, plus 128 chain arcs from 2 → 3 to 129 → 130: 257 in all. The reduction
    // keeps the chain 1 → 2 → … → 130, which has 129 arcs.
    for (int b = 2; b <= 130; ++b) abanico += "1 " + QByteArray::number(b) + "\r\n";
    for (int b = 3; b <= 130; ++b)
        abanico += QByteArray::number(b - 1) + " " + QByteArray::number(b) + "\r\n";
    Form1& f = abrir();
    const QString ruta = abrirGrafo(f, abanico);
    Form_Grafo& g = ver(f);
    ASSERT_TRUE(ocultar(g)->isChecked());
    EXPECT_EQ(arcos(g), "Arcos dibujados: 129 de 257");
    EXPECT_TRUE(plataforma.mensajes.empty());

    // Answering Yes opens the file as text and leaves nothing drawn.
    plataforma.respuestas = {Respuesta::Si};
    ocultar(g)->click();
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    const Mensaje& m = plataforma.mensajes[0];
    EXPECT_EQ(m.botones, Botones::SiNo);
    EXPECT_TRUE(m.texto.startsWith("El grafo es demasiado grande para dibujarlo"))
        << m.texto.toStdString();
    EXPECT_TRUE(m.texto.endsWith("¿Desea ver el grafo como texto?")) << m.texto.toStdString();
    EXPECT_EQ(plataforma.editores, (std::vector<QString>{ruta}));
    EXPECT_TRUE(dibujado(g).empty());
    EXPECT_EQ(arcos(g), "Arcos dibujados: ninguno de 257");
    // Se avisa una vez; la reducida sigue a mano.
    ocultar(g)->click();
    EXPECT_EQ(arcos(g), "Arcos dibujados: 129 de 257");
    ocultar(g)->click();
    EXPECT_EQ(plataforma.mensajes.size(), 1u);

    // Sin fichero no hay texto que ofrecer.
    generarEnMemoria(f, kMaxNodosGenerar);
    ASSERT_EQ(plataforma.mensajes.size(), 3u);
    EXPECT_EQ(plataforma.mensajes.back().botones, Botones::Aceptar);
    EXPECT_EQ(plataforma.mensajes.back().icono, Icono::Exclamacion);
    EXPECT_TRUE(
        plataforma.mensajes.back().texto.startsWith("El grafo es demasiado grande para dibujarlo"));
    EXPECT_FALSE(texto(g));
}

TEST_F(FormGrafoTest, ConCiclosNoSeOcultaNada) {
    Form1& f = abrir();
    abrirGrafo(f, "3\r\n1 2\r\n2 1\r\n2 3\r\n3 3\r\n");
    Form_Grafo& g = ver(f);
    // With cycles, the checkbox refuses to be checked and is disabled.
    ocultar(g)->click();
    EXPECT_FALSE(ocultar(g)->isChecked());
    EXPECT_FALSE(ocultar(g)->isEnabled());
    EXPECT_EQ(arcosVistos(dibujado(g)), (Arcos{{1, 2}, {2, 1}, {2, 3}, {3, 3}}));
    EXPECT_EQ(arcos(g),
              "Arcos dibujados: 4 de 4. El grafo tiene ciclos: no se pueden ocultar "
              "los arcos implícitos.");
    // Un grafo que no se pudo leer no se dibuja, pero su fichero se puede ver.
    const QString roto = abrirGrafo(f, "3\r\n1\r\n", QStringLiteral("roto.in"));
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_TRUE(dibujado(g).empty());
    EXPECT_EQ(arcos(g), "No hay ningún grafo cargado.");
    EXPECT_FALSE(ocultar(g)->isEnabled());
    pulsar(g, "CmdTexto");
    EXPECT_EQ(plataforma.editores, (std::vector<QString>{roto}));
}

}  // namespace
}  // namespace cronavel
