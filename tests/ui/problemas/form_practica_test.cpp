/*
 * Covers the practice window opened from the main form's "&Probar una secuencia..." action. The
 * student types a job order; CmdEvaluar fills the Medidas table and the Tuya Gantt chart,
 * CmdComparar also fills the Regla chart and the Comparacion line, and CmdGuardar adds a line to
 * Lista. PracticaTest picks the problem with the OptionN radio button before triggering mnuProbar.
 * preparar first gives problems 1, 2 and 8 the graph, chains or routes they need through their own
 * windows. The reading helpers turn the table and charts into plain lists so whole values compare
 * at once, and decimal makes comma-written numbers match the current decimal separator.
 */
#include "ui/problemas/form_practica.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

#include "prueba_problema.h"
#include "ui/base/numeros_qt.h"
#include "ui/dibujo/grafico_gantt.h"
#include "ui/principal/form_principal.h"
#include "ui/ventanas/form_ayuda.h"

namespace cronavel {
namespace {

// El taller F2 de siempre: p1 = (12, 14, 25, 9, 6), p2 = (3, 11, 13, 17, 15).
// La regla de Johnson da 5 4 3 2 1 con Cmax 69; 1 2 3 4 5 da 96.
const QByteArray kClasico = "5\r\n12 3\r\n14 11\r\n25 13\r\n9 17\r\n6 15\r\n";

// Tiempos 4, 2, 1 y fechas límite 4, 6, 20: 3 2 1 acaba el trabajo 1 en 7,
// tarde; 1 3 2 tiene Tmax 1 y la domina 3 1 2.
const QByteArray kTres = "3\r\n4 4\r\n2 6\r\n1 20\r\n";

// Lo que la práctica necesita de la ventana de su problema.
enum class Previo { Nada, Grafo, Cadenas, Rutas };

// Shared setup for the practice tests. Data come from cargar, and each window is reached through
// the main form as a user would.
class PracticaTest : public PruebaProblema {
protected:
    // Looks actions up by object name on the main window and throws instead of returning null, so
    // a renamed action fails the test with its name.
    QAction* accion(const char* nombre) {
        auto* a = principal().findChild<QAction*>(QString::fromLatin1(nombre));
        if (!a) throw std::runtime_error(std::string("No existe la acción ") + nombre);
        return a;
    }

    // Elige el problema en la principal y pide "&Probar una secuencia...".
    Form_practica* practicar(int numero) {
        // Checking OptionN selects the problem. abierta returns null when the action does not open
        // the window, which SinProblemaCargadoAvisaComoLaVentanaDelProblema relies on.
        control<QRadioButton>(principal(),
                              QStringLiteral("Option%1").arg(numero).toLatin1().constData())
            ->setChecked(true);
        accion("mnuProbar")->trigger();
        return programa->abierta<Form_practica>();
    }

    QLineEdit* caja(Form_practica& f, const char* nombre) { return control<QLineEdit>(f, nombre); }
    QTableWidget* medidas(Form_practica& f) { return control<QTableWidget>(f, "Medidas"); }

    // Lo que muestra la tabla de medidas: cada fila con su nombre y sus
    // columnas visibles.
    std::vector<QStringList> tabla(Form_practica& f) {
        // Hidden columns are skipped and a missing cell reads as an empty string. An evaluated
        // table gives rows like {"Cmax", "69"}, a compared one {"Cmax", "96", "69"}.
        QTableWidget* t = medidas(f);
        std::vector<QStringList> filas;
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList fila{t->verticalHeaderItem(r)->text()};
            for (int c = 0; c < t->columnCount(); ++c)
                if (!t->isColumnHidden(c))
                    fila << (t->item(r, c) ? t->item(r, c)->text() : QString());
            filas.push_back(fila);
        }
        return filas;
    }
    // Las filas destacadas como objetivo.
    QStringList destacadas(Form_practica& f) {
        // A row counts as highlighted when its first cell's font is bold. Rows without a first
        // cell are skipped.
        QTableWidget* t = medidas(f);
        QStringList r;
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, 0) && t->item(i, 0)->font().bold())
                r << t->verticalHeaderItem(i)->text();
        return r;
    }

    // La ventana del problema `numero`, abierta desde la principal.
    QWidget& ventanaProblema(int numero) {
        // Opens the problem's own window with CmdAceptar and finds it among visible top-level
        // widgets named FormN, throwing if none is showing.
        Form_principal& f = principal();
        control<QRadioButton>(f, QStringLiteral("Option%1").arg(numero).toLatin1().constData())
            ->setChecked(true);
        control<QPushButton>(f, "CmdAceptar")->click();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Form%1").arg(numero) && w->isVisible())
                return *w;
        throw std::runtime_error("La ventana del problema no se abrió");
    }

    QString fichero(const QString& nombre, const QByteArray& contenido) {
        // The file is written into the fixture's folder and its path returned, ready to hand to
        // plataforma.ficherosAbrir as the chosen file.
        const QString ruta = carpeta.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }

    // Cada preparación pasa por la ventana de su problema y vuelve a la
    // principal con "&Cancelar", como haría el alumno.
    void preparar(Previo previo) {
        switch (previo) {
            case Previo::Nada:
                return;
            case Previo::Grafo: {
                // El trabajo 4 va antes que el 2.
                auto& f = ventanaProblema(1);
                // The file lists 5 jobs and one arc, 4 before 2. The stubbed open dialog returns
                // its path when CmdAbrir asks for a file.
                plataforma.ficherosAbrir = {fichero(QStringLiteral("grafo.in"), "5\r\n4 2\r\n")};
                pulsar(f, "CmdAbrir");
                pulsar(f, "CmdCancelar");
                return;
            }
            case Previo::Cadenas: {
                // Las cadenas 1 2 y 3 4 5.
                plataforma.textos = {QStringLiteral("2")};
                auto& f = ventanaProblema(2);
                control<QLineEdit>(f, "Caja(1)")->setText(QStringLiteral("1 2"));
                control<QLineEdit>(f, "Caja(2)")->setText(QStringLiteral("3 4 5"));
                pulsar(f, "CmdResolver");
                pulsar(f, "CmdCancelar");
                return;
            }
            case Previo::Rutas: {
                // M1: 1; M2: 2; M1-->M2: 3 y 4; M2-->M1: 5.
                auto& f = ventanaProblema(8);
                const char* cuentas[] = {"1", "1", "2", "1"};
                for (int k = 0; k < 4; ++k)
                    control<QLineEdit>(f,
                                       QStringLiteral("Text%1").arg(k + 1).toLatin1().constData())
                        ->setText(QString::fromLatin1(cuentas[k]));
                // With counts 1, 1, 2, 1, answers 1 to 5 place the jobs in trajectory order: M1,
                // M2, M1-->M2 twice, M2-->M1.
                plataforma.textos = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5")};
                pulsar(f, "CmdResolver");
                pulsar(f, "CmdCancelar");
                return;
            }
        }
    }

    // Las barras de cada máquina de un diagrama: {trabajo, inicio, fin}.
    using Barras = std::vector<std::vector<std::array<long long, 3>>>;
    // One inner vector per machine in chart order, with each bar reduced to {trabajo, inicio, fin}
    // so a whole chart compares in one EXPECT_EQ.
    static Barras barras(const GraficoGantt& g) {
        Barras r;
        for (const auto& maquina : g.gantt().maquinas) {
            r.emplace_back();
            for (const BarraGantt& b : maquina) r.back().push_back({b.trabajo, b.inicio, b.fin});
        }
        return r;
    }

    static QString decimal(const char* texto) {
        // Expected numbers are written with a comma. For example, "49,2" becomes "49.2" when the
        // separator is a dot.
        return QString::fromUtf8(texto).replace(QLatin1Char(','), QLatin1Char(separadorDecimal()));
    }
};

// Practicar sits between Opciones and Ayuda, and mnuProbar carries Ctrl+T.
TEST_F(PracticaTest, ElMenuPracticarVaEntreOpcionesYAyuda) {
    QMenuBar* barra = principal().findChild<QMenuBar*>();
    ASSERT_NE(barra, nullptr);
    QStringList menus;
    for (QAction* a : barra->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Opciones", "&Practicar", "A&yuda"}));
    EXPECT_EQ(accion("mnuProbar")->text(), "&Probar una secuencia...");
    EXPECT_EQ(accion("mnuProbar")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
}

TEST_F(PracticaTest, SinProblemaCargadoAvisaComoLaVentanaDelProblema) {
    // For each problem with nothing loaded, the practice window does not open. Its single message
    // must equal the one the problem's own window gives on CmdResolver.
    for (int numero = 1; numero <= 8; ++numero) {
        SCOPED_TRACE(numero);
        plataforma.mensajes.clear();
        EXPECT_EQ(practicar(numero), nullptr);
        ASSERT_EQ(plataforma.mensajes.size(), 1u);
        const Mensaje practica = plataforma.mensajes[0];
        EXPECT_TRUE(principal().isVisible());

        // Problem 2's window gets one queued text answer, and problem 1's gets a two-job graph
        // through CmdAbrir before CmdResolver.
        if (numero == 2) plataforma.textos = {QStringLiteral("1")};
        QWidget& ventana = ventanaProblema(numero);
        // El problema 1 solo deja resolver con un grafo.
        if (numero == 1) {
            plataforma.ficherosAbrir = {fichero(QStringLiteral("grafo.in"), "2\r\n1 2\r\n")};
            pulsar(ventana, "CmdAbrir");
        }
        pulsar(ventana, "CmdResolver");
        ASSERT_EQ(plataforma.mensajes.size(), 2u);
        EXPECT_EQ(practica, plataforma.mensajes[1]);
        pulsar(ventana, "CmdCancelar");
    }
}

TEST_F(PracticaTest, EvaluaLaSecuenciaConSusMedidasYElObjetivoDestacado) {
    cargar(kClasico);
    Form_practica* f = practicar(6);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Probar una secuencia");
    EXPECT_EQ(control<QLabel>(*f, "Problema")->text(), "Problema 6: F2 | | Cmax");
    EXPECT_TRUE(caja(*f, "Secuencia")->isVisible());
    for (const char* oculto : {"Maquina2", "Funcion", "Delta"})
        EXPECT_FALSE(control<QWidget>(*f, oculto)->isVisible()) << oculto;

    // M1 runs 5, 4, 3, 2, 1 ending at 6, 15, 40, 54, 66. M2 ends them at 21, 38, 53, 65, 69 (job 3
    // waits for M1 until 40), so Cmax is 69.
    caja(*f, "Secuencia")->setText(QStringLiteral("5 4 3 2 1"));
    pulsar(*f, "CmdEvaluar");
    EXPECT_TRUE(plataforma.mensajes.empty());
    // Los talleres no tienen fechas límite: solo lo que no las usa.
    EXPECT_EQ(tabla(*f), (std::vector<QStringList>{{"Cmax", "69"},
                                                   {"C medio", decimal("49,2")},
                                                   {"F medio", decimal("49,2")},
                                                   {"W medio", decimal("24,2")}}));
    // C medio is (21 + 38 + 53 + 65 + 69) / 5 = 49.2. W medio subtracts the 125 units of
    // processing: (246 - 125) / 5 = 24.2. Only Cmax, the problem's objective, is bold.
    EXPECT_EQ(destacadas(*f), QStringList{"Cmax"});
    EXPECT_TRUE(control<QLabel>(*f, "Comparacion")->text().isEmpty());

    // Su diagrama, con la línea de título del problema y del objetivo.
    const Gantt& g = f->graficoTuya().gantt();
    // Chart titles prefix the problem line with "Tu secuencia", and the objective line carries the
    // Cmax.
    EXPECT_EQ(g.problema, "Tu secuencia · Problema 6: F2 | | Cmax");
    EXPECT_EQ(g.objetivo, "Cmax = 69");
    EXPECT_EQ(barras(f->graficoTuya()),
              (Barras{{{5, 0, 6}, {4, 6, 15}, {3, 15, 40}, {2, 40, 54}, {1, 54, 66}},
                      {{5, 6, 21}, {4, 21, 38}, {3, 40, 53}, {2, 54, 65}, {1, 66, 69}}}));
    EXPECT_TRUE(control<QWidget>(*f, "Tuya")->isVisible());
    EXPECT_FALSE(control<QWidget>(*f, "Regla")->isVisible());
    // Nada del problema cambia por practicar con él.
    EXPECT_EQ(problema().Trabajos[1], (Trabajo{1, 12, 3, 0, 0, 0, 0}));
}

TEST_F(PracticaTest, CompararPoneLaReglaAlLadoYDiceCuantoSeAleja) {
    cargar(kClasico);
    Form_practica* f = practicar(6);
    ASSERT_NE(f, nullptr);
    caja(*f, "Secuencia")->setText(QStringLiteral("1 2 3 4 5"));
    pulsar(*f, "CmdComparar");
    EXPECT_TRUE(plataforma.mensajes.empty());
    const std::vector<QStringList> filas = tabla(*f);
    ASSERT_FALSE(filas.empty());
    // 1 2 3 4 5 gives 96 against the rule's 69, and (96 - 69) / 69 gives the 39.1 % shown in the
    // label.
    EXPECT_EQ(filas[0], (QStringList{"Cmax", "96", "69"}));
    EXPECT_EQ(control<QLabel>(*f, "Comparacion")->text(),
              decimal("Tu secuencia: Cmax 96 · Regla: Cmax 69 (+39,1 %)"));

    // Los dos diagramas, el de la regla debajo.
    auto* tuya = control<QWidget>(*f, "Tuya");
    auto* regla = control<QWidget>(*f, "Regla");
    EXPECT_TRUE(regla->isVisible());
    // The rule's chart starts below the user's and at the same x.
    EXPECT_GT(regla->y(), tuya->y() + tuya->height() - 1);
    EXPECT_EQ(regla->x(), tuya->x());
    EXPECT_EQ(f->graficoTuya().gantt().objetivo, "Cmax = 96");
    EXPECT_EQ(f->graficoRegla().gantt().problema, "Regla · Problema 6: F2 | | Cmax");
    EXPECT_EQ(f->graficoRegla().gantt().objetivo, "Cmax = 69");
    EXPECT_EQ(barras(f->graficoRegla())[1].back(), (std::array<long long, 3>{1, 66, 69}));
    // Con el mismo eje del tiempo.
    EXPECT_EQ(f->graficoTuya().gantt().horizonte, 96);
    // Both charts use the larger horizon, 96, so equal times line up vertically.
    EXPECT_EQ(f->graficoRegla().gantt().horizonte, 96);

    // Evaluar otra vez quita la regla: ya no es la comparación de lo escrito.
    caja(*f, "Secuencia")->setText(QStringLiteral("5 4 3 2 1"));
    pulsar(*f, "CmdEvaluar");
    EXPECT_EQ(tabla(*f)[0], (QStringList{"Cmax", "69"}));
    EXPECT_TRUE(control<QLabel>(*f, "Comparacion")->text().isEmpty());
    EXPECT_FALSE(regla->isVisible());
}

TEST_F(PracticaTest, ElTallerJ2DibujaCadaTrabajoSoloEnLasMaquinasDeSuTrayectoria) {
    cargar(kClasico);
    preparar(Previo::Rutas);
    Form_practica* f = practicar(8);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(control<QLabel>(*f, "LabelSecuencia")->text(), "Máquina 1:");
    EXPECT_EQ(control<QLabel>(*f, "LabelMaquina2")->text(), "Máquina 2:");
    // Each box gives one machine's order, and jobs not routed through a machine are left out of
    // its box: 2 is missing from Maquina1 and 1 from Maquina2.
    caja(*f, "Maquina1")->setText(QStringLiteral("1 3 4 5"));
    caja(*f, "Maquina2")->setText(QStringLiteral("2 3 4 5"));
    // Job 5 (6, 15) runs on M2 from 67 to 82 after job 4, then on M1 from 82 to 88, though M1 is
    // idle from 46.
    pulsar(*f, "CmdEvaluar");
    EXPECT_TRUE(plataforma.mensajes.empty()) << plataforma.ultimoMensaje().texto.toStdString();
    // 1 solo en M1, 2 solo en M2, 3 y 4 de M1 a M2, 5 de M2 a M1: en M1
    // espera a salir de M2, donde va el último.
    EXPECT_EQ(barras(f->graficoTuya()),
              (Barras{{{1, 0, 12}, {3, 12, 37}, {4, 37, 46}, {5, 82, 88}},
                      {{2, 0, 11}, {3, 37, 50}, {4, 50, 67}, {5, 67, 82}}}));
}

TEST_F(PracticaTest, MarcaLaNoPermitidaYDiceSiElPuntoEsEficiente) {
    cargar(kTres);
    Form_practica* f = practicar(3);
    ASSERT_NE(f, nullptr);
    // kTres is on one machine. 3 2 1 ends the jobs at 1, 3 and 7, and job 1's deadline is 4, so
    // the order is not allowed yet is still measured.
    caja(*f, "Secuencia")->setText(QStringLiteral("3 2 1"));
    pulsar(*f, "CmdComparar");
    EXPECT_EQ(control<QLabel>(*f, "Aviso")->text(),
              "No permitida: el trabajo 1 termina en 7, después de su fecha límite 4.");
    EXPECT_TRUE(control<QLabel>(*f, "Comparacion")->text().contains("(no permitida) · Regla:"));
    // Problem 3 highlights F medio.
    EXPECT_EQ(destacadas(*f), QStringList{"F medio"});
    // Una máquina: las barras llevan su fecha límite, y la del 1 va tarde.
    const auto& banda = f->graficoTuya().gantt().maquinas.at(0);
    ASSERT_EQ(banda.size(), 3u);
    EXPECT_EQ(banda[2].trabajo, 1);
    EXPECT_EQ(banda[2].limite, 4);

    // The same pointer variable now holds problem 5's practice window.
    f = practicar(5);
    // 1 3 2 ends at 4, 5, 7: F medio 16/3 and Tmax 1 from job 2 (7 against 6). 3 1 2 ends at 1, 5,
    // 7, giving F medio 13/3 with the same Tmax, so it dominates.
    caja(*f, "Secuencia")->setText(QStringLiteral("1 3 2"));
    pulsar(*f, "CmdComparar");
    EXPECT_EQ(control<QLabel>(*f, "Comparacion")->text(),
              decimal("Tu secuencia: F medio 5,333333 y Tmax 1 · Dominada por el punto "
                      "eficiente de F medio 4,333333 y Tmax 1"));
    EXPECT_EQ(destacadas(*f), (QStringList{"F medio", "Tmax"}));
    caja(*f, "Secuencia")->setText(QStringLiteral("3 1 2"));
    pulsar(*f, "CmdComparar");
    // Typing the dominating order itself makes the line end with the efficient-point verdict.
    EXPECT_TRUE(control<QLabel>(*f, "Comparacion")->text().endsWith("Es un punto eficiente"));
    EXPECT_TRUE(plataforma.mensajes.empty());
}

// One invalid input: the problem, what preparar must set up, the boxes that evaluate correctly
// first, the box and text that break it, and the exact message.
struct CasoMal {
    const char* nombre;
    int problema;
    Previo previo;
    // Las cajas, por su nombre de objeto: primero lo bueno, que se evalúa,
    // y después lo que no vale.
    std::vector<std::pair<const char*, const char*>> bueno;
    std::pair<const char*, const char*> malo;
    const char* mensaje;
};

class PracticaMalTest : public PracticaTest, public ::testing::WithParamInterface<CasoMal> {};

TEST_P(PracticaMalTest, AvisaDejaElFocoYElTextoYNoCambiaNadaMas) {
    const CasoMal& c = GetParam();
    cargar(kClasico);
    preparar(c.previo);
    Form_practica* f = practicar(c.problema);
    ASSERT_NE(f, nullptr);
    for (const auto& [nombre, texto] : c.bueno) caja(*f, nombre)->setText(QString::fromUtf8(texto));
    pulsar(*f, "CmdEvaluar");
    ASSERT_TRUE(plataforma.mensajes.empty()) << plataforma.ultimoMensaje().texto.toStdString();
    // Baseline table from the valid evaluation, which the rejected input must leave untouched.
    const auto antes = tabla(*f);

    QLineEdit* mala = caja(*f, c.malo.first);
    mala->setText(QString::fromUtf8(c.malo.second));
    for (const char* boton : {"CmdEvaluar", "CmdComparar", "CmdGuardar"}) {
        SCOPED_TRACE(boton);
        plataforma.mensajes.clear();
        // Focus is moved to another box first, so the check shows the warning puts it back on the
        // bad box.
        caja(*f, c.bueno.front().first)->setFocus();
        pulsar(*f, boton);
        ASSERT_EQ(plataforma.mensajes.size(), 1u);
        EXPECT_EQ(plataforma.mensajes[0],
                  (Mensaje{QString::fromUtf8(c.mensaje), Botones::Aceptar, Icono::Informacion}));
        EXPECT_EQ(f->focusWidget(), mala);
        EXPECT_EQ(mala->text(), QString::fromUtf8(c.malo.second));
        EXPECT_EQ(tabla(*f), antes);
        // CmdGuardar with bad input adds nothing to Lista.
        EXPECT_EQ(control<QListWidget>(*f, "Lista")->count(), 0);
    }
}

// NoEsUnNumero separates numbers with commas, and its message is only about "tres". The Rutas
// cases rely on preparar routing job 1 through M1 only and job 2 through M2 only.
INSTANTIATE_TEST_SUITE_P(
    Casos, PracticaMalTest,
    ::testing::Values(
        CasoMal{"FaltaUnTrabajo",
                6,
                Previo::Nada,
                {{"Secuencia", "5 4 3 2 1"}},
                {"Secuencia", "5 4 3 2"},
                "En la caja \"Secuencia\" falta el trabajo 1."},
        CasoMal{"Repetido",
                6,
                Previo::Nada,
                {{"Secuencia", "5 4 3 2 1"}},
                {"Secuencia", "5 4 3 2 2"},
                "En la caja \"Secuencia\", el trabajo 2 aparece dos veces."},
        CasoMal{"FueraDeRango",
                6,
                Previo::Nada,
                {{"Secuencia", "5 4 3 2 1"}},
                {"Secuencia", "5 4 3 2 6"},
                "En la caja \"Secuencia\", el trabajo 6 no existe: los trabajos van del 1 al 5."},
        CasoMal{"NoEsUnNumero",
                6,
                Previo::Nada,
                {{"Secuencia", "5 4 3 2 1"}},
                {"Secuencia", "5, 4, tres, 2, 1"},
                "En la caja \"Secuencia\", \"tres\" no es un número entero."},
        CasoMal{"Vacia",
                6,
                Previo::Nada,
                {{"Secuencia", "5 4 3 2 1"}},
                {"Secuencia", "  "},
                "La caja \"Secuencia\" está vacía."},
        CasoMal{"PrecedenciaRota",
                1,
                Previo::Grafo,
                {{"Secuencia", "1 4 2 3 5"}},
                {"Secuencia", "1 2 3 4 5"},
                "En la caja \"Secuencia\" no se cumple una precedencia del grafo: el trabajo 4 "
                "debe ir antes que el 2."},
        CasoMal{"CadenaPartida",
                2,
                Previo::Cadenas,
                {{"Secuencia", "2 1"}},
                {"Secuencia", "1 3 2 4 5"},
                "En la caja \"Secuencia\", la cadena 1 está partida: entre sus trabajos 1 y 2 va "
                "el trabajo 3."},
        CasoMal{"RutaEnLaMaquina1",
                8,
                Previo::Rutas,
                {{"Maquina1", "1 3 4 5"}, {"Maquina2", "2 3 4 5"}},
                {"Maquina1", "1 2 3 4 5"},
                "En la caja \"Máquina 1\", el trabajo 2 no pasa por la máquina 1: su trayectoria "
                "es M2."},
        CasoMal{"RutaEnLaMaquina2",
                8,
                Previo::Rutas,
                {{"Maquina1", "1 3 4 5"}, {"Maquina2", "2 3 4 5"}},
                {"Maquina2", "5 4 3 2 1"},
                "En la caja \"Máquina 2\", el trabajo 1 no pasa por la máquina 2: su trayectoria "
                "es M1."},
        CasoMal{"Delta",
                4,
                Previo::Nada,
                {{"Secuencia", "1 2 3 4 5"}, {"Delta", "100"}},
                {"Delta", "mucho"},
                "El valor de delta debe ser un número."}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(PracticaTest, F1AbreLaAyudaDelProblemaConElQueSePractica) {
    cargar(kClasico);
    Form_practica* f = practicar(4);
    ASSERT_NE(f, nullptr);
    // F1 in the sequence box opens the help for the problem being practised, here problem 4's
    // page.
    QTest::keyClick(caja(*f, "Secuencia"), Qt::Key_F1);
    Form_ayuda* ayuda = programa->abierta<Form_ayuda>();
    ASSERT_NE(ayuda, nullptr);
    EXPECT_EQ(ayuda->paginaActual(), "problema4.html");
}

TEST_F(PracticaTest, LaListaGuardaLasSecuenciasYSeCopiaComoTexto) {
    cargar(kClasico);
    Form_practica* f = practicar(6);
    ASSERT_NE(f, nullptr);
    // Each CmdGuardar press evaluates and appends one line, and no message is expected for either
    // order.
    for (const char* s : {"5 4 3 2 1", "1 2 3 4 5"}) {
        caja(*f, "Secuencia")->setText(QString::fromLatin1(s));
        pulsar(*f, "CmdGuardar");
    }
    EXPECT_TRUE(plataforma.mensajes.empty());
    auto* lista = control<QListWidget>(*f, "Lista");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(),
              decimal("5 4 3 2 1 · Cmax 69 · C medio 49,2 · F medio 49,2 · W medio 24,2"));
    EXPECT_TRUE(lista->item(1)->text().startsWith("1 2 3 4 5 · Cmax 96 · "));
    // Guardar también la muestra.
    EXPECT_EQ(tabla(*f)[0], (QStringList{"Cmax", "96"}));

    // El menú contextual de la lista copia, y Ctrl+C con el foco en ella.
    QAction* copiar = nullptr;
    // The copy action is found among the list's own actions, which the ActionsContextMenu policy
    // shows as its context menu.
    for (QAction* a : lista->actions())
        if (a->objectName() == "mnuCopiarLista") copiar = a;
    ASSERT_NE(copiar, nullptr);
    EXPECT_EQ(lista->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(copiar->shortcut(), QKeySequence::Copy);
    QApplication::clipboard()->clear();
    copiar->trigger();
    // The clipboard gets every saved line followed by a newline, including the last.
    EXPECT_EQ(QApplication::clipboard()->text(),
              lista->item(0)->text() + "\n" + lista->item(1)->text() + "\n");

    // Otro problema cargado: lo guardado era de los trabajos de antes.
    cargar(kTres);
    EXPECT_EQ(lista->count(), 0);
    EXPECT_EQ(tabla(*f)[0], (QStringList{"Cmax", ""}));
}

}  // namespace
}  // namespace cronavel
