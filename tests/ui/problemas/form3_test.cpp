/*
 * Tests for the Form3 window of problem 3, which solves on one machine with Tmax = 0 and lists
 * four means in a read-only combo box. Each test sets a Spanish locale and restores C afterwards,
 * so the expected numbers use a comma. Tests load data, open the form, press buttons by object
 * name, and check messages, combo entries, Gantt bars, the text grid, and how long entries show in
 * a narrow combo.
 */
#include "ui/problemas/form3.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include "prueba_problema.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/ventanas/form_datos.h"

namespace cronavel {
namespace {

class Form3Test : public PruebaProblema {
protected:
    // The default locale is set for each test so formatted means use a comma, and the destructor
    // puts C back so later suites are unaffected.
    Form3Test() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    ~Form3Test() override { QLocale::setDefault(QLocale::c()); }

    Form3& abrir() { return abrirProblema<Form3>(3); }

    // The combo's entries, in list order.
    QStringList medias(Form3& f) {
        QStringList r;
        auto* combo = control<QComboBox>(f, "Combo1");
        for (int i = 0; i < combo->count(); ++i) r << combo->itemText(i);
        return r;
    }
    // Fails the test if the text and graphic buttons differ in enabled state, and returns that
    // state.
    bool resultados(Form3& f) {
        const bool habilitados = control<QPushButton>(f, "CmdTexto")->isEnabled();
        EXPECT_EQ(control<QPushButton>(f, "CmdGrafico")->isEnabled(), habilitados);
        return habilitados;
    }
};

// El trabajo 3 acaba justo en su fecha límite en el orden por fecha.
const QByteArray kEjemplo = "3\r\n2 10\r\n3 10\r\n1 1\r\n";

TEST_F(Form3Test, SeAbreDesdeLaPrincipalComoDiceSuDiseno) {
    Form3& f = abrir();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Problema 3");
    EXPECT_EQ(control<QLabel>(f, "Label1")->text(), "1 | | F medio con Tmax = 0");
    EXPECT_EQ(control<QLabel>(f, "Label2")->text(), "Resultados:");
    auto* combo = control<QComboBox>(f, "Combo1");
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 0);
    // The combo starts empty and keeps its designed position and size.
    EXPECT_EQ(combo->geometry(), rectTwips(1080, 840, 1455, 315));
    EXPECT_EQ(control<QPushButton>(f, "CmdTexto")->text(), "&Ver en modo texto");
    EXPECT_EQ(control<QPushButton>(f, "CmdGrafico")->text(), "Ver en modo &gráfico");
    EXPECT_EQ(control<QPushButton>(f, "CmdResolver")->geometry(), rectTwips(120, 1440, 1215, 495));
    EXPECT_EQ(control<QPushButton>(f, "CmdCancelar")->geometry(), rectTwips(3240, 1440, 1215, 495));
    EXPECT_FALSE(resultados(f));
    EXPECT_EQ(f.area()->size(), tamanoTwips(4680, 2115));
}

TEST_F(Form3Test, SinDatosAvisaYNoHaceNadaMas) {
    Form3& f = abrir();
    pulsar(f, "CmdResolver");
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    // Exactly one message, and no results become viewable.
    EXPECT_EQ(plataforma.mensajes[0], (Mensaje{"No hay ningún problema cargado", Botones::Aceptar,
                                               Icono::Informacion, "Cronavel"}));
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form3Test, LasCuatroMediasConElSeparadorDelSistema) {
    // kEjemplo gives job 1 time 2 and due date 10, job 2 time 3 and due date 10, and job 3 time 1
    // and due date 1.
    cargar(kEjemplo);
    Form3& f = abrir();
    // Solving twice checks that the combo is refilled rather than appended to: there are four
    // entries both times.
    for (int vez = 0; vez < 2; ++vez) {
        pulsar(f, "CmdResolver");
        // Fines: trabajo 3 en 1, trabajo 1 en 3, trabajo 2 en 6.
        EXPECT_EQ(medias(f),
                  (QStringList{"W medio: 1,33333333333333", "L medio: 0",
                               "C medio: 3,33333333333333", "F medio: 3,33333333333333"}));
        // After each solve, entry 2, the C medio line, is selected.
        EXPECT_EQ(control<QComboBox>(f, "Combo1")->currentIndex(), 2);
    }
    EXPECT_TRUE(resultados(f));
    EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST_F(Form3Test, ConUnTrabajoRetrasadoAvisaTalCual) {
    // In due-date order, job 2 runs from 0 to 5 with due date 2, so it is 3 late; that lateness
    // sets the Tmax in the message.
    cargar("2\r\n3 6\r\n5 2\r\n");
    const TablaTrabajos antes = problema().Trabajos;
    Form3& f = abrir();
    pulsar(f, "CmdResolver");
    // The second press must warn again and change nothing; only its message is checked.
    pulsar(f, "CmdResolver");
    ASSERT_EQ(plataforma.mensajes.size(), 2u);
    EXPECT_EQ(plataforma.mensajes[1],
              (Mensaje{"No se puede resolver el problema de bido a queTmax = 3", Botones::Aceptar,
                       Icono::Exclamacion, "Cronavel"}));
    EXPECT_TRUE(medias(f).isEmpty());
    EXPECT_FALSE(resultados(f));
    // The job table keeps its loaded order and fields.
    EXPECT_EQ(problema().Trabajos, antes);
}

TEST_F(Form3Test, TiempoNegativoSeRechazaNombrandoElTrabajo) {
    cargar("2\r\n3 6\r\n-5 20\r\n");
    Form3& f = abrir();
    // A negative time is reported with the job number and its value before any solving.
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.ultimoMensaje(),
              (Mensaje{"El tiempo de proceso del trabajo 2 es negativo (-5).", Botones::Aceptar,
                       Icono::Exclamacion, "Cronavel"}));
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form3Test, TablaPorFinYDiagramaDeUnaBanda) {
    cargar(kEjemplo);
    Form3& f = abrir();
    pulsar(f, "CmdResolver");
    pulsar(f, "CmdGrafico");
    ASSERT_NE(programa->abierta<Form_Gantt>(), nullptr);
    // Una barra por trabajo en orden de número, todas en la banda 1.
    EXPECT_EQ(barras(), (std::vector<Barra>{{1, 1, 3}, {1, 3, 6}, {1, 0, 1}}));
    EXPECT_EQ(titulo(), QStringList({"Problema 3: 1 | | F medio con Tmax = 0",
                                     "F medio = 3,33333333333333"}));

    pulsar(f, "CmdTexto");
    EXPECT_EQ(programa->ventana<Form_datos>().cabecera(), "  Resultados  ");
    // The grid follows finishing order: job 3 from 0 to 1, job 1 to 3, job 2 to 6.
    EXPECT_EQ(rejilla(), (std::vector<QStringList>{{"3", "1", "1", "0", "1"},
                                                   {"1", "2", "10", "1", "3"},
                                                   {"2", "3", "10", "3", "6"}}));
}

TEST_F(Form3Test, LasMediasQueNoCabenSeVenDesdeElPrincipioYEnterasEnSuAyuda) {
    // Sin fechas que obliguen, de menor a mayor tiempo: los fines suman
    // 464 · 13 + 179 = 6211 y C medio es 6211 / 30.
    cargar(unoMasLargo(30, 13, 179, 1000));
    Form3& f = abrir();
    pulsar(f, "CmdResolver");
    auto* lista = control<ListaValores>(f, "Combo1");
    const QString c = QStringLiteral("C medio: 207,033333333333");
    // 6211 / 30 = 207.0333…, shown to 15 significant digits.
    ASSERT_EQ(lista->currentText(), c);
    // The combo is too narrow for the whole entry, so the visible text must be its start.
    seVeDesdeElPrincipio(c, lista->textoVisible(), QStringLiteral("C medio: 207,"));
    EXPECT_NE(lista->textoVisible(), c);
    // The tooltip and the accessible description carry the full entry.
    EXPECT_EQ(lista->toolTip(), c);
    EXPECT_EQ(lista->accessibleDescription(), c);
    EXPECT_EQ(lista->geometry(), rectTwips(1080, 840, 1455, 315));

    // En la lista desplegada, el globo de cada entrada es su texto entero.
    lista->showPopup();
    QAbstractItemView* vista = lista->view();
    // Row 3 is the F medio entry.
    const QModelIndex f3 = vista->model()->index(3, 0);
    const QPoint centro = vista->visualRect(f3).center();
    // A synthetic ToolTip help event at the item's centre, with its global position, asks the
    // viewport for that item's tooltip.
    QHelpEvent ayuda(QEvent::ToolTip, centro, vista->viewport()->mapToGlobal(centro));
    QApplication::sendEvent(vista->viewport(), &ayuda);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("F medio: 207,033333333333"));
    lista->hidePopup();
    // The popup and tooltip are closed so later tests start without them.
    QToolTip::hideText();
}

}  // namespace
}  // namespace cronavel
