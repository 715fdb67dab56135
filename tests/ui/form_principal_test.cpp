/*
 * Checks the starting state of the main window. The fixture method takes the window from the
 * program that PruebaVentanas sets up and shows it. Each check then finds a control by its object
 * name and compares its text, check state or enabled flag with the expected value.
 */
#include "ui/form_principal.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "entorno_qt.h"

namespace cronavel {
namespace {

class FormPrincipalTest : public PruebaVentanas {
protected:
    // Shows the window before handing it out, so every check sees it as displayed; the reference
    // comes from programa and the test never deletes it.
    Form_principal& principal() {
        Form_principal& f = programa->principal();
        f.show();
        return f;
    }
};

TEST_F(FormPrincipalTest, EstadoInicial) {
    Form_principal& f = principal();
    EXPECT_EQ(f.windowTitle(), "Cronavel");
    EXPECT_TRUE(control<QRadioButton>(f, "Option1")->isChecked());
    EXPECT_EQ(control<QRadioButton>(f, "Option5")->text(), "Puntos eficientes en 1 | | (F medio, Tmax)");
    // With no file loaded (Text1 says so), CmdVer starts disabled.
    EXPECT_FALSE(control<QPushButton>(f, "CmdVer")->isEnabled());
    EXPECT_EQ(control<QLineEdit>(f, "Text1")->text(), "No hay archivo cargado");
    EXPECT_EQ(control<QLineEdit>(f, "Text3")->text(), "5");
    EXPECT_EQ(control<QLineEdit>(f, "Text4")->text(), "0.1");
    EXPECT_EQ(control<QLineEdit>(f, "semilla")->text(), "1");
    EXPECT_EQ(control<QLabel>(f, "StatusBar1_Fecha")->text(), "13/12/2026");
    EXPECT_EQ(control<QLabel>(f, "StatusBar1_Hora")->text(), "09:05");
}

}  // namespace
}  // namespace cronavel
