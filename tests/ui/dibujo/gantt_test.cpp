/*
 * Tests the Gantt chart window by reading the primitives and measured texts its drawing surface
 * records, not pixels, so positions are checked in twips on a surface given a fixed place and
 * size. Most tests call DibujarEjes and then DibujarTrabajo for each bar, or hand a whole Gantt
 * value to the chart's mostrar. The axes call must come first because it fixes the scale the bars
 * are placed with, and calling it again starts a new chart. Parameterized suites cover unit
 * rounding, crowded labels at several zooms and on paper, tick steps and context-menu keys. Window
 * tests show the form and wait for it before sending input.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <map>
#include <random>

#include "entorno_qt.h"
#include "textos_medidos.h"
#include "ui/dibujo/exportar_dibujo.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/grafico_gantt.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {
namespace {

using Tipo = Primitiva::Tipo;

// Builds a bar for job trabajo over [inicio, fin] in time units and leaves every other BarraGantt
// field at its default, so only the highlight test sets destacada.
BarraGantt barra(int trabajo, long long inicio, long long fin) {
    BarraGantt b;
    b.trabajo = trabajo;
    b.inicio = inicio;
    b.fin = fin;
    return b;
}

// Every accessor goes through the program's Form_Gantt, so the helpers read the same surface that
// DibujarEjes and DibujarTrabajo draw on.
class GanttTest : public PruebaVentanas {
protected:
    Form_Gantt& gantt() { return programa->ventana<Form_Gantt>(); }
    Superficie& sup() { return gantt().superficie(); }

    // Diagrama con un dibujo de tamaño conocido, para que las coordenadas no
    // dependan de la pantalla.
    Superficie& superficie(double ancho, double alto) {
        // Only the size feeds the scale; the 250,250 position matches the place the form gives the
        // drawing in LlenaLaPantallaConVolverCentradoDebajo.
        Superficie& s = sup();
        s.fijarLugar(250, 250, ancho, alto);
        return s;
    }

    // Keeps drawing order, which tests rely on when they index bars, such as machine 1's bars
    // coming before machine 2's.
    std::vector<Primitiva> deTipo(Tipo tipo) {
        std::vector<Primitiva> r;
        for (const Primitiva& p : sup().primitivas())
            if (p.tipo == tipo) r.push_back(p);
        return r;
    }

    // Measures the current drawing, so the texts reflect whatever zoom is set at the time of the
    // call.
    std::vector<QString> textos() { return Textos(TextosMedidos(sup().dibujo(), sup().font())); }

    static bool contiene(const std::vector<QString>& v, const char* texto) {
        return std::find(v.begin(), v.end(), QString::fromUtf8(texto)) != v.end();
    }

    // El centro de una barra, en píxeles de la superficie.
    QPoint centroDe(const Primitiva& caja) {
        // Averages the corners in twips and converts once to pixels, giving a point inside the bar
        // for tooltip and repaint checks.
        return puntoTwips((caja.desde.x() + caja.hasta.x()) / 2,
                          (caja.desde.y() + caja.hasta.y()) / 2);
    }
};

TEST_F(GanttTest, EjesYBarrasConLaEscalaDeSiempre) {
    superficie(7700, 2300);
    DibujarEjes(*programa, 2, 12);
    DibujarTrabajo(*programa, 1, 0, 1, Trabajo{3});
    DibujarTrabajo(*programa, 2, 4, 10, Trabajo{1});
    // Ancho útil 7700 - 700 = 7000, unidad 7000 / 12 = 583,3, que se redondea
    // a 583; sin título, la banda 1 empieza arriba; barras de 7/9 de la banda.
    const EscalaGantt e = gantt().escala();
    EXPECT_EQ(e.AnchoUnidad, 583);
    EXPECT_EQ(e.arriba, 0);
    EXPECT_EQ(e.altoBarra, std::nearbyint(e.AltoFila / 9 * 7));
    const std::vector<Primitiva> cajas = deTipo(Tipo::Caja);
    ASSERT_EQ(cajas.size(), 2u);
    // Bar 1 spans time 0 to 1, so x goes from 350 to 933; its top is the band base minus the bar
    // height, rounded.
    EXPECT_EQ(cajas[0].desde, QPointF(350, std::nearbyint(e.base(1) - e.altoBarra)));
    EXPECT_EQ(cajas[0].hasta, QPointF(350 + 583, e.base(1)));
    // Bar 2 spans 4 to 10 on band 2: x = 350 + 2332 = 2682 to 350 + 5830 = 6180.
    EXPECT_EQ(cajas[1].desde, QPointF(350 + 4 * 583, std::nearbyint(e.base(2) - e.altoBarra)));
    EXPECT_EQ(cajas[1].hasta, QPointF(350 + 10 * 583, e.base(2)));
    // One outline per bar; both bars are far wider than the two-pixel limit tested in
    // SoloLlevanContornoLasBarrasDeDosPixelesOLasDeAnchoCero.
    EXPECT_EQ(deTipo(Tipo::Contorno).size(), 2u);

    // Empieza en 0: sin número de inicio. Los números llevan sus blancos.
    const std::vector<QString> t = textos();
    // Bar numbers are padded with one space on each side, which keeps them apart from the M band
    // labels in these lookups.
    for (const char* esperado : {"M1", "M2", " 1 ", " 3 ", " 4 ", " 10 "})
        EXPECT_TRUE(contiene(t, esperado)) << esperado;
    EXPECT_FALSE(contiene(t, " 0 "));
    // Todo cabe en el dibujo: bandas, filas de números y eje del tiempo.
    for (const TextoMedido& m : TextosMedidos(sup().dibujo(), sup().font()))
        EXPECT_LE(m.caja.bottom(), 2300) << m.texto.toStdString();
}

TEST_F(GanttTest, BarraDeLongitudCero) {
    superficie(7700, 2300);
    DibujarEjes(*programa, 1, 12);
    DibujarTrabajo(*programa, 1, 5, 5, Trabajo{2});
    const std::vector<Primitiva> cajas = deTipo(Tipo::Caja);
    ASSERT_EQ(cajas.size(), 1u);
    // A zero-length bar still produces a box, with equal left and right edges.
    EXPECT_EQ(cajas[0].desde.x(), cajas[0].hasta.x());
    // Inicio y fin caen en el mismo sitio: un solo número, y el del trabajo encima.
    const std::vector<QString> t = textos();
    // Start and end are both 5, so the expected single " 5 " shows the two coinciding marks
    // merged.
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral(" 5 ")), 1);
    EXPECT_TRUE(contiene(t, " 2 "));
}

TEST_F(GanttTest, ElNumeroEntreDosBarrasSeguidasSeEscribeUnaVezPorBanda) {
    superficie(7700, 2300);
    DibujarEjes(*programa, 2, 12);
    DibujarTrabajo(*programa, 1, 0, 4, Trabajo{1});
    DibujarTrabajo(*programa, 1, 4, 7, Trabajo{2});   // empieza cuando acaba la anterior
    DibujarTrabajo(*programa, 1, 9, 12, Trabajo{3});  // tras un hueco
    DibujarTrabajo(*programa, 2, 4, 9, Trabajo{1});   // otra banda, el mismo 4
    const std::vector<QString> t = textos();
    const auto veces = [&](const char* texto) {
        return std::count(t.begin(), t.end(), QString::fromLatin1(texto));
    };
    // Band 1 writes 4 once for the shared end and start of the first two bars, and band 2 writes
    // its own 4; 9 likewise appears once per band.
    EXPECT_EQ(veces(" 4 "), 2);  // una vez en cada banda
    EXPECT_EQ(veces(" 7 "), 1);
    EXPECT_EQ(veces(" 9 "), 2);
    EXPECT_EQ(veces(" 12 "), 1);
}

struct CasoEscala {
    const char* nombre;
    double ancho, alto;
    float maquinas;
    Entero horizonte;
    double anchoUnidad;
    bool conBarras;
};

class EscalaGanttTest : public GanttTest, public ::testing::WithParamInterface<CasoEscala> {};

TEST_P(EscalaGanttTest, UnidadYBandas) {
    const CasoEscala& c = GetParam();
    superficie(c.ancho, c.alto);
    DibujarEjes(*programa, c.maquinas, c.horizonte);
    const EscalaGantt e = gantt().escala();
    EXPECT_DOUBLE_EQ(e.AnchoUnidad, c.anchoUnidad);
    EXPECT_EQ(e.conBarras, c.conBarras);
    // Una línea por banda, y cada una con su rótulo.
    const auto bandas = static_cast<std::size_t>(std::max(0.0f, c.maquinas));
    std::size_t rotulos = 0;
    for (const QString& t : textos()) rotulos += t.startsWith(u'M');
    EXPECT_EQ(rotulos, bandas);
    if (bandas > 0) {
        EXPECT_GT(e.AltoFila, 0);
        // The time axis must lie inside the drawing whenever there is at least one band.
        EXPECT_LT(e.ejeTiempo, c.alto);
    }
}

// The usable width is 700 less than the drawing width. UnaMaquina: 7000 / 12 = 583.3 → 583.
// TresMaquinas: 7000 / 7 = 1000 exactly. UnidadEmpateAlPar: 6920 / 80 = 86.5, a tie that goes to
// the even 86. SeSaldria: 7000 / 80 = 87.5; 88 × 80 = 7040 would pass 7000, so it stays 87.5.
// AArriba: 7000 / 9 ≈ 777.8; 778 × 9 = 7002 overflows, so it stays unrounded. ACero: 0.35 would
// round to 0 and is kept. A zero or negative horizon, or no machines, gives unit 0 and no bars.
INSTANTIATE_TEST_SUITE_P(
    Casos, EscalaGanttTest,
    ::testing::Values(CasoEscala{"UnaMaquina", 7700, 2300, 1, 12, 583, true},
                      CasoEscala{"TresMaquinas", 7700, 3400, 3, 7, 1000, true},
                      CasoEscala{"UnidadEmpateAlPar", 7620, 2300, 2, 80, 86, true},
                      // La unidad redondeada llevaría el horizonte fuera del dibujo.
                      CasoEscala{"UnidadRedondeadaSeSaldria", 7700, 2300, 2, 80, 87.5, true},
                      CasoEscala{"UnidadRedondeadaAArriba", 7700, 2300, 2, 9, 7000.0 / 9, true},
                      // O a cero, con todas las barras sobre el eje.
                      CasoEscala{"UnidadRedondeadaACero", 7700, 2300, 2, 20000, 0.35, true},
                      CasoEscala{"HorizonteCero", 7700, 2300, 2, 0, 0, false},
                      CasoEscala{"HorizonteNegativo", 7700, 2300, 2, -3, 0, false},
                      CasoEscala{"SinMaquinas", 7700, 2300, 0, 12, 0, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(GanttTest, SinEscalaSoloLosEjes) {
    superficie(7700, 2300);
    DibujarEjes(*programa, 2, 0);
    DibujarTrabajo(*programa, 1, 0, 0, Trabajo{1});
    DibujarTrabajo(*programa, 3, 0, 5, Trabajo{2});  // una banda que no hay
    EXPECT_TRUE(deTipo(Tipo::Caja).empty());
    // With no scale nothing is drawn, yet the bar for band 1 is still stored in the chart model,
    // while the one for band 3, which does not exist, is dropped.
    EXPECT_EQ(gantt().grafico().gantt().maquinas[0].size(), 1u);
    EXPECT_EQ(gantt().grafico().gantt().maquinas[1].size(), 0u);
}

TEST_F(GanttTest, PedirloOtraVezDibujaUnSoloDiagrama) {
    superficie(7700, 2300);
    for (int vez = 0; vez < 2; ++vez) {
        DibujarEjes(*programa, 2, 12);
        DibujarTrabajo(*programa, 1, 0, 4, Trabajo{1});
    }
    // The second DibujarEjes restarts the chart, so the first round's bar does not survive
    // alongside the second.
    EXPECT_EQ(deTipo(Tipo::Caja).size(), 1u);
}

// Un número más ancho que su barra lo cruzarían los bordes de las vecinas:
// va sobre blanco; el que cabe en la suya, no.
TEST_F(GanttTest, ElNumeroQueNoCabeEnSuBarraVaSobreBlanco) {
    superficie(7700, 2300);
    // The fields are title, result text, horizon and one bar list per machine. A horizon of 1000
    // gives 7 twips per unit, so job 18's bar is 14 twips wide, narrower than its number, while 7
    // and 23 get wide bars.
    gantt().grafico().mostrar(
        Gantt{{}, {}, 1000, {{barra(18, 0, 2), barra(7, 2, 500), barra(23, 500, 1000)}}});
    std::map<QString, bool> conFondo;
    for (const Primitiva& p : sup().primitivas())
        if (p.tipo == Tipo::Texto && p.texto.startsWith(QLatin1Char(' ')))
            conFondo[p.texto] = p.relleno == QColor(Qt::white);
    EXPECT_TRUE(conFondo.at(QStringLiteral(" 18 ")));
    EXPECT_FALSE(conFondo.at(QStringLiteral(" 7 ")));
    EXPECT_FALSE(conFondo.at(QStringLiteral(" 23 ")));
}

// Miles de barras de menos de un píxel con su contorno negro se veían como
// una mancha negra: las de menos de dos píxeles van sin él, salvo las de
// ancho cero, que son la raya que marca el paso del trabajo.
TEST_F(GanttTest, SoloLlevanContornoLasBarrasDeDosPixelesOLasDeAnchoCero) {
    superficie(7700, 2300);
    gantt().grafico().mostrar(
        Gantt{{}, {}, 1000, {{barra(1, 0, 1), barra(2, 1, 1), barra(3, 1, 1000)}}});
    std::vector<double> anchos;
    for (const Primitiva& p : deTipo(Tipo::Contorno)) anchos.push_back(p.hasta.x() - p.desde.x());
    ASSERT_EQ(anchos.size(), 2u);
    // The outlines keep bar order, so the first belongs to the zero-width bar and the second to
    // the wide one; bar 1 gets none.
    EXPECT_EQ(anchos[0], 0);
    EXPECT_GT(anchos[1], 30);
    EXPECT_EQ(deTipo(Tipo::Caja).size(), 3u);
}

// Diagramas apiñados: los números de las barras se tocarían si se
// escribieran donde tocan.
struct CasoApinado {
    const char* nombre;
    double ancho, alto;
    Gantt gantt;
    std::vector<const char*> visibles;  // con zoom 1, aunque estén apiñados
};

// The fixed seed 17 makes the bars the same on every run. Lengths 0 to 4 include zero-width bars,
// and every seventh job leaves a one-unit gap.
Gantt muchasBarras() {
    Gantt g{QStringLiteral("Problema 7: F3 | | Cmax con máquina dominada"),
            QStringLiteral("Cmax = 1234"),
            0,
            {{}, {}, {}}};
    std::mt19937 azar(17);
    std::uniform_int_distribution<int> largo(0, 4);
    for (auto& maquina : g.maquinas) {
        long long t = 0;
        for (int j = 1; j <= 300; ++j) {
            const long long fin = t + largo(azar);
            maquina.push_back(barra(j, t, fin));
            t = fin + (j % 7 == 0);
        }
        // The horizon is the latest end over the three machines, so every bar fits on the axis.
        g.horizonte = std::max(g.horizonte, t);
    }
    return g;
}

class ApinadoTest : public GanttTest, public ::testing::WithParamInterface<CasoApinado> {
protected:
    // Ningún texto toca a otro; lo fijo (título, rótulos de las máquinas) no
    // comparte sitio con lo que se desplaza, así que tampoco lo toca al
    // desplazar.
    void comprobar(const Dibujo& d, const QString& donde) {
        SCOPED_TRACE(donde.toStdString());
        const std::vector<TextoMedido> t = TextosMedidos(d, sup().font());
        const std::vector<std::string> solapes = Solapes(t);
        // Google Test evaluates the streamed message only when the expectation fails, so
        // solapes[0] is read only when there is at least one overlap.
        EXPECT_TRUE(solapes.empty()) << solapes.size() << " solapes, el primero " << solapes[0];
        double arribaMovil = d.tamano.height();
        double abajoTitulo = 0;
        for (const TextoMedido& m : t) {
            // Fixed texts reaching past the fixed strip, such as the title, must end above the
            // highest scrolling text, which is tracked in arribaMovil.
            if (m.fija && m.caja.right() > d.franjaFija)
                abajoTitulo = std::max(abajoTitulo, m.caja.bottom());
            if (!m.fija) arribaMovil = std::min(arribaMovil, m.caja.top());
            EXPECT_LE(m.caja.bottom(), d.tamano.height()) << m.texto.toStdString();
        }
        // With no fixed text past the strip, abajoTitulo stays 0 and this holds trivially.
        EXPECT_LE(abajoTitulo, arribaMovil);
    }
};

TEST_P(ApinadoTest, NingunTextoTocaAOtroConNingunZoomNiEnElPapel) {
    const CasoApinado& c = GetParam();
    superficie(c.ancho, c.alto);
    gantt().grafico().mostrar(c.gantt);
    const std::vector<QString> t = textos();
    for (const char* v : c.visibles) EXPECT_TRUE(contiene(t, v)) << v;
    for (const double zoom : {1.0, 1.5, 4.0, 30.0}) {
        sup().fijarZoom(zoom);
        comprobar(sup().dibujo(), QStringLiteral("zoom %1").arg(zoom));
        // One point is 20 twips, so the A4 printable size in points times 20 gives the page in the
        // drawing's units.
        comprobar(Paginar(sup(), PaginaA4().paintRect(QPageLayout::Point).size() * 20).dibujo,
                  QStringLiteral("papel con zoom %1").arg(zoom));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ApinadoTest,
    ::testing::Values(
        // 5 y 18 a una escala pequeña se leerían "518".
        CasoApinado{"InicioCincoYDieciocho",
                    7700,
                    2300,
                    Gantt{{}, {}, 2000, {{barra(1, 5, 18), barra(2, 18, 2000)}}},
                    {" 5 ", " 18 ", " 2000 "}},
        // Los trabajos 1 y 2 seguidos se leerían "12"; un tercero, "123".
        CasoApinado{"TrabajosUnoDosYTresSeguidos",
                    7700,
                    2300,
                    Gantt{{},
                          {},
                          1000,
                          {{barra(1, 500, 501), barra(2, 501, 502), barra(3, 502, 503),
                            barra(4, 503, 1000)}}},
                    {" 1 ", " 2 ", " 3 ", " 4 "}},
        CasoApinado{"TresMaquinasConCientosDeBarras", 7700, 3000, muchasBarras(), {"M3"}},
        CasoApinado{
            "DibujoEstrechoConTitulo",
            3000,
            1800,
            Gantt{QStringLiteral("Problema 6: F2 | | Cmax"),
                  QStringLiteral("Cmax = 69"),
                  69,
                  {{barra(3, 0, 10), barra(1, 10, 11)}, {barra(3, 10, 60), barra(1, 60, 69)}}},
            {"Problema 6: F2 | | Cmax", "Cmax = 69"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoMarcas {
    const char* nombre;
    Entero horizonte;
    double zoom;
    long long paso;
};

class MarcasTest : public GanttTest, public ::testing::WithParamInterface<CasoMarcas> {};

TEST_P(MarcasTest, PasoRedondoCuyosNumerosNoSeTocan) {
    const CasoMarcas& c = GetParam();
    superficie(7700, 2300);
    DibujarEjes(*programa, 1, c.horizonte);
    sup().fijarZoom(c.zoom);
    const EscalaGantt e = gantt().escala();
    std::vector<long long> marcas;
    for (const TextoMedido& m : TextosMedidos(sup().dibujo(), sup().font()))
        if (m.caja.top() > e.ejeTiempo) marcas.push_back(m.texto.toLongLong());
    ASSERT_GE(marcas.size(), 2u);
    for (std::size_t i = 0; i < marcas.size(); ++i)
        EXPECT_EQ(marcas[i], c.paso * static_cast<long long>(i));
    // One more step must pass the horizon, so the ticks reach the end of the axis; for Doce, 12 +
    // 1 > 12.
    EXPECT_GT(marcas.back() + c.paso, c.horizonte);
}

INSTANTIATE_TEST_SUITE_P(Casos, MarcasTest,
                         ::testing::Values(CasoMarcas{"Doce", 12, 1, 1},
                                           CasoMarcas{"Mil", 1000, 1, 100},
                                           CasoMarcas{"MilAcercado", 1000, 4, 20},
                                           CasoMarcas{"ElMayor", 32767, 1, 5000}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(GanttTest, LosRotulosDeLasMaquinasNoTocanElEje) {
    superficie(7700, 3000);
    DibujarEjes(*programa, 3, 12);
    const EscalaGantt e = gantt().escala();
    int m = 0;
    for (const TextoMedido& t : TextosMedidos(sup().dibujo(), sup().font())) {
        if (!t.texto.startsWith(u'M')) continue;
        ++m;
        EXPECT_EQ(t.texto, QStringLiteral("M%1").arg(m));
        // The right edge of each label must stay at least 30 twips left of the x 350 at which the
        // bars start.
        EXPECT_LE(t.caja.right(), 350 - 30) << "a menos de 2 píxeles del eje";
        EXPECT_GT(t.caja.top(), e.base(m) - e.AltoFila);
        EXPECT_LT(t.caja.bottom(), e.base(m));
    }
    EXPECT_EQ(m, 3);
}

TEST_F(GanttTest, CadaTrabajoTieneUnColorEnTodasLasMaquinasYTodosLosDibujos) {
    superficie(7700, 2300);
    std::map<int, QColor> colores;
    // Counts clock reads from here, so the check at the end sees only the reads made while
    // choosing colors.
    const std::uint64_t reloj = plataforma.reloj;
    for (int vez = 0; vez < 2; ++vez) {
        DibujarEjes(*programa, 2, 20);
        for (Entero j = 1; j <= 5; ++j) {
            DibujarTrabajo(*programa, 1, static_cast<Entero>(2 * j - 2), static_cast<Entero>(2 * j),
                           Trabajo{j});
            DibujarTrabajo(*programa, 2, static_cast<Entero>(2 * j), static_cast<Entero>(2 * j + 2),
                           Trabajo{j});
        }
        const std::vector<Primitiva> cajas = deTipo(Tipo::Caja);
        ASSERT_EQ(cajas.size(), 10u);
        // Las barras de la máquina 1 y después las de la 2.
        for (std::size_t i = 0; i < cajas.size(); ++i) {
            // Each machine draws jobs 1 to 5 in order, so box i belongs to job i % 5 + 1.
            const int j = static_cast<int>(i % 5) + 1;
            for (const int canal :
                 {cajas[i].color.red(), cajas[i].color.green(), cajas[i].color.blue()}) {
                EXPECT_GE(canal, 150);
                EXPECT_LE(canal, 200);
            }
            // emplace keeps the first color seen for a job, so each later bar of the same job, on
            // either machine or drawing, is compared against that first color.
            const auto [it, nuevo] = colores.emplace(j, cajas[i].color);
            EXPECT_EQ(it->second, cajas[i].color) << "trabajo " << j << ", barra " << i;
        }
    }
    // Se eligen al azar, con el reloj, la primera vez que hacen falta.
    EXPECT_EQ(plataforma.reloj, reloj + 5);
    std::set<QRgb> distintos;
    for (const auto& [j, c] : colores) distintos.insert(c.rgb());
    EXPECT_EQ(distintos.size(), 5u);
}

TEST_F(GanttTest, UnTrabajoRetrasadoSeMarcaYLaAyudaLoDice) {
    superficie(7700, 2300);
    DibujarEjes(*programa, 1, 9);
    // Trabajo{job, processing time, due date}: it ends at 4 against 6, so L = 4 − 6 = −2; job 2
    // ends at 9 against 7, so L = 2.
    DibujarTrabajo(*programa, 1, 0, 4, Trabajo{1, 4, 6});  // a tiempo: L = -2
    DibujarTrabajo(*programa, 1, 4, 9, Trabajo{2, 5, 7});  // retrasado: L = 2
    const std::vector<Primitiva> cajas = deTipo(Tipo::Caja);
    ASSERT_EQ(cajas.size(), 2u);
    std::vector<Primitiva> rojos;
    for (const Primitiva& p : deTipo(Tipo::Contorno))
        if (p.color == QColor(200, 0, 0)) rojos.push_back(p);
    ASSERT_EQ(rojos.size(), 1u);
    EXPECT_EQ(rojos[0].desde, cajas[1].desde);
    EXPECT_EQ(rojos[0].hasta, cajas[1].hasta);
    EXPECT_GT(rojos[0].grosor, 0);

    EXPECT_EQ(sup().ayudaEn(centroDe(cajas[0])),
              "Trabajo: 1\nMáquina: M1\nInicio: 0\nFin: 4\nTiempo de proceso: 4\n"
              "Fecha límite: 6\nDemora (L = C - d): -2");
    EXPECT_EQ(sup().ayudaEn(centroDe(cajas[1])),
              "Trabajo: 2\nMáquina: M1\nInicio: 4\nFin: 9\nTiempo de proceso: 5\n"
              "Fecha límite: 7\nDemora (L = C - d): 2\n"
              "Retrasado: acaba después de su fecha límite.");
    // Fuera de las barras no hay ayuda.
    EXPECT_EQ(sup().ayudaEn(puntoTwips(100, 100)), QString());

    // En los talleres la segunda columna no es una fecha límite.
    DibujarEjes(*programa, 2, 9);
    // With two machines the tooltip shows no due date, lateness or late notice, although Trabajo
    // carries the same numbers.
    DibujarTrabajo(*programa, 2, 4, 9, Trabajo{2, 5, 7});
    EXPECT_EQ(sup().ayudaEn(centroDe(deTipo(Tipo::Caja).at(0))),
              "Trabajo: 2\nMáquina: M2\nInicio: 4\nFin: 9\nTiempo de proceso: 5");
}

TEST_F(GanttTest, LaAyudaAlcanzaUnaBarraDemasiadoEstrechaParaVerse) {
    superficie(7700, 2300);
    Gantt g{{}, {}, 10000, {{}}};
    // Miles de barras de menos de un píxel y, lejos, una de ancho cero.
    for (int j = 1; j <= 5000; ++j) g.maquinas[0].push_back(barra(j, j - 1, j));
    g.maquinas[0].push_back(barra(7777, 8000, 8000));
    gantt().grafico().mostrar(g);
    const EscalaGantt e = gantt().escala();
    const double y = e.base(1) - e.altoBarra / 2;
    const GraficoGantt& grafico = gantt().grafico();
    // Job 3000 spans 2999 to 3000, index 2999; the middle of that unit hits it even though the bar
    // is under a pixel wide.
    EXPECT_EQ(grafico.barraEn({e.x(2999) + e.unidad / 2, y}),
              (std::pair<int, std::size_t>{1, 2999}));
    // The zero-width bar at 8000 is index 5000 and is still hit 30 twips to its right.
    EXPECT_EQ(grafico.barraEn({e.x(8000) + 30, y}), (std::pair<int, std::size_t>{1, 5000}));
    // At 100 twips the zero-width bar is no longer hit, and a point below the band hits nothing.
    EXPECT_EQ(grafico.barraEn({e.x(8000) + 100, y}), std::nullopt);
    EXPECT_EQ(grafico.barraEn({e.x(2999), e.base(1) + 100}), std::nullopt);
    EXPECT_TRUE(
        sup().ayudaEn(puntoTwips(e.x(8000), y)).startsWith(QStringLiteral("Trabajo: 7777\n")));
}

TEST_F(GanttTest, ZoomConElTecladoYConLaRuedaAlrededorDelRaton) {
    Form_Gantt& g = gantt();
    DibujarEjes(*programa, 2, 100);
    DibujarTrabajo(*programa, 1, 0, 60, Trabajo{1});
    DibujarTrabajo(*programa, 2, 60, 100, Trabajo{1});
    g.mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    Superficie& s = sup();
    ASSERT_TRUE(s.hasFocus());
    // At zoom 1 the chart fits the width, so no horizontal scroll bar is shown.
    EXPECT_FALSE(s.barraHorizontal()->isVisible());

    QTest::keyClick(&s, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(s.zoom(), 1.25);
    EXPECT_TRUE(s.barraHorizontal()->isVisible());
    QTest::keyClick(&s, Qt::Key_Plus, Qt::ControlModifier);
    // One step in and one out return to 1.25, so the steps undo each other.
    QTest::keyClick(&s, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(s.zoom(), 1.25);
    QTest::keyClick(&s, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(s.zoom(), 1);
    EXPECT_FALSE(s.barraHorizontal()->isVisible());
    EXPECT_EQ(g.escala().unidad, g.escala().AnchoUnidad);

    // Ctrl+rueda deja quieto el instante que hay bajo el ratón.
    const QPoint raton(s.width() * 3 / 4, s.height() / 2);
    // The time value under the mouse, from its x in drawing twips measured from the axis origin.
    const auto instante = [&] { return (s.aDibujo(raton).x() - kEjeGantt) / g.escala().unidad; };
    const double antes = instante();
    for (int vez = 0; vez < 6; ++vez) {
        QWheelEvent rueda(raton, s.mapToGlobal(raton), {}, {0, 120}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&s, &rueda);
    }
    // Six wheel notches of 120 with Ctrl take the zoom from 1 to 4 in this test.
    EXPECT_EQ(s.zoom(), 4);
    // Lo que se mueve, por el redondeo a píxeles, es menos de 3 píxeles.
    EXPECT_NEAR(instante(), antes, 3 * aTwips(1) / g.escala().unidad);
    EXPECT_GT(s.barraHorizontal()->value(), 0);

    // Más allá del máximo no se acerca: una unidad de tiempo mide una pulgada.
    s.fijarZoom(1e9);
    EXPECT_DOUBLE_EQ(g.escala().unidad, 1440);
}

struct CasoTeclaMenu {
    const char* nombre;
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
};

class MenuDesdeElTecladoTest : public GanttTest,
                               public ::testing::WithParamInterface<CasoTeclaMenu> {};

TEST_P(MenuDesdeElTecladoTest, AbreElMenuContextualDelDiagrama) {
    Form_Gantt& g = gantt();
    DibujarEjes(*programa, 1, 10);
    g.mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QStringList acciones;
    // The zero-delay timer fires inside the menu's own event loop, which keyClick enters; it
    // records the actions and closes the menu so keyClick can return.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* a : menu->actions()) acciones << a->text();
            menu->close();
        }
    });
    QTest::keyClick(&sup(), GetParam().tecla, GetParam().modificadores);
    EXPECT_EQ(acciones, QStringList({"Guardar imagen...", "Copiar", "Imprimir..."}));
}

INSTANTIATE_TEST_SUITE_P(
    Teclas, MenuDesdeElTecladoTest,
    ::testing::Values(CasoTeclaMenu{"TeclaDeMenu", Qt::Key_Menu, Qt::NoModifier},
                      CasoTeclaMenu{"MayusculasF10", Qt::Key_F10, Qt::ShiftModifier}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(GanttTest, DestacarUnaBarraSoloRepintaEsaBarra) {
    Form_Gantt& g = gantt();
    Gantt d{QStringLiteral("Problema 3: 1 | | F medio con Tmax = 0"),
            QStringLiteral("F medio = 7"),
            30,
            {{barra(1, 0, 4), barra(2, 12, 16), barra(3, 26, 30)}}};
    g.grafico().mostrar(d);
    g.mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    // Paints from first showing are flushed before the filter is installed, so only the repaint
    // caused by the highlight is counted.
    procesarEventos();

    struct Repintado : QObject {
        QRegion zona;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) zona += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } repintado;
    // The filter only adds up the regions of paint events and lets every event through.
    sup().installEventFilter(&repintado);
    d.maquinas[0][1].destacada = true;
    g.grafico().mostrar(d);
    // Waiting and then processing events lets the queued update reach the filter.
    QTest::qWait(50);
    procesarEventos();
    const std::vector<Primitiva> cajas = deTipo(Tipo::Caja);
    ASSERT_EQ(cajas.size(), 3u);
    EXPECT_TRUE(repintado.zona.contains(centroDe(cajas[1])));
    EXPECT_FALSE(repintado.zona.contains(centroDe(cajas[0])));
    EXPECT_FALSE(repintado.zona.contains(centroDe(cajas[2])));
}

TEST_F(GanttTest, LlenaLaPantallaConVolverCentradoDebajo) {
    Form_Gantt& g = gantt();
    EXPECT_EQ(g.windowTitle(), "Diagrama de Gantt");
    EXPECT_FALSE(g.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect util = QGuiApplication::primaryScreen()->availableGeometry();
    auto* dibujo = control<Superficie>(g, "Picture1");
    auto* volver = control<QPushButton>(g, "CmdVolver");
    EXPECT_EQ(volver->text(), "&Volver");
    // The drawing sits 250 twips in from the top-left, 500 twips narrower and 1000 twips shorter
    // than the available screen area.
    EXPECT_EQ(dibujo->geometry(),
              rectTwips(250, 250, aTwips(util.width()) - 500, aTwips(util.height()) - 1000));
    EXPECT_DOUBLE_EQ(dibujo->anchoTwips(), aTwips(util.width()) - 500);
    EXPECT_LE(std::abs(volver->geometry().center().x() - dibujo->geometry().center().x()), 1);
    EXPECT_GT(volver->y(), dibujo->geometry().bottom());
    EXPECT_LE(volver->geometry().bottom(), util.height());

    g.mostrar();
    procesarEventos();
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(g.isMaximized());
    volver->click();
    procesarEventos();
    // Clicking Volver closes the form, so the program no longer holds an open Form_Gantt.
    EXPECT_EQ(programa->abierta<Form_Gantt>(), nullptr);
}

TEST_F(GanttTest, PintaSobreBlancoConElColorComunEnLaVentana) {
    programa->apariencia().fijarFondo(Qt::red);
    Superficie& s = superficie(7700, 2300);
    DibujarEjes(*programa, 1, 12);
    DibujarTrabajo(*programa, 1, 0, 6, Trabajo{1});
    const Primitiva barra = deTipo(Tipo::Caja).at(0);
    const QImage imagen = s.grab().toImage();
    // The background is set to red, yet the drawing's top-right corner stays white.
    EXPECT_EQ(imagen.pixelColor(imagen.width() - 2, 2), QColor(Qt::white));
    // Un cuarto de la barra, lejos de los números.
    EXPECT_EQ(imagen.pixelColor(
                  puntoTwips((barra.desde.x() + barra.hasta.x()) / 4, barra.desde.y() + 100)),
              barra.color);
    EXPECT_EQ(gantt().fondo(), QColor(Qt::red));
    // The red background applies to the form around the drawing, as its fondo and a pixel near its
    // corner show.
    EXPECT_EQ(gantt().grab().toImage().pixelColor(puntoTwips(100, 100)), QColor(Qt::red));
}

}  // namespace
}  // namespace cronavel
