/*
 * Tests for the Form2 window of problem 2, where each chain gets an edit box that lists job
 * numbers. Each test loads data through the PruebaProblema fixture. It then opens the form, with
 * the chain count queued as the fake platform's text answer, fills the boxes and presses buttons
 * by object name. The checks cover the layout for each chain count, including the scrolling layout
 * when the window is taller than the screen. They also cover the solved job table and chain list,
 * the Gantt bars and text grid, and each rejection message with the focus it leaves.
 */
#include "ui/problemas/form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "prueba_problema.h"
#include "ui/base/filas_desplazables.h"
#include "ui/base/numeros_qt.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/principal/form_principal.h"
#include "ui/ventanas/form_datos.h"

namespace cronavel {
namespace {

// Cinco trabajos de tiempos 4, 6, 1, 5 y 10.
const QByteArray kCinco = "5\r\n4 20\r\n6 20\r\n1 20\r\n5 20\r\n10 20\r\n";

class Form2Test : public PruebaProblema {
protected:
    // The count is queued as the answer to the platform's text prompt, so it must be set before
    // abrirProblema opens problem 2; the form builds that many rows from it.
    Form2& abrir(int cadenas) {
        plataforma.textos = {QString::number(cadenas)};
        return abrirProblema<Form2>(2);
    }

    // Boxes are looked up by the object name Caja(i); index 0 also exists but stays hidden, so
    // chains are numbered from 1.
    QLineEdit* caja(Form2& f, int i) {
        return control<QLineEdit>(f, QStringLiteral("Caja(%1)").arg(i).toLatin1().constData());
    }

    // Element i goes into box i + 1; boxes past the end of the vector keep whatever text they had.
    void escribir(Form2& f, const std::vector<QString>& textos) {
        for (std::size_t i = 0; i < textos.size(); ++i)
            caja(f, static_cast<int>(i) + 1)->setText(textos[i]);
    }

    // Returns whether results can be viewed, and fails the test if CmdTexto and CmdGrafico
    // disagree about being enabled.
    bool resultados(Form2& f) {
        const bool habilitados = control<QPushButton>(f, "CmdTexto")->isEnabled();
        EXPECT_EQ(control<QPushButton>(f, "CmdGrafico")->isEnabled(), habilitados);
        return habilitados;
    }

    // (número, inicio, fin, posición, cadena) de cada fila de la tabla A.
    struct Fila {
        int numero, inicio, fin, posicion, cadena;
        // Defaulted equality lets EXPECT_EQ compare whole vectors of rows, and operator<< makes a
        // failure print every row.
        friend bool operator==(const Fila&, const Fila&) = default;
        friend std::ostream& operator<<(std::ostream& o, const Fila& f) {
            return o << "{" << f.numero << ", " << f.inicio << ", " << f.fin << ", " << f.posicion
                     << ", " << f.cadena << "}";
        }
    };
    // The job table is indexed from 1 to NumTrabajos; position and chain come from its extra1 and
    // extra2 fields.
    std::vector<Fila> tablaA() {
        std::vector<Fila> r;
        const TablaTrabajos& t = problema().Trabajos;
        for (int i = 1; i <= problema().NumTrabajos(); ++i)
            r.push_back({t[i].numero, t[i].inicio, t[i].fin, t[i].extra1, t[i].extra2});
        return r;
    }
};

// One layout case: nombre becomes the test-name suffix and cadenas is the chain count typed at
// opening.
struct CasoDiseno {
    const char* nombre;
    int cadenas;
};

class Form2DisenoTest : public Form2Test, public ::testing::WithParamInterface<CasoDiseno> {};

TEST_P(Form2DisenoTest, UnaFilaPorCadenaYLosBotonesAlPie) {
    const int n = GetParam().cadenas;
    Form2& f = abrir(n);
    EXPECT_EQ(f.numCadenas(), n);
    // Height grows by 385 per chain on a base of 2400, so 1 chain gives 2785 and 78 chains give
    // 32430.
    EXPECT_EQ(f.altoVentana(), n * 385 + 2400);
    // The buttons sit 1100 above the bottom edge; with 3 chains that is 3555 - 1100 = 2455.
    EXPECT_EQ(f.arribaBotones(), n * 385 + 2400 - 1100);
    for (int i = 1; i <= n; ++i) {
        const QByteArray nombre = QByteArray("Etiqueta(") + QByteArray::number(i) + ')';
        auto* etiqueta = control<QLabel>(f, nombre.constData());
        ASSERT_NE(etiqueta, nullptr);
        EXPECT_EQ(etiqueta->text(), QStringLiteral("Cadena %1").arg(i));
        // Each row sits 385 below the one before, starting at 1200; row 3 starts at 1200 + 2 · 385
        // = 1970.
        const int arriba = (i - 1) * 385 + 1200;
        EXPECT_EQ(etiqueta->geometry(), rectTwips(240, arriba, 855, 255));
        EXPECT_TRUE(etiqueta->isVisible());
        EXPECT_EQ(caja(f, i)->geometry(), rectTwips(1200, arriba, 3495, 285));
        EXPECT_TRUE(caja(f, i)->text().isEmpty());
        EXPECT_TRUE(caja(f, i)->isVisible());
    }
    // No box exists past the last chain.
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Caja(%1)").arg(n + 1)), nullptr);
    // The index-0 box and label exist but are never shown.
    EXPECT_FALSE(caja(f, 0)->isVisible());
    EXPECT_FALSE(control<QLabel>(f, "Etiqueta(0)")->isVisible());
    // Focus starts in the first chain's box.
    EXPECT_EQ(f.focusWidget(), caja(f, 1));

    const int altoPantalla = f.screen()->availableGeometry().height();
    // The test screen picks the branch; the focus test below asserts that 78 chains do not fit.
    if (aPixeles(f.altoVentana()) <= altoPantalla) {
        EXPECT_EQ(f.filas().desplazamiento(), nullptr);
        EXPECT_EQ(f.area()->width(), aPixeles(4905));
        EXPECT_EQ(f.frameGeometry().height(), aPixeles(f.altoVentana()));
        const int arriba = f.arribaBotones();
        // The four buttons are 1095 wide and spaced 1200 apart from a left edge of 120: 120, 1320,
        // 2520 and 3720.
        EXPECT_EQ(control<QPushButton>(f, "CmdResolver")->geometry(),
                  rectTwips(120, arriba, 1095, 495));
        EXPECT_EQ(control<QPushButton>(f, "CmdTexto")->geometry(),
                  rectTwips(1320, arriba, 1095, 495));
        EXPECT_EQ(control<QPushButton>(f, "CmdGrafico")->geometry(),
                  rectTwips(2520, arriba, 1095, 495));
        EXPECT_EQ(control<QPushButton>(f, "CmdCancelar")->geometry(),
                  rectTwips(3720, arriba, 1095, 495));
    } else {
        // Más alta que la pantalla: las filas se desplazan y los botones,
        // a la misma distancia del borde inferior, siguen a la vista.
        ASSERT_NE(f.filas().desplazamiento(), nullptr);
        // La barra de desplazamiento se añade al ancho.
        EXPECT_EQ(f.area()->width(), f.filas().desplazamiento()->width());
        EXPECT_GT(f.area()->width(), aPixeles(4905));
        EXPECT_LE(f.frameGeometry().height(), altoPantalla);
        const int marco = f.frameGeometry().height() - f.geometry().height();
        // Designed outer height minus the frame and the actual area height is how much the window
        // shrank; the buttons must rise by exactly that amount.
        const int subida = aPixeles(f.altoVentana()) - marco - f.area()->height();
        EXPECT_GT(subida, 0);
        for (const char* b : {"CmdResolver", "CmdTexto", "CmdGrafico", "CmdCancelar"}) {
            const QRect lugar = control<QPushButton>(f, b)->geometry();
            EXPECT_EQ(lugar.top(), aPixeles(f.arribaBotones()) - subida) << b;
            // Every button stays inside the visible area.
            EXPECT_TRUE(f.area()->rect().contains(lugar)) << b;
        }
    }
}

// The last argument turns each case's nombre into the generated test name.
INSTANTIATE_TEST_SUITE_P(Casos, Form2DisenoTest,
                         ::testing::Values(CasoDiseno{"UnaCadena", 1}, CasoDiseno{"TresCadenas", 3},
                                           CasoDiseno{"SetentaYOchoCadenas", 78}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Form2Test, MasAltaQueLaPantallaElFocoDeUnRechazoSeDesplazaHastaLaCaja) {
    cargar(kCinco);
    Form2& f = abrir(78);
    QScrollArea* zona = f.filas().desplazamiento();
    // A null scroll area here means the test screen is tall enough for 78 rows, so the rest of the
    // test would prove nothing.
    ASSERT_NE(zona, nullptr) << "La pantalla de las pruebas cabe 78 cadenas";
    f.activateWindow();
    // The window must be active before focus changes and Tab key clicks take effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // A widget counts as in view only when its whole rectangle, mapped into viewport coordinates,
    // lies inside the viewport.
    const auto aLaVista = [&](QWidget* w) {
        const QRect lugar(w->mapTo(zona->viewport(), QPoint()), w->size());
        return zona->viewport()->rect().contains(lugar);
    };
    EXPECT_TRUE(aLaVista(caja(f, 1)));
    ASSERT_FALSE(aLaVista(caja(f, 78)));
    // Boxes 1 to 77 get a valid job and box 78 stays empty, so validation stops at the box that is
    // scrolled out of view.
    for (int i = 1; i < 78; ++i) caja(f, i)->setText(QStringLiteral("1"));
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.ultimoMensaje().texto, "La cadena 78 está vacía.");
    EXPECT_EQ(f.focusWidget(), caja(f, 78));
    // Giving focus to the rejected box must also scroll it into view.
    EXPECT_TRUE(aLaVista(caja(f, 78)));
    // El tabulador sigue el orden de las cadenas y la caja a la que llega se ve.
    caja(f, 40)->setFocus();
    QTest::keyClick(caja(f, 40), Qt::Key_Tab);
    EXPECT_EQ(f.focusWidget(), caja(f, 41));
    EXPECT_TRUE(aLaVista(caja(f, 41)));
    caja(f, 78)->setFocus();
    QTest::keyClick(caja(f, 78), Qt::Key_Tab);
    // Tab from the last box leaves the rows and reaches CmdResolver.
    EXPECT_EQ(f.focusWidget(), control<QPushButton>(f, "CmdResolver"));
    // La zona desplazable no es una parada del tabulador.
    control<QPushButton>(f, "CmdCancelar")->setFocus();
    QTest::keyClick(control<QPushButton>(f, "CmdCancelar"), Qt::Key_Tab);
    EXPECT_NE(f.focusWidget(), zona);
}

TEST_F(Form2Test, SeAbreDesdeLaPrincipalConSusTextos) {
    Form2& f = abrir(3);
    // Opening asks exactly one question, the chain count.
    EXPECT_EQ(plataforma.preguntasTexto,
              (std::vector<QString>{"Introduce el número de cadenas del problema."}));
    EXPECT_TRUE(f.isVisible());
    // The main window is hidden while the problem form is open.
    EXPECT_FALSE(programa->ventana<Form_principal>().isVisible());
    EXPECT_EQ(f.windowTitle(), "Problema 2");
    EXPECT_EQ(control<QLabel>(f, "Label1")->text(), "1 | | F medio con trabajos en cadenas");
    EXPECT_EQ(control<QLabel>(f, "Label2")->text(),
              "Introduce los trabajos pertenecientes a cada cadena separados por espacios");
    EXPECT_EQ(control<QPushButton>(f, "CmdResolver")->text(), "&Resolver");
    EXPECT_EQ(control<QPushButton>(f, "CmdTexto")->text(), "&Ver en modo texto");
    EXPECT_EQ(control<QPushButton>(f, "CmdGrafico")->text(), "Ver en modo &gráfico");
    EXPECT_EQ(control<QPushButton>(f, "CmdCancelar")->text(), "&Cancelar");
    EXPECT_EQ(f.botonCancelar(), control<QPushButton>(f, "CmdCancelar"));
    EXPECT_FALSE(resultados(f));
    EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST_F(Form2Test, SinDatosAvisaYNoHaceNadaMas) {
    Form2& f = abrir(1);
    // The boxes hold valid text, so the warning comes only from having no data loaded.
    escribir(f, {"1"});
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.mensajes,
              (std::vector<Mensaje>{{"No hay ningún archivo de datos cargado", Botones::Aceptar,
                                     Icono::Informacion, "Cronavel"}}));
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form2Test, ResolverProcesaCadaCadenaEnteraPorTiempoMedioCreciente) {
    cargar(kCinco);
    // With kCinco, jobs 1 to 5 take 4, 6, 1, 5 and 10.
    Form2& f = abrir(3);
    // Cadena 1: 1 + 4 + 6 en 3 trabajos; cadena 2: 10; cadena 3: 5.
    escribir(f, {"3  1 2 ", "5", " 4"});
    pulsar(f, "CmdResolver");
    EXPECT_TRUE(plataforma.mensajes.empty());
    EXPECT_TRUE(resultados(f));
    // Solo se quitan los blancos del final.
    EXPECT_EQ(caja(f, 1)->text(), "3  1 2");
    EXPECT_EQ(caja(f, 3)->text(), " 4");
    // La tabla A sigue en su orden, con la posición y la cadena de cada trabajo.
    EXPECT_EQ(tablaA(), (std::vector<Fila>{{1, 1, 5, 2, 1},
                                           {2, 5, 11, 3, 1},
                                           {3, 0, 1, 1, 1},
                                           {4, 11, 16, 1, 3},
                                           {5, 16, 26, 1, 2}}));
    // Chains in solving order as {total time, job count, chain number}; their ratios 11/3 ≈ 3.67,
    // 5 and 10 ascend.
    EXPECT_EQ(problema().Cadenas, (std::vector<Cadena>{{11, 3, 1}, {5, 1, 3}, {10, 1, 2}}));

    pulsar(f, "CmdGrafico");
    ASSERT_NE(programa->abierta<Form_Gantt>(), nullptr);
    // Una sola banda, una barra por trabajo en el orden de la tabla A.
    EXPECT_EQ(barras(),
              (std::vector<Barra>{{1, 1, 5}, {1, 5, 11}, {1, 0, 1}, {1, 11, 16}, {1, 16, 26}}));
    // F medio = (5 + 11 + 1 + 16 + 26) / 5, con el separador decimal del sistema.
    EXPECT_EQ(titulo(),
              QStringList({"Problema 2: 1 | | F medio con trabajos en cadenas",
                           QStringLiteral("F medio = 11") + QChar(separadorDecimal()) + '8',
                           "Rodeados de rojo: trabajos retrasados"}));

    pulsar(f, "CmdTexto");
    EXPECT_EQ(programa->ventana<Form_datos>().cabecera(), "  Resultados  ");
    // Grid rows are in finishing order, with columns job, time, due date, start and end; job 3
    // runs from 0 to 1.
    EXPECT_EQ(rejilla(), (std::vector<QStringList>{{"3", "1", "20", "0", "1"},
                                                   {"1", "4", "20", "1", "5"},
                                                   {"2", "6", "20", "5", "11"},
                                                   {"4", "5", "20", "11", "16"},
                                                   {"5", "10", "20", "16", "26"}}));
}

TEST_F(Form2Test, SeResuelveOtraVezTrasCambiarLasCajas) {
    cargar(kCinco);
    Form2& f = abrir(2);
    escribir(f, {"1 2 3", "4 5"});
    pulsar(f, "CmdResolver");
    // La tabla queda ordenada por fin; las cajas nombran trabajos, no filas.
    pulsar(f, "CmdTexto");
    // After the first solve the table rows no longer follow job numbers, so this second input
    // checks that boxes are read as job numbers.
    escribir(f, {"5 4", "2 3 1"});
    pulsar(f, "CmdResolver");
    EXPECT_TRUE(plataforma.mensajes.empty());
    // 2 + 3 + 1: 11 en 3 trabajos va antes que 15 en 2.
    std::vector<Fila> filas = tablaA();
    // Sorting by job number makes the check independent of the row order the solve leaves behind.
    std::sort(filas.begin(), filas.end(),
              [](const Fila& a, const Fila& b) { return a.numero < b.numero; });
    // Chain 2 (6 + 1 + 4 = 11 over 3 jobs) runs 0 to 11, then chain 1 (10 + 5 = 15 over 2 jobs)
    // runs jobs 5 and 4 from 11 to 26.
    EXPECT_EQ(filas, (std::vector<Fila>{{1, 7, 11, 3, 2},
                                        {2, 0, 6, 1, 2},
                                        {3, 6, 7, 2, 2},
                                        {4, 21, 26, 2, 1},
                                        {5, 11, 21, 1, 1}}));
    EXPECT_EQ(problema().Cadenas, (std::vector<Cadena>{{11, 3, 2}, {15, 2, 1}}));
}

// One rejection case: cajas fills the three boxes, mensaje is the expected warning text and foco
// is the box that must hold focus afterwards.
struct CasoRechazo {
    const char* nombre;
    std::vector<QString> cajas;
    const char* mensaje;
    int foco;
};

class Form2RechazoTest : public Form2Test, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(Form2RechazoTest, AvisaDejaElFocoEnLaCajaYNoCambiaNada) {
    const CasoRechazo& c = GetParam();
    cargar(kCinco);
    Form2& f = abrir(3);
    // Una solución anterior a la vista, que el rechazo no toca.
    escribir(f, {"1", "2 3", "4 5"});
    pulsar(f, "CmdResolver");
    ASSERT_TRUE(resultados(f));
    const Problema antes = problema();
    escribir(f, c.cajas);
    // Focus is moved onto the button so that the focus check proves the rejection moved it to the
    // box.
    control<QPushButton>(f, "CmdResolver")->setFocus();
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.mensajes,
              (std::vector<Mensaje>{{QString::fromUtf8(c.mensaje), Botones::Aceptar,
                                     Icono::Informacion, "Cronavel"}}));
    EXPECT_EQ(f.focusWidget(), caja(f, c.foco));
    // A rejected input must leave both the job table and the chain list exactly as the earlier
    // solve left them.
    EXPECT_EQ(problema().Trabajos, antes.Trabajos);
    EXPECT_EQ(problema().Cadenas, antes.Cadenas);
    EXPECT_TRUE(resultados(f));
}

// In EnDosCadenas job 4 is in boxes 2 and 3 and focus goes to box 2; in SinCadena job 2 is in no
// box and focus goes to box 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, Form2RechazoTest,
    ::testing::Values(
        CasoRechazo{"CajaVacia", {"1 2", "", "3 4 5"}, "La cadena 2 está vacía.", 2},
        CasoRechazo{"SoloBlancos", {"1 2", "3", "  "}, "La cadena 3 está vacía.", 3},
        CasoRechazo{"NoEsNumero",
                    {"1 2", "3 a", "4 5"},
                    "En la cadena 2, \"a\" no es un número de trabajo.",
                    2},
        CasoRechazo{"NoExiste",
                    {"1 2", "3 6", "4 5"},
                    "En la cadena 2, el trabajo 6 no existe: los trabajos van del 1 al 5.",
                    2},
        CasoRechazo{"EnDosCadenas",
                    {"1 2", "3 4", "4 5"},
                    "El trabajo 4 está en la cadena 2 y también en la cadena 3.",
                    2},
        CasoRechazo{"SinCadena", {"1", "3", "4 5"}, "El trabajo 2 no está en ninguna cadena.", 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Form2Test, UnaSumaFueraDe16BitsSeRechazaSinTocarNada) {
    // Two jobs whose times are 30000 and 3000; their sum, 33000, is more than 32767, the largest
    // signed 16-bit value.
    cargar("2\r\n30000 1\r\n3000 1\r\n");
    Form2& f = abrir(2);
    const Problema antes = problema();
    escribir(f, {"1", "2"});
    pulsar(f, "CmdResolver");
    // The overflow is refused before any table change, and no results become viewable.
    EXPECT_EQ(plataforma.ultimoMensaje().texto,
              "La suma de los tiempos de proceso (33000) pasa de 32767.");
    EXPECT_EQ(problema().Trabajos, antes.Trabajos);
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form2Test, LasCajasConservanSuTextoYLaTablaSusCamposAlCancelar) {
    cargar(kCinco);
    Form2& f = abrir(1);
    escribir(f, {"5 4 3 2 1"});
    pulsar(f, "CmdResolver");
    // A copy of the solved table, to compare against after cancelling.
    const TablaTrabajos resuelta = problema().Trabajos;
    pulsar(f, "CmdCancelar");
    // Pending events are processed so that the close takes effect before the form is checked as no
    // longer open.
    procesarEventos();
    EXPECT_EQ(programa->abierta<Form2>(), nullptr);
    // Cancelling keeps the solved table as it is.
    EXPECT_EQ(problema().Trabajos, resuelta);
    // Otra vez el problema 2: ventana nueva, cajas vacías.
    Form2& otra = abrir(2);
    EXPECT_EQ(otra.numCadenas(), 2);
    EXPECT_TRUE(caja(otra, 1)->text().isEmpty());
    EXPECT_FALSE(resultados(otra));
}

}  // namespace
}  // namespace cronavel
