// El paso a paso en la ventana del diagrama, manejado como el usuario: se
// resuelve en la ventana del problema, se abre el diagrama y se recorren
// los pasos con los botones, la lista y las teclas.

#include <QClipboard>
#include <QGuiApplication>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "prueba_problema.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/panel_pasos.h"
#include "ui/dibujo/superficie.h"
#include "ui/problemas/form6.h"

namespace cronavel {
namespace {

// La instancia clásica del taller de dos máquinas: secuencia 5 4 3 2 1, Cmax 69.
const QByteArray kClasico = "5\r\n12 3\r\n14 11\r\n25 13\r\n9 17\r\n6 15\r\n";

class PasoAPasoTest : public PruebaProblema {
protected:
    Form_Gantt& diagramaDel6(const QByteArray& datos = kClasico) {
        cargar(datos);
        Form6& f = abrirProblema<Form6>(6);
        pulsar(f, "CmdResolver");
        pulsar(f, "CmdGrafico");
        Form_Gantt* gantt = programa->abierta<Form_Gantt>();
        if (!gantt) throw std::runtime_error("El diagrama no se abrió");
        return *gantt;
    }
    QListView* lista(Form_Gantt& g) { return control<QListView>(g, "Pasos"); }
    QString explicacion(Form_Gantt& g) {
        return control<QPlainTextEdit>(g, "Explicacion")->toPlainText();
    }
    int fila(Form_Gantt& g) { return lista(g)->currentIndex().row(); }
    QStringList lineas(Form_Gantt& g) {
        QStringList r;
        const QAbstractItemModel* m = lista(g)->model();
        for (int i = 0; i < m->rowCount(); ++i) r << m->index(i, 0).data().toString();
        return r;
    }
};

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

TEST_F(PasoAPasoTest, LosBotonesLaListaYLasTeclasRecorrenLosPasos) {
    Form_Gantt& g = diagramaDel6();
    pulsar(g, "CmdPasos");
    const QStringList todas = lineas(g);
    ASSERT_EQ(todas.size(), 5);
    EXPECT_TRUE(todas[0].startsWith("1. ")) << todas[0].toStdString();
    EXPECT_EQ(fila(g), 0);
    EXPECT_FALSE(control<QPushButton>(g, "CmdAnterior")->isEnabled());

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

    lista(g)->setCurrentIndex(lista(g)->model()->index(3, 0));
    EXPECT_EQ(fila(g), 3);
    EXPECT_EQ(g.panelPasos().actual(), 3u);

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
    for (const auto& t : teclas) {
        QTest::keyClick(&dibujo, t.tecla);
        EXPECT_EQ(fila(g), t.fila) << t.nombre;
    }
}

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
    pulsar(g, "CmdFinal");
    EXPECT_TRUE(explicacion(g).endsWith(
        "La secuencia queda completa: 5, 4, 3, 2 y 1. La máquina 2 termina en 69: Cmax = 69."))
        << explicacion(g).toStdString();
}

TEST_F(PasoAPasoTest, LaListaSeCopiaComoTextoConCtrlCYDesdeSuMenu) {
    Form_Gantt& g = diagramaDel6();
    pulsar(g, "CmdPasos");
    const QString esperado = lineas(g).join('\n') + '\n';
    QClipboard* portapapeles = QGuiApplication::clipboard();

    portapapeles->clear();
    lista(g)->setFocus();
    QTest::keyClick(lista(g), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(portapapeles->text().toStdString(), esperado.toStdString());

    portapapeles->clear();
    const QList<QAction*> menu = lista(g)->actions();
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu[0]->text(), "&Copiar los pasos");
    menu[0]->trigger();
    EXPECT_EQ(portapapeles->text().toStdString(), esperado.toStdString());
}

}  // namespace
}  // namespace cronavel
