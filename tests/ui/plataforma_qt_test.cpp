/*
 * Exercises PlataformaQt against real Qt widgets: questions in message boxes, conversion of
 * pipe-separated dialog filters, and the current folder. preguntar blocks in a modal box. So
 * responderCuadro queues a zero-delay timer before the call; the timer fires inside the modal
 * event loop, records the box's text and title, and clicks the chosen button.
 */
#include "ui/plataforma_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace cronavel {
namespace {

// Pulsa el botón `boton` del cuadro de mensaje modal en cuanto aparezca.
void responderCuadro(QMessageBox::StandardButton boton, QString* texto, QString* titulo) {
    // A zero timeout runs the lambda on the next pass of an event loop, which is the modal loop
    // that preguntar opens, so it must be queued before that call.
    QTimer::singleShot(0, qApp, [=] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        *texto = caja->text();
        *titulo = caja->windowTitle();
        // Clicking the standard button ends the modal loop, and its answer becomes preguntar's
        // result.
        caja->button(boton)->click();
    });
}

TEST(PlataformaQtTest, CuadroDeMensajeReal) {
    PlataformaQt plataforma;
    QString texto;
    QString titulo;
    responderCuadro(QMessageBox::Yes, &texto, &titulo);
    EXPECT_TRUE(plataforma.preguntar(nullptr, QStringLiteral("¿Realmente desea salir?"),
                                     QStringLiteral("Salir")));
    EXPECT_EQ(texto, "¿Realmente desea salir?");
    EXPECT_EQ(titulo, "Salir");
    responderCuadro(QMessageBox::No, &texto, &titulo);
    // Without a title argument, the box takes the program's default title, checked below.
    EXPECT_FALSE(plataforma.preguntar(nullptr, QStringLiteral("¿Desea guardar el fichero?")));
    EXPECT_EQ(titulo, "Cronavel");
}

TEST(PlataformaQtTest, FiltrosDelDialogoDeFicheros) {
    EXPECT_EQ(filtrosQt(QStringLiteral("Todos los archivos (*.*)|*.*|Archivos de "
                                       "texto(*.txt)|*.txt|Archivos de entrada (*.in)|*.in")),
              (QStringList{"Todos los archivos (*.*)", "Archivos de texto(*.txt)",
                           "Archivos de entrada (*.in)"}));
    // A filter whose description has no pattern gets it added in parentheses: "Grafos|*.gr"
    // becomes "Grafos (*.gr)".
    EXPECT_EQ(filtrosQt(QStringLiteral("Grafos|*.gr")), QStringList{"Grafos (*.gr)"});
}

TEST(PlataformaQtTest, CarpetaActual) {
    PlataformaQt plataforma;
    const QString antes = plataforma.carpetaActual();
    plataforma.fijarCarpetaActual(QStringLiteral("/tmp"));
    EXPECT_EQ(plataforma.carpetaActual(), "/tmp");
    // Restores the previous folder so that later tests run in the process's original working
    // directory.
    plataforma.fijarCarpetaActual(antes);
}

}  // namespace
}  // namespace cronavel
