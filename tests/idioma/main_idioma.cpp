// Programa de las pruebas de la lengua de las ventanas: como el programa de
// verdad, elige la lengua por el entorno y carga sus traducciones antes de
// crear ninguna ventana. Cada ejecución de CTest le pone otro entorno.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/base/fuentes.h"
#include "ui/base/idioma.h"

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    cronavel::prepararIdioma(aplicacion);
    cronavel::prepararFuentes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
