/*
 * Exercises the problem 6 window, the two-machine flow shop F2 | | Cmax, through the shared
 * PruebaProblema fixture. The loaded file's first column gives machine 1 times, and its second
 * column, read elsewhere as due dates, gives machine 2 times. Resolving fills Text1 with the
 * makespan and enables Cmd1, Cmd2 and CmdGrafico together. Cmd1 and Cmd2 show each machine's
 * schedule in the data window, and CmdGrafico opens a Gantt chart with two bands. Tests also check
 * that invalid data, a shortened second table and a problem entered by hand leave the main table
 * unchanged or withdraw stale results.
 */
#include "ui/problemas/form6.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "prueba_problema.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/superficie.h"
#include "ui/principal/form_principal.h"
#include "ui/ventanas/form_datos.h"
#include "ui/ventanas/form_introducir.h"

namespace cronavel {
namespace {

class Form6Test : public PruebaProblema {
protected:
    Form6& abrir() { return abrirProblema<Form6>(6); }

    QString cmax(Form6& f) { return control<QLineEdit>(f, "Text1")->text(); }
    // The three result buttons must always share one enabled state; any mismatch fails the test.
    bool resultados(Form6& f) {
        const bool habilitados = control<QPushButton>(f, "Cmd1")->isEnabled();
        EXPECT_EQ(control<QPushButton>(f, "Cmd2")->isEnabled(), habilitados);
        EXPECT_EQ(control<QPushButton>(f, "CmdGrafico")->isEnabled(), habilitados);
        return habilitados;
    }
};

// Three jobs with machine times (3, 6), (5, 2) and (1, 2).
const QByteArray kEjemplo = "3\r\n3 6\r\n5 2\r\n1 2\r\n";

TEST_F(Form6Test, SeAbreDesdeLaPrincipalComoDiceSuDiseno) {
    Form6& f = abrir();
    EXPECT_TRUE(f.isVisible());
    // The main window is hidden while the problem window is shown.
    EXPECT_FALSE(programa->ventana<Form_principal>().isVisible());
    EXPECT_EQ(f.windowTitle(), "Problema 6");
    EXPECT_EQ(control<QLabel>(f, "Label1")->text(), "F2 | | Cmax");
    EXPECT_EQ(control<QLabel>(f, "Label2")->text(), "Cmax:");
    EXPECT_EQ(control<QLabel>(f, "Label3")->text(),
              "Los datos del fichero se corresponden en este caso con: la primera columna para los "
              "tiempos de "
              "proceso de la primera máquina y la segunda (los dj) para los tiempos de proceso de "
              "la segunda "
              "máquina.");
    auto* texto = control<QLineEdit>(f, "Text1");
    EXPECT_TRUE(texto->text().isEmpty());
    EXPECT_FALSE(texto->isEnabled());
    EXPECT_TRUE(texto->isReadOnly());
    EXPECT_FALSE(resultados(f));
    EXPECT_EQ(control<QPushButton>(f, "Cmd1")->text(), "Máquina1");
    EXPECT_EQ(control<QPushButton>(f, "Cmd2")->text(), "Máquina2");
    EXPECT_EQ(control<QPushButton>(f, "CmdGrafico")->text(), "Ver en modo &Gráfico");
    EXPECT_EQ(control<QPushButton>(f, "CmdResolver")->geometry(), rectTwips(840, 1800, 1215, 495));
    EXPECT_EQ(control<QPushButton>(f, "CmdCancelar")->geometry(), rectTwips(4080, 1800, 1215, 495));
    EXPECT_EQ(f.area()->size(), tamanoTwips(6045, 2385));
}

TEST_F(Form6Test, SinDatosAvisaYNoHaceNadaMas) {
    Form6& f = abrir();
    pulsar(f, "CmdResolver");
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_EQ(plataforma.mensajes[0], (Mensaje{"No hay cargado ningún archivo de datos",
                                               Botones::Aceptar, Icono::Informacion, "Cronavel"}));
    EXPECT_TRUE(cmax(f).isEmpty());
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form6Test, ResolverMuestraElMakespan) {
    cargar(kEjemplo);
    Form6& f = abrir();
    pulsar(f, "CmdResolver");
    // In job order 3, 1, 2, machine 1 ends jobs at 1, 4 and 9, and machine 2 at 3, 10 and 12. Cmax
    // is therefore 12.
    EXPECT_EQ(cmax(f), "12");
    EXPECT_TRUE(resultados(f));
    EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST_F(Form6Test, RechazaLaInstanciaSinTocarLasTablas) {
    // Una fecha límite negativa, que aquí sería un tiempo de la máquina 2.
    cargar("2\r\n1 4\r\n2 -3\r\n");
    // Snapshot of the loaded table; rejection must leave it unchanged.
    const TablaTrabajos antes = programa->problema().Trabajos;
    Form6& f = abrir();
    pulsar(f, "CmdResolver");
    const Mensaje& m = plataforma.ultimoMensaje();
    EXPECT_EQ(m.icono, Icono::Exclamacion);
    EXPECT_EQ(m.titulo, "Cronavel");
    EXPECT_TRUE(m.texto.contains("trabajo 2 en la máquina 2 es negativo (-3)"))
        << m.texto.toStdString();
    EXPECT_EQ(programa->problema().Trabajos, antes);
    EXPECT_TRUE(cmax(f).isEmpty());
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form6Test, TablaDeCadaMaquinaYLaTablaAIntacta) {
    cargar(kEjemplo);
    Form6& f = abrir();
    pulsar(f, "CmdResolver");
    // Snapshot of the main table after resolving; showing either machine must not change it.
    const TablaTrabajos maquina1 = programa->problema().Trabajos;

    pulsar(f, "Cmd2");
    Form_datos* datos = programa->abierta<Form_datos>();
    ASSERT_NE(datos, nullptr);
    EXPECT_TRUE(datos->isVisible());
    EXPECT_EQ(datos->cabecera(), "Cronavel para la máquina 2");
    // Rows are in schedule order 3, 1, 2: job, machine 2 time, 0, start and end. A job starts on
    // machine 2 once machine 1 has finished it and machine 2 is free, so job 1 waits until 4.
    EXPECT_EQ(rejilla(), (std::vector<QStringList>{{"3", "2", "0", "1", "3"},
                                                   {"1", "6", "0", "4", "10"},
                                                   {"2", "2", "0", "10", "12"}}));
    EXPECT_EQ(programa->problema().Trabajos, maquina1);

    // Con la ventana de datos aún abierta.
    pulsar(f, "Cmd1");
    EXPECT_EQ(datos->cabecera(), "Cronavel para la máquina 1");
    // Machine 1 rows keep the file's second column in the third place, as with 2 for job 3, and
    // run back to back from 0.
    EXPECT_EQ(rejilla(), (std::vector<QStringList>{{"3", "1", "2", "0", "1"},
                                                   {"1", "3", "6", "1", "4"},
                                                   {"2", "5", "2", "4", "9"}}));

    pulsar(f, "CmdCancelar");
    // Cancelling restores the data window header and leaves the table as it was after resolving.
    EXPECT_EQ(datos->cabecera(), "Datos del problema");
    EXPECT_EQ(programa->problema().Trabajos, maquina1);
}

TEST_F(Form6Test, GraficoConDosBandasYUnaBarraPorTrabajoYMaquina) {
    cargar(kEjemplo);
    Form6& f = abrir();
    pulsar(f, "CmdResolver");
    // Opening the chart a second time must draw the same thing.
    for (int vez = 0; vez < 2; ++vez) {
        pulsar(f, "CmdGrafico");
        Form_Gantt* gantt = programa->abierta<Form_Gantt>();
        ASSERT_NE(gantt, nullptr);
        EXPECT_TRUE(gantt->isVisible());
        EXPECT_TRUE(gantt->isMaximized());
        std::vector<QString> rotulos;
        for (const Primitiva& p : dibujo())
            if (p.tipo == Primitiva::Tipo::Texto && p.texto.startsWith('M'))
                rotulos.push_back(p.texto);
        // Here only the band labels start with M.
        EXPECT_EQ(rotulos, (std::vector<QString>{"M1", "M2"}));
        // Las barras de la máquina 1 y luego las de la 2; la escala hace que
        // el makespan, 12, caiga en el final de la última.
        EXPECT_EQ(barras(),
                  (std::vector<Barra>{
                      {1, 0, 1}, {1, 1, 4}, {1, 4, 9}, {2, 1, 3}, {2, 4, 10}, {2, 10, 12}}));
        EXPECT_EQ(titulo(), QStringList({"Problema 6: F2 | | Cmax", "Cmax = 12"}));
    }
    // CmdVolver closes the chart and shows the problem window again.
    control<QPushButton>(*programa->abierta<Form_Gantt>(), "CmdVolver")->click();
    procesarEventos();
    EXPECT_EQ(programa->abierta<Form_Gantt>(), nullptr);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Form6Test, UnaTablaBMasCortaNuncaSeLeeFueraDeSusFilas) {
    cargar(kEjemplo);
    Form6& f = abrir();
    pulsar(f, "CmdResolver");
    // Una tabla B más corta que el problema, como no la deja ninguna solución.
    problema().Trabajos2.recrear(1);
    const TablaTrabajos maquina1 = problema().Trabajos;
    // La ventana de datos lista las filas que tiene.
    pulsar(f, "Cmd2");
    EXPECT_EQ(rejilla().size(), 1u);
    EXPECT_TRUE(plataforma.mensajes.empty());
    // El diagrama necesita todas: el error interno se avisa y el programa sigue.
    pulsar(f, "CmdGrafico");
    const Mensaje& m = plataforma.ultimoMensaje();
    // The chart needs every row, so the error is reported with the Stop icon instead of reading
    // past the table.
    EXPECT_EQ(m.icono, Icono::Stop);
    EXPECT_TRUE(m.texto.startsWith("No se pudo completar la operación por un error interno"))
        << m.texto.toStdString();
    EXPECT_EQ(problema().Trabajos, maquina1);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Form6Test, OtroProblemaIntroducidoInvalidaLosResultados) {
    // La entrada manual sigue abierta y usable con la principal oculta.
    cargar(kEjemplo);
    Form_introducir& entrada = programa->ventana<Form_introducir>();
    // The manual entry window is opened for five jobs.
    entrada.abrir(5);
    Form6& f = abrir();
    pulsar(f, "CmdResolver");
    ASSERT_TRUE(resultados(f));
    // Sets boxes Caja(2) to Caja(11), ten boxes, two per job, all to 1.
    for (int k = 2; k <= 11; ++k)
        entrada.findChild<QLineEdit*>(QStringLiteral("Caja(%1)").arg(k))->setText("1");
    // The platform double answers the next question with No.
    plataforma.respuestas = {Respuesta::No};
    control<QPushButton>(entrada, "CmdAceptar")->click();
    ASSERT_EQ(programa->problema().NumTrabajos(), 5);
    EXPECT_FALSE(resultados(f));
    EXPECT_TRUE(cmax(f).isEmpty());
    pulsar(f, "CmdResolver");
    // Five jobs with times (1, 1): machine 1 ends at 5 and machine 2 one unit later, at 6.
    EXPECT_EQ(cmax(f), "6");
}

}  // namespace
}  // namespace cronavel
