/*
 * Drives the problem 5 window through the shared PruebaProblema fixture. Each test loads a data
 * file with cargar, opens the window with abrir and presses buttons by object name. It then reads
 * back the controls, the recorded platform messages, the shared problema() tables and the
 * primitives drawn in the points chart. Resolving enumerates the (F medio, Tmax) points into
 * Combo1, and its current index drives Text1, Text2, the highlighted point, the CmdGrafico diagram
 * and the detached Form_Puntos window. The fixture sets the default locale to Spanish, so
 * fractional values show a comma, which expected strings such as "5,25" rely on.
 */
#include "ui/problemas/form5.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <random>
#include <sstream>

#include "prueba_problema.h"
#include "puntos_eficientes_literal.h"
#include "textos_medidos.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/form_puntos.h"
#include "ui/dibujo/superficie.h"
#include "ui/ventanas/form_datos.h"

namespace cronavel {
namespace {

class Form5Test : public PruebaProblema {
protected:
    // With the Spanish locale, fractional values print with a comma, as in "7,25". The destructor
    // restores the C locale so later suites see the default formatting again.
    Form5Test() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    ~Form5Test() override { QLocale::setDefault(QLocale::c()); }

    Form5& abrir() { return abrirProblema<Form5>(5); }

    // Collects every Combo1 entry in list order. Each entry is a sequence of job numbers with a
    // trailing space, such as "4 3 2 1 ".
    QStringList lista(Form5& f) {
        QStringList r;
        auto* combo = control<QComboBox>(f, "Combo1");
        for (int i = 0; i < combo->count(); ++i) r << combo->itemText(i);
        return r;
    }
    QString tmax(Form5& f) { return control<QLineEdit>(f, "Text1")->text(); }
    QString fmedio(Form5& f) { return control<QLineEdit>(f, "Text2")->text(); }
    // CmdGrafico and CmdPuntos must be enabled and disabled together. The expectation fails the
    // test if they ever disagree, and the shared state is returned.
    bool resultados(Form5& f) {
        const bool habilitados = control<QPushButton>(f, "CmdGrafico")->isEnabled();
        EXPECT_EQ(control<QPushButton>(f, "CmdPuntos")->isEnabled(), habilitados);
        return habilitados;
    }

    // Lo dibujado en el gráfico de puntos, por tipo.
    std::vector<Primitiva> dibujado(Form5& f, Primitiva::Tipo tipo) {
        // Keeps drawing order, which the index-based checks on the circle centres and the order of
        // the red texts depend on.
        std::vector<Primitiva> r;
        for (const Primitiva& p : f.grafico().primitivas())
            if (p.tipo == tipo) r.push_back(p);
        return r;
    }
    // Los centros de los puntos; el del elegido, además, con un círculo rojo
    // relleno más grande encima.
    std::vector<QPointF> circulos(Form5& f) {
        std::vector<QPointF> r;
        for (const Primitiva& p : dibujado(f, Primitiva::Tipo::Circulo))
            if (!p.relleno) {
                EXPECT_EQ(p.radio, 40);
                r.push_back(p.desde);
            }
        return r;
    }
    std::optional<QPointF> elegido(Form5& f) {
        // Stays empty when no filled circle is drawn. A second filled circle fails the test, and
        // the highlight must be larger than the plain points' radius of 40.
        std::optional<QPointF> r;
        for (const Primitiva& p : dibujado(f, Primitiva::Tipo::Circulo))
            if (p.relleno) {
                EXPECT_FALSE(r) << "dos puntos resaltados";
                EXPECT_GT(p.radio, 40);
                r = p.desde;
            }
        return r;
    }
    QStringList textos(Form5& f) {
        QStringList r;
        // Kept in drawing order; only the single-point test compares it unsorted.
        for (const Primitiva& p : dibujado(f, Primitiva::Tipo::Texto)) r << p.texto;
        return r;
    }
};

// Cuatro puntos: Tmax 9, 8, 7 y 6 con F medio 5, 5,25, 5,75 y 7,25.
const QByteArray kEjemplo = "4\r\n4 1\r\n3 2\r\n2 3\r\n1 4\r\n";

TEST_F(Form5Test, SeAbreDesdeLaPrincipalComoDiceSuDiseno) {
    Form5& f = abrir();
    EXPECT_EQ(f.windowTitle(), "Problema 5");
    EXPECT_EQ(control<QLabel>(f, "Label1")->text(), "Puntos eficientes");
    EXPECT_EQ(control<QLabel>(f, "Label2")->text(), "Planificaciones:");
    EXPECT_EQ(control<QLabel>(f, "Label3")->text(), "Tmax:");
    EXPECT_EQ(control<QLabel>(f, "Label4")->text(), "F medio:");
    EXPECT_FALSE(control<QComboBox>(f, "Combo1")->isEditable());
    EXPECT_EQ(control<QPushButton>(f, "CmdGrafico")->text(), "&Ver en modo gráfico");
    EXPECT_EQ(control<QPushButton>(f, "CmdPuntos")->text(), "&Puntos eficientes");
    EXPECT_EQ(f.botonPorDefecto(), control<QPushButton>(f, "CmdResolver"));
    EXPECT_TRUE(control<QPushButton>(f, "CmdResolver")->isEnabled());
    // No result buttons before resolving.
    EXPECT_FALSE(resultados(f));
    EXPECT_EQ(f.grafico().geometry(), rectTwips(4680, 120, 2655, 2175));
    EXPECT_TRUE(f.grafico().primitivas().empty());
    EXPECT_EQ(control<QProgressBar>(f, "ProgressBar1")->geometry(),
              rectTwips(600, 2520, 6375, 375));
    EXPECT_EQ(f.area()->size(), tamanoTwips(7560, 3000));
}

TEST_F(Form5Test, SinDatosAvisaYSePuedeVolverAResolver) {
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_EQ(plataforma.mensajes[0], (Mensaje{"No hay archivo de datos cargado", Botones::Aceptar,
                                               Icono::Informacion, "Cronavel"}));
    // A refused resolve with no data does not use up the single enumeration allowed per opening,
    // so Resolver stays enabled.
    EXPECT_TRUE(control<QPushButton>(f, "CmdResolver")->isEnabled());
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form5Test, ListaDePlanificacionesYValoresDeLaElegida) {
    cargar(kEjemplo);
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    // Sequence 4 3 2 1 runs jobs of lengths 1, 2, 3 and 4, ending at 1, 3, 6 and 10. F medio is
    // therefore 20 / 4 = 5, and job 1, due at 1, ends at 10, giving Tmax 9. With this data the
    // entries run from lowest to highest F medio.
    EXPECT_EQ(lista(f), (QStringList{"4 3 2 1 ", "4 3 1 2 ", "4 2 1 3 ", "2 1 3 4 "}));
    EXPECT_EQ(control<QComboBox>(f, "Combo1")->currentIndex(), 0);
    EXPECT_EQ(tmax(f), "9");
    EXPECT_EQ(fmedio(f), "5");
    EXPECT_TRUE(resultados(f));
    // Una enumeración por apertura.
    EXPECT_FALSE(control<QPushButton>(f, "CmdResolver")->isEnabled());
    // The bar is reset to 0 once the enumeration ends.
    EXPECT_EQ(control<QProgressBar>(f, "ProgressBar1")->value(), 0);

    // setCurrentIndex emits currentIndexChanged but not the user-only activated signal, so the
    // boxes must follow the index change itself.
    control<QComboBox>(f, "Combo1")->setCurrentIndex(3);
    EXPECT_EQ(tmax(f), "6");
    // Sequence 2 1 3 4 ends jobs at 3, 7, 9 and 10: F medio is 29 / 4 = 7,25. Jobs 1, 3 and 4 are
    // each 6 late, so Tmax is 6.
    EXPECT_EQ(fmedio(f), "7,25");
    // One stored point per list entry.
    EXPECT_EQ(problema().Eficientes.size(), 4u);
}

TEST_F(Form5Test, DiagramaDeLaPlanificacionElegida) {
    cargar(kEjemplo);
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    control<QComboBox>(f, "Combo1")->setCurrentIndex(1);
    pulsar(f, "CmdGrafico");
    ASSERT_NE(programa->abierta<Form_Gantt>(), nullptr);
    // Sequence 4 3 1 2 places lengths 1, 2, 4 and 3 back to back, so the bars span 0–1, 1–3, 3–7
    // and 7–10. The completions sum to 21, giving F medio 5,25, and job 2, due at 2, ends at 10,
    // giving Tmax 8.
    EXPECT_EQ(barras(), (std::vector<Barra>{{1, 0, 1}, {1, 1, 3}, {1, 3, 7}, {1, 7, 10}}));
    EXPECT_EQ(titulo(),
              QStringList({"Problema 5: Puntos eficientes en 1 | | (F medio, Tmax)",
                           "F medio = 5,25 · Tmax = 8", "Rodeados de rojo: trabajos retrasados"}));
}

TEST_F(Form5Test, ListaYDiagramasComoLasPlanificacionesEscritasEnteras) {
    // La lista escribe cada entrada al mostrarla: sus textos, su orden y el
    // diagrama de cada una son los de las planificaciones escritas enteras al
    // hallarlas. 30 trabajos de tiempos 1 a 9 con fechas repartidas dan
    // muchos puntos.
    std::mt19937 azar(5);
    std::vector<TrabajoUnaMaquina> t(30);
    int suma = 0;
    // Each processing time is drawn from 1 to 9 and added to suma as it is assigned, so the due
    // dates below can range from 0 to the total work.
    for (TrabajoUnaMaquina& x : t) suma += x.proceso = std::uniform_int_distribution(1, 9)(azar);
    QByteArray datos = QByteArray::number(static_cast<int>(t.size())) + "\r\n";
    for (TrabajoUnaMaquina& x : t) {
        x.limite = std::uniform_int_distribution(0, suma)(azar);
        datos += QByteArray::number(x.proceso) + ' ' + QByteArray::number(x.limite) + "\r\n";
    }
    // The reference enumeration writes every sequence in full as it finds it. Its order and
    // strings are what the combo must show.
    const auto enteras = referencia::PuntosEficientesLiteral(t);
    // The fixed seed makes the data, and so this point count, reproducible.
    ASSERT_GT(enteras.size(), 10u);
    QStringList esperada;
    for (const auto& punto : enteras) esperada << QString::fromStdString(punto.secuencia);

    cargar(datos);
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    ASSERT_EQ(lista(f), esperada);
    auto* combo = control<QComboBox>(f, "Combo1");
    // Samples the last, first and middle entries, jumping backward and forward through the list
    // rather than stepping in order.
    for (const std::size_t k : {enteras.size() - 1, std::size_t{0}, enteras.size() / 2}) {
        SCOPED_TRACE(enteras[k].secuencia);
        combo->setCurrentIndex(static_cast<int>(k));
        EXPECT_EQ(combo->currentText(), esperada[static_cast<int>(k)]);
        EXPECT_EQ(tmax(f), QString::number(enteras[k].tmax));
        pulsar(f, "CmdGrafico");
        std::vector<Barra> esperadas;
        std::istringstream numeros(enteras[k].secuencia);
        long reloj = 0;
        // Rebuilds the expected bars by laying the sequence's jobs end to end from time 0. Job
        // numbers in the text are 1-based, hence j - 1 into t.
        for (int j = 0; numeros >> j;) {
            esperadas.push_back({1, reloj, reloj + t[static_cast<std::size_t>(j - 1)].proceso});
            reloj = esperadas.back().fin;
        }
        std::vector<Barra> dibujadas = barras();
        // Drawn bars are ordered by start time so the comparison does not depend on drawing order.
        std::sort(dibujadas.begin(), dibujadas.end(),
                  [](const Barra& a, const Barra& b) { return a.inicio < b.inicio; });
        EXPECT_EQ(dibujadas, esperadas);
    }
}

TEST_F(Form5Test, GraficoDeLosPuntosEnLaMitadCentralDeCadaEje) {
    cargar(kEjemplo);
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    pulsar(f, "CmdPuntos");
    pulsar(f, "CmdPuntos");  // se borra antes de volver a dibujar
    // Ancho útil 2655 - 750 = 1905 y alto útil 2175 - 600 = 1575: F medio de
    // 5 a 7,25 va de 500 + 1905 / 4 a 500 + 3 · 1905 / 4, y Tmax de 9 a 6 de
    // 2175 - (500 + 3 · 1575 / 4) a 2175 - (500 + 1575 / 4).
    const std::vector<QPointF> centros = circulos(f);
    ASSERT_EQ(centros.size(), 4u);
    EXPECT_FLOAT_EQ(centros[0].x(), 976.25f);
    EXPECT_FLOAT_EQ(centros[0].y(), 493.75f);
    EXPECT_FLOAT_EQ(centros[3].x(), 1928.75f);
    EXPECT_FLOAT_EQ(centros[3].y(), 1281.25f);
    // 5,25 lies 0,25 into the 2,25-wide F medio range. The central half maps it to 0,25 + 0,5 ·
    // 0,25 / 2,25 of the usable width, which equals 1,375 / 4,5.
    EXPECT_FLOAT_EQ(centros[1].x(), 500 + 1905 * (0.25f + 1.125f) / 4.5f);
    QStringList t = textos(f);
    t.sort();
    // The two axis titles plus the F medio and Tmax values of each of the four points, with the
    // list sorted.
    EXPECT_EQ(t, (QStringList{"5", "5,25", "5,75", "6", "7", "7,25", "8", "9", "F medio", "Tmax"}));
    // Los ejes y dos marcas por punto.
    EXPECT_EQ(dibujado(f, Primitiva::Tipo::Linea).size(), 2u + 2 * 4);

    // El punto de la planificación elegida en la lista, resaltado y con sus
    // valores en rojo; elegir otra lo cambia.
    EXPECT_EQ(elegido(f), centros[0]);
    // Index 3 is the point with F medio 7,25 and Tmax 6, whose centre is centros[3].
    control<QComboBox>(f, "Combo1")->setCurrentIndex(3);
    EXPECT_EQ(elegido(f), centros[3]);
    QStringList rojos;
    // Only the selected point's values are drawn in a colour other than black, F medio first and
    // then Tmax.
    for (const Primitiva& p : dibujado(f, Primitiva::Tipo::Texto))
        if (p.color != QColor(Qt::black)) rojos << p.texto;
    EXPECT_EQ(rojos, QStringList({"7,25", "6"}));
}

TEST_F(Form5Test, UnSoloPuntoQuedaEnElCentroDeLosDosEjes) {
    // Media de los fines 0, 0, 0 y 1: 0,25, sin cifra delante del separador.
    cargar("4\r\n0 9\r\n0 9\r\n0 9\r\n1 9\r\n");
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    // Zero-length jobs and equal, loose due dates leave a single efficient sequence.
    ASSERT_EQ(lista(f).size(), 1);
    pulsar(f, "CmdPuntos");
    const std::vector<QPointF> centros = circulos(f);
    ASSERT_EQ(centros.size(), 1u);
    // With one point both value ranges collapse, and the point sits at the middle of each usable
    // axis.
    EXPECT_FLOAT_EQ(centros[0].x(), 500 + 1905 / 2.0f);
    EXPECT_FLOAT_EQ(centros[0].y(), 2175 - (500 + 1575 / 2.0f));
    // Compared unsorted, so the drawing order is fixed as well. The chart's F medio label drops
    // the leading zero that the Text2 box keeps.
    EXPECT_EQ(textos(f), (QStringList{"Tmax", ",25", "0", "F medio"}));
    EXPECT_EQ(fmedio(f), "0,25");
}

// Muchos puntos en un gráfico pequeño: sus valores se tocarían.
QByteArray apinado() {
    // Job k gets processing time (7k mod 9) + 1, between 1 and 9, and due date 37k mod 200,
    // between 0 and 199. The 60 jobs give many close points.
    QByteArray datos = "60\r\n";
    for (int k = 1; k <= 60; ++k)
        datos +=
            QByteArray::number((k * 7) % 9 + 1) + ' ' + QByteArray::number((k * 37) % 200) + "\r\n";
    return datos;
}

TEST_F(Form5Test, LosValoresDeLosPuntosNoSeTocanConNingunZoom) {
    cargar(apinado());
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    // Crowding needs many points, and index 7 below must exist.
    ASSERT_GE(lista(f).size(), 20);
    control<QComboBox>(f, "Combo1")->setCurrentIndex(7);
    pulsar(f, "CmdPuntos");
    // Overlaps are measured on the drawing as laid out at each zoom, from 1 to 40 times.
    for (const double zoom : {1.0, 2.5, 40.0}) {
        f.grafico().fijarZoom(zoom);
        const std::vector<TextoMedido> t = TextosMedidos(f.grafico().dibujo(), f.grafico().font());
        const std::vector<std::string> solapes = Solapes(t);
        // gtest builds the streamed message only when the expectation fails, so solapes[0] is read
        // only when at least one overlap exists.
        EXPECT_TRUE(solapes.empty())
            << "zoom " << zoom << ": " << solapes.size() << " solapes, el primero " << solapes[0];
    }
    // Los valores del punto elegido se ven siempre.
    const std::vector<QString> t = Textos(TextosMedidos(f.grafico().dibujo(), f.grafico().font()));
    const PuntoEficiente& p = problema().Eficientes[7];
    EXPECT_NE(std::find(t.begin(), t.end(), QString::number(p.tmax)), t.end());
}

TEST_F(Form5Test, DobleClicOIntroAbrenElGraficoEnSuVentana) {
    cargar(kEjemplo);
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    // Sin gráfico no hay nada que abrir.
    QTest::mouseDClick(&f.grafico(), Qt::LeftButton);
    EXPECT_EQ(programa->abierta<Form_Puntos>(), nullptr);

    control<QComboBox>(f, "Combo1")->setCurrentIndex(2);
    pulsar(f, "CmdPuntos");
    QTest::mouseDClick(&f.grafico(), Qt::LeftButton);
    Form_Puntos* ventana = programa->abierta<Form_Puntos>();
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->windowTitle(), "Puntos eficientes");
    // elegido is zero-based and matches combo index 2.
    EXPECT_EQ(ventana->grafico().elegido(), 2u);
    EXPECT_EQ(ventana->grafico().puntos().size(), 4u);
    // Se estira, y el gráfico con ella.
    const double antes = ventana->superficie().dibujo().tamano.width();
    ventana->resize(ventana->width() + 300, ventana->height() + 200);
    procesarEventos();
    // The window grew by 300 pixels in width, so the drawing must widen by more than aTwips(250).
    EXPECT_GT(ventana->superficie().dibujo().tamano.width(), antes + aTwips(250));
    // Elegir otra planificación la resalta también allí.
    control<QComboBox>(f, "Combo1")->setCurrentIndex(1);
    EXPECT_EQ(ventana->grafico().elegido(), 1u);
    ventana->close();
    // Processes the close so abierta no longer finds the old window before Intro is tried.
    procesarEventos();

    // Con el foco en el gráfico, Intro.
    f.grafico().setFocus();
    QTest::keyClick(&f.grafico(), Qt::Key_Return);
    ASSERT_NE(programa->abierta<Form_Puntos>(), nullptr);
    // Se va con la ventana del problema.
    pulsar(f, "CmdCancelar");
    procesarEventos();
    EXPECT_EQ(programa->abierta<Form_Puntos>(), nullptr);
}

TEST_F(Form5Test, ElMenuDelGraficoSaleConElTecladoYSusAtajosSoloConElFocoEnEl) {
    cargar(kEjemplo);
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    pulsar(f, "CmdPuntos");
    // The context menu can only appear once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QStringList acciones;
    // A zero-delay timer fires from the event loop that runs while the menu is open. It records
    // each action's text and shortcut, then closes the menu so keyClick returns.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* a : menu->actions())
                acciones << a->text() + ' ' + a->shortcut().toString();
            menu->close();
        }
    });
    f.grafico().setFocus();
    QTest::keyClick(&f.grafico(), Qt::Key_Menu);
    EXPECT_EQ(acciones,
              QStringList({"Guardar imagen... Ctrl+S", "Copiar Ctrl+C", "Imprimir... Ctrl+P"}));
    // WidgetShortcut makes Ctrl+S, Ctrl+C and Ctrl+P fire only while the chart itself has focus.
    for (const QAction* a : f.grafico().actions())
        EXPECT_EQ(a->shortcutContext(), Qt::WidgetShortcut);
}

TEST_F(Form5Test, LaBarraAvanzaYLaVentanaSeRepintaSinAtenderAlUsuario) {
    QByteArray datos = "40\r\n";
    // Forty jobs with processing times from 1 to 10 and due dates from 0 to 59: enough work for
    // the bar to report several intermediate values.
    for (int k = 1; k <= 40; ++k)
        datos +=
            QByteArray::number((k * 7) % 10 + 1) + ' ' + QByteArray::number((k * 13) % 60) + "\r\n";
    cargar(datos);
    Form5& f = abrir();
    auto* barra = control<QProgressBar>(f, "ProgressBar1");
    auto* resolver = control<QPushButton>(f, "CmdResolver");

    // Counts paint events on the progress bar without consuming them, since the filter returns
    // false.
    struct Repintados : QObject {
        int veces = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++veces;
            return false;
        }
    } repintados;
    // Earlier paints are flushed before the filter is installed, so only repaints during the
    // enumeration are counted.
    procesarEventos();
    barra->installEventFilter(&repintados);

    std::vector<int> valores;
    bool seCerro = false;
    bool resolverHabilitado = false;
    QObject::connect(barra, &QProgressBar::valueChanged, &f, [&](int valor) {
        valores.push_back(valor);
        // On the second reported value, if it lies strictly between 0 and the maximum, the
        // enumeration is still running. The handler then tries to close the window and notes
        // whether Resolver is enabled at that moment.
        if (valor > 0 && valor < barra->maximum() && valores.size() == 2) {
            seCerro = f.close();
            resolverHabilitado = resolver->isEnabled();
        }
    });
    resolver->click();
    // The close is refused and Resolver stays disabled while the enumeration runs.
    EXPECT_FALSE(seCerro);
    EXPECT_FALSE(resolverHabilitado);
    EXPECT_EQ(programa->abierta<Form5>(), &f);
    // Varios valores intermedios, crecientes, y al final otra vez a 0.
    ASSERT_GE(valores.size(), 4u);
    // The last value is the reset to 0, so it is left out of the ordering check.
    EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end() - 1));
    EXPECT_EQ(valores.back(), 0);
    // More than one repaint means the bar was redrawn during the enumeration, not only once at the
    // end.
    EXPECT_GT(repintados.veces, 1);
    EXPECT_EQ(lista(f).size(), 10);
}

TEST_F(Form5Test, TiempoNegativoSeRechazaYLaListaQuedaVacia) {
    // Job 2 has processing time -5.
    cargar("2\r\n3 6\r\n-5 20\r\n");
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.ultimoMensaje(),
              (Mensaje{"El tiempo de proceso del trabajo 2 es negativo (-5).", Botones::Aceptar,
                       Icono::Exclamacion, "Cronavel"}));
    EXPECT_TRUE(lista(f).isEmpty());
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form5Test, CancelarDevuelveLasFechasYDejaLaCabecera) {
    cargar(kEjemplo);
    const TablaTrabajos cargada = problema().Trabajos;
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    pulsar(f, "CmdGrafico");
    // Every due date is changed after resolving; Cancel must put the loaded ones back.
    for (int i = 1; i <= 4; ++i) problema().Trabajos[i].limite = 99;
    // A header set on the data window must survive the cancel.
    programa->ventana<Form_datos>().fijarCabecera(kCabeceraResultados);
    pulsar(f, "CmdCancelar");
    procesarEventos();
    EXPECT_EQ(problema().Trabajos, cargada);
    EXPECT_EQ(programa->ventana<Form_datos>().cabecera(), kCabeceraResultados);

    // Antes de resolver no cambia ninguna fecha límite.
    Form5& otra = abrir();
    // Table B gets one row with due date 77. Cancelling a window that was never resolved must
    // still leave table A as loaded.
    problema().Trabajos2.recrear(1);
    problema().Trabajos2[1].limite = 77;
    pulsar(otra, "CmdCancelar");
    procesarEventos();
    EXPECT_EQ(problema().Trabajos, cargada);
}

TEST_F(Form5Test, OtroProblemaCargadoPermiteEnumerarDeNuevo) {
    cargar(kEjemplo);
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    pulsar(f, "CmdPuntos");
    // Loading a one-job file while the window is open clears the list, the chart and the stored
    // points. It also re-enables Resolver, even though this opening has already enumerated once.
    cargar("1\r\n4 4\r\n");
    EXPECT_TRUE(lista(f).isEmpty());
    EXPECT_TRUE(f.grafico().primitivas().empty());
    EXPECT_TRUE(problema().Eficientes.empty());
    ASSERT_TRUE(control<QPushButton>(f, "CmdResolver")->isEnabled());
    pulsar(f, "CmdResolver");
    EXPECT_EQ(lista(f), (QStringList{"1 "}));
}

TEST_F(Form5Test, LosValoresLargosSeVenDesdeElPrincipioYEnterosEnSuAyuda) {
    // Sin fechas que obliguen, un solo punto: de menor a mayor tiempo, con
    // los fines sumando 252 · 555 + 763 = 140623, F medio es 140623 / 22.
    cargar(unoMasLargo(22, 555, 763, 30000));
    Form5& f = abrir();
    pulsar(f, "CmdResolver");
    auto* caja = control<CajaValor>(f, "Text2");
    // 140623 / 22 = 6391,9545…, shown with three decimals.
    const QString valor = QStringLiteral("6391,955");
    ASSERT_EQ(caja->text(), valor);
    // Cabe entero con una letra algo menor, sin bajar de 7 puntos.
    EXPECT_EQ(caja->textoVisible(), valor);
    EXPECT_LT(caja->letraVisible().pointSizeF(), caja->font().pointSizeF());
    EXPECT_GE(caja->letraVisible().pointSizeF(), 7);
    // The full value is also kept as tooltip and accessible description, so truncation or a
    // smaller font loses nothing.
    EXPECT_EQ(caja->toolTip(), valor);
    EXPECT_EQ(caja->accessibleDescription(), valor);
    EXPECT_EQ(caja->geometry(), rectTwips(3600, 1080, 735, 285));

    // La planificación no cabe en la lista: se corta tras un trabajo entero.
    auto* lista = control<ListaValores>(f, "Combo1");
    const QString secuencia =
        QStringLiteral("21 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 22 ");
    ASSERT_EQ(lista->currentText(), secuencia);
    seVeDesdeElPrincipio(secuencia, lista->textoVisible(), QStringLiteral("21 20 "));
    // The cut text ends with a space and an ellipsis, after the last whole job number that fits.
    EXPECT_TRUE(lista->textoVisible().endsWith(QStringLiteral(" …")))
        << lista->textoVisible().toStdString();
    EXPECT_EQ(lista->toolTip(), secuencia);
    EXPECT_EQ(lista->accessibleDescription(), secuencia);
}

}  // namespace
}  // namespace cronavel
