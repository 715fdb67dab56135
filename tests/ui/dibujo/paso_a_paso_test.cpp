// El paso a paso en la ventana del diagrama, manejado como el usuario: se
// resuelve en la ventana del problema, se abre el diagrama y se recorren
// los pasos con los botones, la lista y las teclas.

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "prueba_problema.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/grafico_gantt.h"
#include "ui/dibujo/grafico_puntos.h"
#include "ui/dibujo/panel_pasos.h"
#include "ui/dibujo/superficie.h"
#include "ui/problemas/form1.h"
#include "ui/problemas/form2.h"
#include "ui/problemas/form3.h"
#include "ui/problemas/form4.h"
#include "ui/problemas/form5.h"
#include "ui/problemas/form6.h"
#include "ui/problemas/form7.h"
#include "ui/problemas/form8.h"

namespace cronavel {
namespace {

// La instancia clásica del taller de dos máquinas: secuencia 5 4 3 2 1, Cmax 69.
const QByteArray kClasico = "5\r\n12 3\r\n14 11\r\n25 13\r\n9 17\r\n6 15\r\n";

// Fixture whose helpers drive the solved Gantt window as a user would and read back its step list
// and explanation. Each helper finds widgets by object name through control, so renaming a widget
// in the window breaks these lookups.
class PasoAPasoTest : public PruebaProblema {
protected:
    Form_Gantt& diagrama() {
        Form_Gantt* gantt = programa->abierta<Form_Gantt>();
        // Throws instead of returning a null reference, so a chart that never opened stops the
        // test here rather than crashing on first use.
        if (!gantt) throw std::runtime_error("El diagrama no se abrió");
        return *gantt;
    }
    // Solves kClasico with problem 6 and only then presses CmdGrafico. The chart therefore shows
    // the solved sequence 5 4 3 2 1 with Cmax 69, and its step list has five steps.
    Form_Gantt& diagramaDel6() {
        cargar(kClasico);
        Form6& f = abrirProblema<Form6>(6);
        pulsar(f, "CmdResolver");
        pulsar(f, "CmdGrafico");
        return diagrama();
    }
    // Escribe un fichero que la ventana `f` abrirá con su "&Abrir".
    void abrirFichero(QWidget& f, const QByteArray& contenido) {
        // The file always goes to propio.txt in the test folder. Its path is queued on the
        // platform so the next open dialog returns it without asking. A failed open stops only
        // this helper, because ASSERT_TRUE returns from the void function.
        const QString ruta = carpeta.filePath(QStringLiteral("propio.txt"));
        QFile fichero(ruta);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(contenido);
        fichero.close();
        plataforma.ficherosAbrir = {ruta};
        pulsar(f, "CmdAbrir");
    }
    void escribir(QWidget& f, const char* caja, const QString& texto) {
        // Sets the text directly, so no key events reach the box.
        control<QLineEdit>(f, caja)->setText(texto);
    }
    QListView* lista(Form_Gantt& g) { return control<QListView>(g, "Pasos"); }
    QString explicacion(Form_Gantt& g) {
        return control<QPlainTextEdit>(g, "Explicacion")->toPlainText();
    }
    // Row of the list's current index, which is -1 when the list has no current item.
    int fila(Form_Gantt& g) { return lista(g)->currentIndex().row(); }
    // Reads the display text of each row in column 0 of the list model, in order. With kClasico
    // this gives five lines, one per job placed.
    QStringList lineas(Form_Gantt& g) {
        QStringList r;
        const QAbstractItemModel* m = lista(g)->model();
        for (int i = 0; i < m->rowCount(); ++i) r << m->index(i, 0).data().toString();
        return r;
    }
};

// Opening and closing the panel must leave the drawing and the Volver button exactly where they
// were. The steps button sits on Volver's row, to its right and outside the drawing.
TEST_F(PasoAPasoTest, ElBotonVaALaDerechaDeVolverSinMoverNadaYAbreYCierraElPanel) {
    Form_Gantt& g = diagramaDel6();
    auto* volver = control<QPushButton>(g, "CmdVolver");
    auto* pasos = control<QPushButton>(g, "CmdPasos");
    const QRect dibujo = g.superficie().geometry();
    const QRect sitioVolver = volver->geometry();
    EXPECT_EQ(pasos->text(), "Paso a &paso");
    EXPECT_TRUE(pasos->isEnabled());
    EXPECT_EQ(pasos->geometry().top(), sitioVolver.top());
    EXPECT_GT(pasos->geometry().left(), sitioVolver.right());
    EXPECT_FALSE(pasos->geometry().intersects(dibujo));
    EXPECT_FALSE(g.conPanel());

    // The same button toggles the panel: the first click shows it with its four navigation
    // buttons, and the second click hides it.
    pasos->click();
    ASSERT_TRUE(g.conPanel());
    EXPECT_EQ(g.superficie().geometry(), dibujo);
    EXPECT_EQ(volver->geometry(), sitioVolver);
    for (const char* boton : {"CmdInicio", "CmdAnterior", "CmdSiguiente", "CmdFinal"})
        EXPECT_TRUE(control<QPushButton>(g, boton)->isVisible()) << boton;
    EXPECT_EQ(control<QPushButton>(g, "CmdInicio")->text(), "&Inicio");
    EXPECT_EQ(control<QPushButton>(g, "CmdAnterior")->text(), "&Anterior");
    EXPECT_EQ(control<QPushButton>(g, "CmdSiguiente")->text(), "&Siguiente");
    EXPECT_EQ(control<QPushButton>(g, "CmdFinal")->text(), "&Final");
    EXPECT_TRUE(control<QPlainTextEdit>(g, "Explicacion")->isReadOnly());

    pasos->click();
    EXPECT_FALSE(g.conPanel());
    EXPECT_EQ(g.superficie().geometry(), dibujo);
}

// Traced with kClasico there are five steps, so rows run from 0 to 4. Anterior is disabled on row
// 0 and Siguiente on row 4.
TEST_F(PasoAPasoTest, LosBotonesLaListaYLasTeclasRecorrenLosPasos) {
    Form_Gantt& g = diagramaDel6();
    pulsar(g, "CmdPasos");
    const QStringList todas = lineas(g);
    ASSERT_EQ(todas.size(), 5);
    EXPECT_TRUE(todas[0].startsWith("1. ")) << todas[0].toStdString();
    EXPECT_EQ(fila(g), 0);
    EXPECT_FALSE(control<QPushButton>(g, "CmdAnterior")->isEnabled());

    // Two Siguiente presses from row 0 reach row 2, Anterior goes back to 1, Final jumps to 4 and
    // Inicio returns to 0.
    pulsar(g, "CmdSiguiente");
    pulsar(g, "CmdSiguiente");
    EXPECT_EQ(fila(g), 2);
    pulsar(g, "CmdAnterior");
    EXPECT_EQ(fila(g), 1);
    pulsar(g, "CmdFinal");
    EXPECT_EQ(fila(g), 4);
    EXPECT_FALSE(control<QPushButton>(g, "CmdSiguiente")->isEnabled());
    pulsar(g, "CmdInicio");
    EXPECT_EQ(fila(g), 0);

    // Choosing a row in the list must move the panel as well: actual() follows the list's current
    // index.
    lista(g)->setCurrentIndex(lista(g)->model()->index(3, 0));
    EXPECT_EQ(fila(g), 3);
    EXPECT_EQ(g.panelPasos().actual(), 3u);

    // Keys are sent to the drawing surface, not to the list, so the steps can be walked while the
    // chart has focus.
    QWidget& dibujo = g.superficie();
    const struct {
        const char* nombre;
        Qt::Key tecla;
        int fila;
    } teclas[] = {{"derecha", Qt::Key_Right, 4},
                  {"derecha en el último", Qt::Key_Right, 4},
                  {"izquierda", Qt::Key_Left, 3},
                  {"inicio", Qt::Key_Home, 0},
                  {"fin", Qt::Key_End, 4}};
    // Each key starts from the row the previous one left. From 3, Right gives 4; a second Right
    // stays at 4 because no later step exists; Left gives 3, Home gives 0 and End gives 4.
    for (const auto& t : teclas) {
        QTest::keyClick(&dibujo, t.tecla);
        EXPECT_EQ(fila(g), t.fila) << t.nombre;
    }
}

// The first explanation traces the choice on kClasico. The smallest machine 1 time is 6 (job 5)
// and the smallest machine 2 time is 3 (job 1). Job 1 is placed in that step, which leaves jobs 2
// to 5 for the next one.
TEST_F(PasoAPasoTest, LaExplicacionEsLaDelPasoActual) {
    Form_Gantt& g = diagramaDel6();
    pulsar(g, "CmdPasos");
    EXPECT_TRUE(explicacion(g).startsWith(
        "Quedan por colocar los trabajos 1, 2, 3, 4 y 5. El menor tiempo en la máquina 1 es 6, "
        "del trabajo 5, y el menor tiempo en la máquina 2 es 3, del trabajo 1."))
        << explicacion(g).toStdString();
    pulsar(g, "CmdSiguiente");
    EXPECT_TRUE(explicacion(g).startsWith("Quedan por colocar los trabajos 2, 3, 4 y 5."))
        << explicacion(g).toStdString();
    // The last explanation closes with the complete sequence 5, 4, 3, 2, 1 and the finishing time
    // 69.
    pulsar(g, "CmdFinal");
    EXPECT_TRUE(explicacion(g).endsWith(
        "La secuencia queda completa: 5, 4, 3, 2 y 1. La máquina 2 termina en 69: Cmax = 69."))
        << explicacion(g).toStdString();
}

TEST_F(PasoAPasoTest, LaListaSeCopiaComoTextoConCtrlCYDesdeSuMenu) {
    Form_Gantt& g = diagramaDel6();
    pulsar(g, "CmdPasos");
    // Both ways of copying must produce this same text: every list line joined with newlines, plus
    // a trailing newline.
    const QString esperado = lineas(g).join('\n') + '\n';
    QClipboard* portapapeles = QGuiApplication::clipboard();

    // The clipboard is cleared before each copy, so text left by an earlier copy cannot make the
    // check pass.
    portapapeles->clear();
    lista(g)->setFocus();
    QTest::keyClick(lista(g), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(portapapeles->text().toStdString(), esperado.toStdString());

    portapapeles->clear();
    // The list carries exactly one action, the one its context menu shows. Triggering it must copy
    // the same text as Ctrl+C.
    const QList<QAction*> menu = lista(g)->actions();
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu[0]->text(), "&Copiar los pasos");
    menu[0]->trigger();
    EXPECT_EQ(portapapeles->text().toStdString(), esperado.toStdString());
}

// Runs an external tool and returns its standard output. A failed start, a wait longer than 30
// seconds or a non-zero exit code records a non-fatal failure. Whatever output was read is still
// returned, so the caller's checks run and fail on their own.
QString SalidaDe(const QString& programa, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(30000) || proceso.exitCode() != 0)
        ADD_FAILURE() << programa.toStdString() << " falló";
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The same save action is used twice. With the panel closed the PDF has one page; with it open, a
// second page lists the steps.
TEST_F(PasoAPasoTest, ElPdfLlevaLosPasosTrasElDiagramaSoloConElPanelAbierto) {
    Form_Gantt& g = diagramaDel6();
    auto* guardar = g.superficie().findChild<QAction*>("mnuGuardarImagen");
    ASSERT_NE(guardar, nullptr);
    const QString solo = carpeta.filePath("solo.pdf");
    // Each save takes one queued path, so a path is pushed before every trigger.
    plataforma.ficherosGuardar.push_back(solo);
    guardar->trigger();
    EXPECT_TRUE(SalidaDe("pdfinfo", {solo}).contains(QRegularExpression("Pages:\\s+1\\n")));

    pulsar(g, "CmdPasos");
    const QString conPasos = carpeta.filePath("pasos.pdf");
    plataforma.ficherosGuardar.push_back(conPasos);
    guardar->trigger();
    // The save with the panel open must not have shown any message.
    ASSERT_TRUE(plataforma.mensajes.empty());
    const QString info = SalidaDe("pdfinfo", {conPasos});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    // 842 x 595 points is A4 in landscape.
    EXPECT_TRUE(info.contains("842 x 595 pts (A4)")) << info.toStdString();
    // pdftotext junta los renglones; basta con ver que están todos, en orden.
    const QString pasos = SalidaDe("pdftotext", {"-f", "2", "-l", "2", conPasos, "-"}).simplified();
    EXPECT_TRUE(pasos.startsWith("Pasos")) << pasos.toStdString();
    // Each line is searched for from where the previous one was found, so the lines must also
    // appear in list order.
    qsizetype desde = 0;
    for (const QString& linea : lineas(g)) {
        desde = pasos.indexOf(linea, desde);
        EXPECT_GE(desde, 0) << linea.toStdString();
    }
    // Letra de 9 puntos: la caja de cada palabra, en puntos, pasa de 8.
    const QString cajas = SalidaDe("pdftotext", {"-bbox", "-f", "2", "-l", "2", conPasos, "-"});
    static const QRegularExpression kPalabra(
        R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">)re");
    int contadas = 0;
    // Counting the matches keeps the height check from passing on an empty page; 50 is only a
    // floor.
    for (auto it = kPalabra.globalMatch(cajas); it.hasNext(); ++contadas) {
        const auto m = it.next();
        // Height of each word box, yMax minus yMin, in points.
        EXPECT_GE(m.captured(2).toDouble() - m.captured(1).toDouble(), 8);
    }
    EXPECT_GT(contadas, 50);
}

// Las barras de cada máquina (trabajo, inicio, fin), sin su orden ni su realce.
std::vector<std::vector<std::tuple<int, long long, long long>>> Barras(const Gantt& g) {
    // Sorting the tuples within each machine removes bar order from the comparison. The machines
    // keep their order, so a bar on the wrong machine still makes the results differ.
    std::vector<std::vector<std::tuple<int, long long, long long>>> r;
    for (const auto& maquina : g.maquinas) {
        auto& barras = r.emplace_back();
        for (const BarraGantt& b : maquina) barras.emplace_back(b.trabajo, b.inicio, b.fin);
        std::sort(barras.begin(), barras.end());
    }
    return r;
}

// Jobs of the highlighted bars, machine by machine. On kClasico's last step job 3 is highlighted
// on both machines, which gives {3, 3}.
std::vector<int> Destacados(const Gantt& g) {
    std::vector<int> r;
    for (const auto& maquina : g.maquinas)
        for (const BarraGantt& b : maquina)
            if (b.destacada) r.push_back(b.trabajo);
    return r;
}

// The expected bars follow the solved schedule. Job 1 runs 54-66 on machine 1 and 66-69 on machine
// 2; the next step adds job 5 at 0-6 and 6-21. Only the newest job's bars stay highlighted.
TEST_F(PasoAPasoTest, CadaPasoMuestraLoConstruidoConElTrabajoColocadoDestacado) {
    Form_Gantt& g = diagramaDel6();
    const Gantt resuelto = g.grafico().gantt();
    pulsar(g, "CmdPasos");
    // Primer paso: solo el trabajo 1, en el último puesto.
    EXPECT_EQ(g.grafico().gantt().maquinas,
              (std::vector<std::vector<BarraGantt>>{{{1, 54, 66, std::nullopt, true}},
                                                    {{1, 66, 69, std::nullopt, true}}}));
    pulsar(g, "CmdSiguiente");
    EXPECT_EQ(g.grafico().gantt().maquinas,
              (std::vector<std::vector<BarraGantt>>{
                  {{5, 0, 6, std::nullopt, true}, {1, 54, 66, std::nullopt, false}},
                  {{5, 6, 21, std::nullopt, true}, {1, 66, 69, std::nullopt, false}}}));
    // El título y la escala son los del resuelto en todos los pasos.
    EXPECT_EQ(g.grafico().gantt().problema, resuelto.problema);
    EXPECT_EQ(g.grafico().gantt().objetivo, "Cmax = 69");
    EXPECT_EQ(g.grafico().gantt().horizonte, 69);

    // On the last step the bars match the solved chart, but the highlight differs, which is why
    // Barras is compared here and not the whole chart.
    pulsar(g, "CmdFinal");
    EXPECT_EQ(Barras(g.grafico().gantt()), Barras(resuelto));
    EXPECT_EQ(Destacados(g.grafico().gantt()), (std::vector<int>{3, 3}));

    // Al cerrar el panel vuelve el diagrama resuelto, tal cual.
    pulsar(g, "CmdPasos");
    EXPECT_EQ(g.grafico().gantt(), resuelto);
}

// Opening the panel shrinks the drawing's visible area by the panel height instead of covering
// part of it. The panel's bottom edge lines up with the surface's bottom edge.
TEST_F(PasoAPasoTest, ConElPanelAbiertoElDiagramaCabeEncimaDeEl) {
    Form_Gantt& g = diagramaDel6();
    const QSizeF entero = g.superficie().visibleTwips();
    pulsar(g, "CmdPasos");
    const QWidget* panel = control<QWidget>(g, "PanelPasos");
    EXPECT_EQ(panel->geometry().bottom(), g.superficie().geometry().bottom());
    // Both sides go through aPixeles because the visible area is kept in twips, while the panel
    // height is in pixels.
    EXPECT_EQ(aPixeles(g.superficie().visibleTwips().height()),
              aPixeles(entero.height()) - panel->height());
    // Lo más bajo del dibujo queda por encima del panel.
    double abajo = 0;
    // Lowest point over both ends of every primitive, in twips.
    for (const Primitiva& p : g.superficie().primitivas())
        abajo = std::max({abajo, p.desde.y(), p.hasta.y()});
    EXPECT_LE(aPixeles(abajo), g.superficie().height() - panel->height());
    pulsar(g, "CmdPasos");
    // Closing the panel restores the visible area exactly.
    EXPECT_EQ(g.superficie().visibleTwips(), entero);
}

// Steps belong to the solution that opened the chart. Loading new data while the chart is open
// closes the panel, and solving again then asking for the chart replaces the five steps with two.
TEST_F(PasoAPasoTest, SinPasosElBotonNoSeHabilitaYResolverOtraVezLosCambia) {
    cargar(kClasico);
    Form6& f = abrirProblema<Form6>(6);
    pulsar(f, "CmdResolver");
    pulsar(f, "CmdGrafico");
    Form_Gantt& g = diagrama();
    pulsar(g, "CmdPasos");
    ASSERT_EQ(lineas(g).size(), 5);
    // Otros datos con el diagrama abierto: los resultados se apagan y el
    // diagrama que se pida después trae los pasos nuevos.
    cargar("2\r\n1 2\r\n3 1\r\n");
    pulsar(f, "CmdResolver");
    pulsar(f, "CmdGrafico");
    // The panel is closed at this point, so one CmdPasos press opens it again with the new steps.
    EXPECT_FALSE(g.conPanel());
    pulsar(g, "CmdPasos");
    EXPECT_EQ(lineas(g).size(), 2);

    // Un diagrama pedido sin pasos (otro problema ya cargado y sin
    // resolver no llega aquí): el botón queda apagado.
    g.fijarPasos(nullptr, 0);
    EXPECT_FALSE(control<QPushButton>(g, "CmdPasos")->isEnabled());
    EXPECT_FALSE(g.conPanel());
}

// In problem 5 the list opens on the row of the point chosen in Combo1. Moving through the steps
// also moves the chosen point in Form5's point chart.
TEST_F(PasoAPasoTest, ElProblema5RecorreLosPuntosYDestacaElDeCadaPaso) {
    cargar("4\r\n4 1\r\n3 2\r\n2 3\r\n1 4\r\n");
    Form5& f = abrirProblema<Form5>(5);
    pulsar(f, "CmdResolver");
    auto* combo = control<QComboBox>(f, "Combo1");
    // At least two points are needed so that indices 0 and 1 name different points.
    ASSERT_GE(combo->count(), 2);
    combo->setCurrentIndex(1);
    pulsar(f, "CmdPuntos");
    pulsar(f, "CmdGrafico");
    Form_Gantt& g = diagrama();
    const Gantt elegido = g.grafico().gantt();
    pulsar(g, "CmdPasos");
    // Abre en el punto elegido, con su planificación entera.
    EXPECT_EQ(fila(g), 1);
    EXPECT_EQ(Barras(g.grafico().gantt()), Barras(elegido));
    EXPECT_EQ(g.grafico().gantt().objetivo, elegido.objetivo);
    // The point chart is a child of the problem window, not of the diagram.
    GraficoPuntos* puntos = f.findChild<GraficoPuntos*>();
    ASSERT_NE(puntos, nullptr);
    pulsar(g, "CmdInicio");
    EXPECT_EQ(puntos->elegido(), std::optional<std::size_t>(0));
    // Point 0 has a different objective, which shows the chart was redrawn for that step.
    EXPECT_NE(g.grafico().gantt().objetivo, elegido.objetivo);
    // Al cerrar el panel, el gráfico vuelve al punto elegido.
    pulsar(g, "CmdPasos");
    EXPECT_EQ(puntos->elegido(), std::optional<std::size_t>(1));
    EXPECT_EQ(g.grafico().gantt(), elegido);
}

// Cada problema: resolverlo en su ventana y pedir el diagrama.
struct CasoProblema {
    // Suffix of each instantiated test's name.
    const char* nombre;
    // Steps that leave the Gantt window open for one problem, run on the fixture itself.
    std::function<void(PasoAPasoTest&)> resolver;
};

// Re-exports the fixture's helpers as public, so the lambdas in the instantiation, which are not
// members, can call them after casting back to this type.
class PasoAPasoProblemaTest : public PasoAPasoTest,
                              public ::testing::WithParamInterface<CasoProblema> {
public:
    using PasoAPasoTest::abrirFichero;
    using PasoAPasoTest::abrirProblema;
    using PasoAPasoTest::cargar;
    using PasoAPasoTest::escribir;
    using PasoAPasoTest::plataforma;
    using PasoAPasoTest::pulsar;
};

// For every problem, the final step must match the solved chart's bars and horizon, and closing
// the panel must bring the solved chart back unchanged. The case's resolver must finish without
// showing any message.
TEST_P(PasoAPasoProblemaTest, ElUltimoPasoEsElDiagramaResuelto) {
    GetParam().resolver(*this);
    ASSERT_TRUE(plataforma.mensajes.empty());
    Form_Gantt& g = diagrama();
    const Gantt resuelto = g.grafico().gantt();
    ASSERT_TRUE(control<QPushButton>(g, "CmdPasos")->isEnabled());
    pulsar(g, "CmdPasos");
    ASSERT_TRUE(g.conPanel());
    EXPECT_GE(lineas(g).size(), 1);
    EXPECT_FALSE(explicacion(g).isEmpty());
    pulsar(g, "CmdFinal");
    EXPECT_EQ(Barras(g.grafico().gantt()), Barras(resuelto));
    EXPECT_EQ(g.grafico().gantt().horizonte, resuelto.horizonte);
    pulsar(g, "CmdPasos");
    EXPECT_EQ(g.grafico().gantt(), resuelto);
}

INSTANTIATE_TEST_SUITE_P(
    Problemas, PasoAPasoProblemaTest,
    ::testing::Values(CasoProblema{"Lawler",
                                   [](PasoAPasoTest& t) {
                                       // The fixture arrives as its base type, but resolver is
                                       // only called from the parameterized test with *this, so
                                       // the object really is a PasoAPasoProblemaTest.
                                       auto& p = static_cast<PasoAPasoProblemaTest&>(t);
                                       p.cargar("3\r\n4 10\r\n2 5\r\n1 6\r\n");
                                       Form1& f = p.abrirProblema<Form1>(1);
                                       // Problem 1 also reads a file of its own, opened through
                                       // its CmdAbrir before solving.
                                       p.abrirFichero(f, "3\r\n1 2\r\n2 3\r\n");
                                       p.pulsar(f, "CmdResolver");
                                       p.pulsar(f, "CmdGrafico");
                                   }},
                      CasoProblema{"Cadenas",
                                   [](PasoAPasoTest& t) {
                                       auto& p = static_cast<PasoAPasoProblemaTest&>(t);
                                       p.cargar("5\r\n4 20\r\n6 20\r\n1 20\r\n5 20\r\n10 20\r\n");
                                       // One text answer is queued before the window opens, ready
                                       // for the next text prompt the platform receives.
                                       p.plataforma.textos = {"2"};
                                       Form2& f = p.abrirProblema<Form2>(2);
                                       // The two boxes receive the job groups 1 2 3 and 4 5 before
                                       // solving.
                                       p.escribir(f, "Caja(1)", "1 2 3");
                                       p.escribir(f, "Caja(2)", "4 5");
                                       p.pulsar(f, "CmdResolver");
                                       p.pulsar(f, "CmdGrafico");
                                   }},
                      CasoProblema{"SinRetraso",
                                   [](PasoAPasoTest& t) {
                                       auto& p = static_cast<PasoAPasoProblemaTest&>(t);
                                       p.cargar("3\r\n2 10\r\n3 10\r\n1 1\r\n");
                                       Form3& f = p.abrirProblema<Form3>(3);
                                       p.pulsar(f, "CmdResolver");
                                       p.pulsar(f, "CmdGrafico");
                                   }},
                      CasoProblema{"ConDelta",
                                   [](PasoAPasoTest& t) {
                                       auto& p = static_cast<PasoAPasoProblemaTest&>(t);
                                       p.cargar("3\r\n3 6\r\n5 2\r\n1 4\r\n");
                                       Form4& f = p.abrirProblema<Form4>(4);
                                       // Text1 receives 4 before solving.
                                       p.escribir(f, "Text1", "4");
                                       p.pulsar(f, "CmdResolver");
                                       p.pulsar(f, "CmdGrafico");
                                   }},
                      CasoProblema{"PuntosEficientes",
                                   [](PasoAPasoTest& t) {
                                       auto& p = static_cast<PasoAPasoProblemaTest&>(t);
                                       p.cargar("4\r\n4 1\r\n3 2\r\n2 3\r\n1 4\r\n");
                                       Form5& f = p.abrirProblema<Form5>(5);
                                       p.pulsar(f, "CmdResolver");
                                       // El último paso es el último punto: se elige ese.
                                       auto* combo = f.findChild<QComboBox*>("Combo1");
                                       combo->setCurrentIndex(combo->count() - 1);
                                       p.pulsar(f, "CmdGrafico");
                                   }},
                      CasoProblema{"Johnson",
                                   [](PasoAPasoTest& t) {
                                       auto& p = static_cast<PasoAPasoProblemaTest&>(t);
                                       p.cargar(kClasico);
                                       Form6& f = p.abrirProblema<Form6>(6);
                                       p.pulsar(f, "CmdResolver");
                                       p.pulsar(f, "CmdGrafico");
                                   }},
                      CasoProblema{"TresMaquinas",
                                   [](PasoAPasoTest& t) {
                                       auto& p = static_cast<PasoAPasoProblemaTest&>(t);
                                       // No cargar call here: the three-column data come only from
                                       // the file opened in this window.
                                       Form7& f = p.abrirProblema<Form7>(7);
                                       p.abrirFichero(f, "3\r\n4 1 3\r\n2 2 5\r\n3 1 1\r\n");
                                       p.pulsar(f, "CmdResolver");
                                       p.pulsar(f, "CmdGrafico");
                                   }},
                      CasoProblema{"Jackson",
                                   [](PasoAPasoTest& t) {
                                       auto& p = static_cast<PasoAPasoProblemaTest&>(t);
                                       // Each of the four boxes is set to 1, and four text
                                       // answers, 1 to 4, are queued before solving.
                                       p.cargar("4\r\n1 0\r\n0 1\r\n10 10\r\n1 1\r\n");
                                       Form8& f = p.abrirProblema<Form8>(8);
                                       for (const char* caja : {"Text1", "Text2", "Text3", "Text4"})
                                           p.escribir(f, caja, "1");
                                       p.plataforma.textos = {"1", "2", "3", "4"};
                                       p.pulsar(f, "CmdResolver");
                                       p.pulsar(f, "CmdGrafico");
                                   }}),
    [](const ::testing::TestParamInfo<CasoProblema>& info) { return info.param.nombre; });

}  // namespace
}  // namespace cronavel
