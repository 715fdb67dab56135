/*
 * Exercises the main window through widgets looked up by object name, driving it with clicks, key
 * presses and menu actions. Every contact with the outside goes through the plataforma object.
 * Tests first queue its answers (respuestas, ficherosAbrir, colores, textos) and then check what
 * it recorded (mensajes, dialogosAbrir, coloresIniciales, editores, terminaciones, carpeta).
 * Problem state is read back from programa: ventana gives a window of a type, and abierta gives
 * the open one or null. Parameterised suites cover the starting folder, the chain-count question
 * and the ways loading a data file can fail.
 */
#include "ui/principal/form_principal.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "entorno_qt.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/problemas/form1.h"
#include "ui/problemas/form2.h"
#include "ui/problemas/form3.h"
#include "ui/problemas/form4.h"
#include "ui/problemas/form5.h"
#include "ui/problemas/form6.h"
#include "ui/problemas/form7.h"
#include "ui/problemas/form8.h"
#include "ui/ventanas/form_datos.h"
#include "ui/ventanas/form_introducir.h"
#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmSplash.h"

namespace cronavel {
namespace {

class FormPrincipalTest : public PruebaVentanas {
protected:
    // Escribe un fichero en la carpeta temporal y devuelve su ruta.
    QString fichero(const char* nombre, const QByteArray& contenido) {
        // The path lies inside the QTemporaryDir member, so each test gets its own files and the
        // folder goes away with the fixture.
        const QString ruta = carpeta.filePath(QString::fromLatin1(nombre));
        QFile f(ruta);
        // A failed open is only an expectation, so the path is still returned and the test fails
        // later on the contents. QFile closes at return, which flushes the bytes before the window
        // reads them.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }

    // Text1 shows the loaded file name, or a fixed text when nothing is loaded. CmdVer follows
    // whether a job table exists, and it stays enabled after the file is unloaded.
    QString textoArchivo() { return control<QLineEdit>(principal(), "Text1")->text(); }
    bool verHabilitado() { return control<QPushButton>(principal(), "CmdVer")->isEnabled(); }

    QTemporaryDir carpeta;
};

// The generator boxes start with the values that Generar reads (Text3 to Text5 and semilla).
// Label4 has Text3 as its buddy, so its mnemonic focuses that box. The status bar shows the date
// and time taken from plataforma, which is why fixed strings can be expected.
TEST_F(FormPrincipalTest, EstadoInicial) {
    Form_principal& f = principal();
    EXPECT_EQ(f.windowTitle(), "Cronavel");
    EXPECT_TRUE(control<QRadioButton>(f, "Option1")->isChecked());
    EXPECT_EQ(control<QRadioButton>(f, "Option5")->text(),
              "Puntos eficientes en 1 | | (F medio, Tmax)");
    EXPECT_EQ(control<QGroupBox>(f, "Frame1")->title(), "Menú principal");
    EXPECT_FALSE(verHabilitado());
    EXPECT_EQ(textoArchivo(), "No hay archivo cargado");
    EXPECT_EQ(control<QLineEdit>(f, "Text3")->text(), "5");
    EXPECT_EQ(control<QLineEdit>(f, "Text4")->text(), "0.1");
    EXPECT_EQ(control<QLineEdit>(f, "Text5")->text(), "0.1");
    EXPECT_EQ(control<QLineEdit>(f, "semilla")->text(), "1");
    EXPECT_EQ(control<QLabel>(f, "Label4")->buddy(), control<QLineEdit>(f, "Text3"));
    EXPECT_EQ(control<QLabel>(f, "StatusBar1_Fecha")->text(), "13/12/2026");
    EXPECT_EQ(control<QLabel>(f, "StatusBar1_Hora")->text(), "09:05");
}

// One starting-folder case: whether the program folder counts as writable, and the folder the file
// dialogs are expected to start in.
struct CasoCarpeta {
    const char* nombre;
    bool escribible;  // la carpeta del programa es del usuario
    const char* actual;
};

class CarpetaInicialTest : public FormPrincipalTest,
                           public ::testing::WithParamInterface<CasoCarpeta> {};

// Los diálogos de fichero empiezan en la carpeta actual: la del programa si
// el usuario puede guardar allí, si no (programa instalado) sus documentos.
TEST_P(CarpetaInicialTest, AlAbrirLaPrincipal) {
    const CasoCarpeta& c = GetParam();
    // The program folder and the writable list are set before principal() builds the window. The
    // check right after it shows that the folder is chosen during construction.
    plataforma.carpetaDelPrograma = QStringLiteral("/opt/cronavel");
    plataforma.carpetasEscribibles.clear();
    if (c.escribible) plataforma.carpetasEscribibles = {QStringLiteral("/opt/cronavel")};
    principal();
    EXPECT_EQ(plataforma.carpeta, c.actual);
}

// The last argument names each instance after its case, giving names such as
// Casos/CarpetaInicialTest.AlAbrirLaPrincipal/DeDocumentos.
INSTANTIATE_TEST_SUITE_P(Casos, CarpetaInicialTest,
                         ::testing::Values(CasoCarpeta{"DelPrograma", true, "/opt/cronavel"},
                                           CasoCarpeta{"DeDocumentos", false,
                                                       "/home/alumno/Documentos"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(FormPrincipalTest, ElRelojSigueLaHora) {
    Form_principal& f = principal();
    // The time changes after the window exists, so only a timer tick can bring the labels up to
    // date.
    plataforma.momento = QDateTime(QDate(2027, 1, 2), QTime(23, 59, 0));
    // El reloj de la barra de estado lo mueve un QTimer de un segundo: se
    // adelanta su disparo en lugar de esperarlo.
    const auto relojes = f.findChildren<QTimer*>();
    // Exactly one QTimer child is expected, so another timer on the window would break this
    // lookup.
    ASSERT_EQ(relojes.size(), 1);
    EXPECT_TRUE(relojes[0]->isActive());
    EXPECT_EQ(relojes[0]->interval(), 1000);
    // Invoking the timeout signal through the meta-object runs the connected slot at once.
    ASSERT_TRUE(QMetaObject::invokeMethod(relojes[0], "timeout"));
    EXPECT_EQ(control<QLabel>(f, "StatusBar1_Fecha")->text(), "02/01/2027");
    EXPECT_EQ(control<QLabel>(f, "StatusBar1_Hora")->text(), "23:59");
}

TEST_F(FormPrincipalTest, MenuOpciones) {
    Form_principal& f = principal();
    auto* menu = control<QMenu>(f, "mnuOpciones");
    QStringList textos;
    // Separators are written as "-" so the expected list shows where the menu is split. The texts
    // keep their & mnemonic markers.
    for (QAction* a : menu->actions())
        textos << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(textos, (QStringList{"Cambiar el &color...", "&Abrir el bloc de notas...", "-",
                                   "A&cerca de..."}));
}

TEST_F(FormPrincipalTest, SalirPreguntaYNoCambiaNada) {
    Form_principal& f = principal();
    // Each queued respuesta answers one question, in order. Escape and CmdSalir lead to the same
    // confirmation: No leaves terminaciones at 0 and the window visible, and Si counts one
    // termination.
    plataforma.respuestas = {Respuesta::No};
    QTest::keyClick(&f, Qt::Key_Escape);
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_EQ(plataforma.ultimoMensaje(),
              (Mensaje{"¿Realmente desea salir?", Botones::SiNo, Icono::Ninguno, "Salir"}));
    EXPECT_EQ(plataforma.terminaciones, 0);
    EXPECT_TRUE(f.isVisible());

    plataforma.respuestas = {Respuesta::Si};
    control<QPushButton>(f, "CmdSalir")->click();
    EXPECT_EQ(plataforma.terminaciones, 1);
}

TEST_F(FormPrincipalTest, IntroAceptaYAbreElProblemaElegido) {
    Form_principal& f = principal();
    control<QRadioButton>(f, "Option6")->setChecked(true);
    // Return acts as Aceptar here: the main window hides and the form of the chosen option
    // (Option6 gives Form6) appears, with no message.
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
    QWidget* problema = nullptr;
    // The problem window is found among the visible top-level widgets by its object name.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Form6" && w->isVisible()) problema = w;
    ASSERT_NE(problema, nullptr);
    EXPECT_EQ(problema->windowTitle(), "Problema 6");
    EXPECT_TRUE(plataforma.mensajes.empty());
}

// The answer to the chain-count question. nullopt means the input dialog was cancelled, and an
// empty QString means it was accepted empty. cadenas is the count expected to reach the problem.
struct CasoCadenas {
    const char* nombre;
    std::optional<QString> respuesta;
    int cadenas;  // 0 si la respuesta se rechaza
};

class PreguntaCadenasTest : public FormPrincipalTest,
                            public ::testing::WithParamInterface<CasoCadenas> {};

TEST_P(PreguntaCadenasTest, SoloUnNumeroValidoAbreElProblema2) {
    const CasoCadenas& c = GetParam();
    Form_principal& f = principal();
    // Option2 asks for the number of chains before opening Form2. A valid answer is stored in
    // NumCadenas and passed to the new window. A rejected one leaves NumCadenas at 0, keeps the
    // main window shown, and reports the 1 to 78 range with an information icon.
    control<QRadioButton>(f, "Option2")->setChecked(true);
    plataforma.textos = {c.respuesta};
    control<QPushButton>(f, "CmdAceptar")->click();
    EXPECT_EQ(plataforma.preguntasTexto,
              (std::vector<QString>{"Introduce el número de cadenas del problema."}));
    if (c.cadenas) {
        EXPECT_EQ(programa->problema().NumCadenas, c.cadenas);
        EXPECT_FALSE(f.isVisible());
        const Form2* ventana = programa->abierta<Form2>();
        ASSERT_NE(ventana, nullptr);
        EXPECT_EQ(ventana->numCadenas(), c.cadenas);
        EXPECT_TRUE(plataforma.mensajes.empty());
    } else {
        EXPECT_EQ(programa->problema().NumCadenas, 0);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(programa->abierta<Form2>(), nullptr);
        EXPECT_EQ(plataforma.ultimoMensaje().texto,
                  "El número de cadenas debe ser un número entero entre 1 y 78.");
        EXPECT_EQ(plataforma.ultimoMensaje().icono, Icono::Informacion);
    }
}

// "78" is accepted and "79" and "70000" are refused. "2.5" is accepted as 2. Text that is not a
// number, a cancel and an empty answer are all refused.
INSTANTIATE_TEST_SUITE_P(Casos, PreguntaCadenasTest,
                         ::testing::Values(CasoCadenas{"Tres", QStringLiteral("3"), 3},
                                           CasoCadenas{"FraccionAlPar", QStringLiteral("2.5"), 2},
                                           CasoCadenas{"Maximo", QStringLiteral("78"), 78},
                                           CasoCadenas{"Cancelada", std::nullopt, 0},
                                           CasoCadenas{"Vacia", QString(), 0},
                                           CasoCadenas{"Letras", QStringLiteral("tres"), 0},
                                           CasoCadenas{"Cero", QStringLiteral("0"), 0},
                                           CasoCadenas{"Demasiadas", QStringLiteral("79"), 0},
                                           CasoCadenas{"FueraDeRango", QStringLiteral("70000"), 0}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(FormPrincipalTest, AbrirCargaElFichero) {
    // The CRLF lines give 3 jobs with (processing time, due date) pairs (4,10), (2,5) and (7,12).
    plataforma.ficherosAbrir = {fichero("tres.in", "3\r\n4 10\r\n2 5\r\n7 12\r\n")};
    control<QPushButton>(principal(), "CmdAbrir")->click();
    const DialogoFichero& d = plataforma.dialogosAbrir.at(0);
    EXPECT_EQ(d.filtro,
              "Todos los archivos (*.*)|*.*|Archivos de texto(*.txt)|*.txt|Archivos de entrada "
              "(*.in)|*.in");
    // The filter string holds three pairs separated by "|", and index 3 preselects *.in.
    EXPECT_EQ(d.indiceFiltro, 3);
    EXPECT_TRUE(d.debeExistir);
    const Problema& p = programa->problema();
    EXPECT_TRUE(p.HayDatos);
    EXPECT_EQ(p.NombreFichero, "tres.in");
    ASSERT_EQ(p.NumTrabajos(), 3);
    // Job 2 sits at index 2, so the table counts from 1. The fields after the due date start at
    // zero.
    EXPECT_EQ(p.Trabajos[2], (Trabajo{2, 2, 5, 0, 0, 0, 0}));
    EXPECT_EQ(textoArchivo(), "tres.in");
    EXPECT_TRUE(verHabilitado());
    EXPECT_TRUE(plataforma.mensajes.empty());
    // After a successful open, the current folder moves to the folder of the file.
    EXPECT_EQ(plataforma.carpeta, carpeta.path());
}

TEST_F(FormPrincipalTest, CancelarAbrirDescargaPeroConservaLaTabla) {
    // Whitespace-separated numbers load just like line-based ones. The second click cancels the
    // dialog, so HayDatos turns false and Text1 shows its empty text. The table and NombreFichero
    // from the first file stay, so CmdVer remains enabled.
    plataforma.ficherosAbrir = {fichero("tres.in", "3 4 10 2 5 7 12"), std::nullopt};
    auto* abrir = control<QPushButton>(principal(), "CmdAbrir");
    abrir->click();
    abrir->click();
    const Problema& p = programa->problema();
    EXPECT_FALSE(p.HayDatos);
    EXPECT_EQ(p.NumTrabajos(), 3);
    EXPECT_EQ(p.NombreFichero, "tres.in");
    EXPECT_EQ(textoArchivo(), "No hay archivo cargado");
    EXPECT_TRUE(verHabilitado());
    EXPECT_TRUE(plataforma.mensajes.empty());
}

struct CasoFallo {
    const char* nombre;
    const char* contenido;  // nullptr: el fichero no existe
    const char* mensaje;
};

class FalloAbrirTest : public FormPrincipalTest, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(FalloAbrirTest, AvisaYDejaElProblemaAnterior) {
    const CasoFallo& c = GetParam();
    // The first click loads a good two-job file and the second opens the failing one. Only one
    // message appears, with the Cronavel title and no icon. The earlier table is kept unchanged
    // while HayDatos turns false.
    plataforma.ficherosAbrir = {
        fichero("bueno.in", "2 1 2 3 4"),
        c.contenido ? fichero("malo.in", c.contenido) : carpeta.filePath("falta.in")};
    auto* abrir = control<QPushButton>(principal(), "CmdAbrir");
    abrir->click();
    const TablaTrabajos antes = programa->problema().Trabajos;
    abrir->click();
    const Problema& p = programa->problema();
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_EQ(plataforma.ultimoMensaje(),
              (Mensaje{c.mensaje, Botones::Aceptar, Icono::Ninguno, "Cronavel"}));
    EXPECT_FALSE(p.HayDatos);
    EXPECT_EQ(p.NumTrabajos(), 2);
    EXPECT_EQ(p.Trabajos, antes);
    EXPECT_EQ(textoArchivo(), "No hay archivo cargado");
    EXPECT_TRUE(verHabilitado());
}

// Reader errors are prefixed with the file name. "3 4 10 2" stops before the due date of job 2,
// "0" asks for at least one job, and the "a" in "1 a 2" is named as the processing time of job 1.
// A missing file gets its own message, without the prefix.
INSTANTIATE_TEST_SUITE_P(
    Casos, FalloAbrirTest,
    ::testing::Values(
        CasoFallo{"NoExiste", nullptr, "No se puede abrir el fichero falta.in."},
        CasoFallo{"TerminaAntes", "3 4 10 2",
                  "Error en el fichero malo.in: El fichero termina antes de tiempo: falta la fecha "
                  "límite del "
                  "trabajo 2."},
        CasoFallo{"NCero", "0",
                  "Error en el fichero malo.in: El número de trabajos debe ser al menos 1 y el "
                  "fichero indica 0."},
        CasoFallo{
            "NoEsNumero", "1 a 2",
            "Error en el fichero malo.in: \"a\" no es un número entero (el tiempo de proceso del "
            "trabajo 1)."}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(FormPrincipalTest, VerDatosMuestraLaTablaA) {
    // A negative due date (-5) still loads, so CmdVer opens the data window with its header while
    // the main window stays visible beside it.
    plataforma.ficherosAbrir = {fichero("tres.in", "3 4 10 2 -5 7 12")};
    Form_principal& f = principal();
    control<QPushButton>(f, "CmdAbrir")->click();
    control<QPushButton>(f, "CmdVer")->click();
    auto* datos = programa->abierta<Form_datos>();
    ASSERT_NE(datos, nullptr);
    EXPECT_TRUE(datos->isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(datos->cabecera(), "Datos del problema");
}

TEST_F(FormPrincipalTest, ElColorLlegaAVentanasAbiertasYFuturas) {
    Form_principal& f = principal();
    // The first dialog opens on black. The nullopt answer is a cancelled dialog: it keeps the
    // background, and the next dialog opens on the last chosen color. The third choice reaches
    // Form_datos, which was first obtained after the first choice.
    plataforma.colores = {QColor(10, 20, 30), std::nullopt, QColor(1, 2, 3)};
    control<QAction>(f, "mnuOpcionesColor")->trigger();
    EXPECT_EQ(plataforma.coloresIniciales.at(0), QColor(Qt::black));
    EXPECT_EQ(f.fondo(), QColor(10, 20, 30));
    EXPECT_EQ(programa->ventana<Form_datos>().fondo(), QColor(10, 20, 30));

    // Cancelar el diálogo no cambia nada; la siguiente vez abre en el último color.
    control<QAction>(f, "mnuOpcionesColor")->trigger();
    EXPECT_EQ(plataforma.coloresIniciales.at(1), QColor(10, 20, 30));
    EXPECT_EQ(f.fondo(), QColor(10, 20, 30));

    control<QAction>(f, "mnuOpcionesColor")->trigger();
    EXPECT_EQ(programa->ventana<Form_datos>().fondo(), QColor(1, 2, 3));
    EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST_F(FormPrincipalTest, CadaVentanaTomaElColorSalvoLaPresentacionYAcercaDe) {
    // fondo() is optional. Windows that follow the chosen color return it, while the splash and
    // About windows return nullopt.
    plataforma.colores = {QColor(10, 20, 30)};
    control<QAction>(principal(), "mnuOpcionesColor")->trigger();
    // El fondo de cada ventana, creada después de elegir el color.
    const auto fondos = [&]<typename... T>() {
        // The pack expands into one fondo() call per window type, in the order listed, so the
        // vector lines up with the expected list.
        return std::vector<std::optional<QColor>>{programa->ventana<T>().fondo()...};
    };
    EXPECT_EQ((fondos.operator()<Form_principal, Form_datos, Form_Gantt, Form_introducir, Form1,
                                 Form2, Form3, Form4, Form5, Form6, Form7, Form8>()),
              std::vector<std::optional<QColor>>(12, QColor(10, 20, 30)));
    EXPECT_EQ((fondos.operator()<frmSplash, frmAbout>()),
              std::vector<std::optional<QColor>>(2, std::nullopt));
}

TEST_F(FormPrincipalTest, ElColorSoloPintaElFondoDeLaVentana) {
    Form_principal& f = principal();
    const QColor color(10, 20, 30);
    const QColor estandar = QApplication::palette().color(QPalette::Window);
    // If the chosen color equalled the palette Window color, every pixel comparison below would
    // pass whatever the window painted.
    ASSERT_NE(color, estandar);
    plataforma.colores = {color};
    control<QAction>(f, "mnuOpcionesColor")->trigger();

    // Píxel de la ventana en un punto de su área de cliente, en twips.
    const auto pixel = [](Ventana& v, double x, double y) {
        // Pending events are processed first so the new palette is painted before grab() renders
        // the window. The point is given in twips inside the client area and then mapped to window
        // coordinates.
        procesarEventos();
        return v.grab().toImage().pixelColor(v.area()->mapTo(&v, puntoTwips(x, y)));
    };
    // El fondo de la ventana y la etiqueta transparente del título muestran el color.
    EXPECT_EQ(pixel(f, 60, 240), color);
    EXPECT_EQ(pixel(f, 1940, 20), color);
    // El marco conserva su fondo (el estándar, con el sombreado propio del
    // estilo), y sus botones de opción lo muestran; la barra de estado
    // conserva el suyo.
    const QColor marco = pixel(f, 120 + 3700, 480 + 670);
    EXPECT_NE(marco, color);
    EXPECT_EQ(pixel(f, 120 + 60, 480 + 60), estandar);
    EXPECT_EQ(pixel(f, 240 + 120 + 3000, 480 + 360 + 120), marco);
    EXPECT_EQ(pixel(f, 5520 + 10, 10), estandar);

    // La ventana de datos lo toma al abrirse: fondo y cabecera transparente.
    control<QPushButton>(f, "CmdVer")->setEnabled(true);
    control<QPushButton>(f, "CmdVer")->click();
    Form_datos& datos = *programa->abierta<Form_datos>();
    EXPECT_EQ(pixel(datos, 60, 60), color);
    EXPECT_EQ(pixel(datos, 4830 - 2200, 130), color);

    // La ventana "Acerca de" y los cuadros de mensaje conservan los colores estándar.
    control<QAction>(f, "mnuAcerca")->trigger();
    frmAbout& acerca = *programa->abierta<frmAbout>();
    EXPECT_EQ(acerca.fondo(), std::nullopt);
    EXPECT_EQ(pixel(acerca, 60, 60), estandar);
    // A message box parented to the main window keeps the standard Window color, so the chosen
    // color does not pass to child dialogs through the parent.
    QMessageBox caja(QMessageBox::Information, kTitulo, QStringLiteral("Aviso"), QMessageBox::Ok,
                     &f);
    EXPECT_EQ(caja.palette().color(QPalette::Window), estandar);
    EXPECT_NE(caja.grab().toImage().pixelColor(2, 2), color);
}

TEST_F(FormPrincipalTest, BlocDeNotasYAcercaDe) {
    Form_principal& f = principal();
    control<QAction>(f, "mnuOpcionesBloc")->trigger();
    // The notepad action opens the editor with no file, which is recorded as one empty QString in
    // editores.
    EXPECT_EQ(plataforma.editores, (std::vector<QString>{QString()}));
    control<QAction>(f, "mnuAcerca")->trigger();
    auto* acerca = programa->abierta<frmAbout>();
    ASSERT_NE(acerca, nullptr);
    EXPECT_TRUE(acerca->isVisible());
}

}  // namespace
}  // namespace cronavel
