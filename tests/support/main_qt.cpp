// Programa de pruebas con una QApplication sin pantalla.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/base/fuentes.h"

int main(int argc, char** argv) {
    // A platform already set in the environment is kept; otherwise offscreen is used, so windows
    // need no display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication aplicacion(argc, argv);
    cronavel::prepararFuentes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
