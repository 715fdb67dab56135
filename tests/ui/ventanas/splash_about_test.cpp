/*
 * Tests for the splash window and the about window, built on the `PruebaVentanas` fixture, which
 * supplies `programa`, the fake `plataforma` and the `control`/twips helpers. Each splash test
 * opens the window through `splash()` and checks its texts, its twips-based geometry, its painted
 * border and centring. Parametrized cases then send keys and clicks, and the
 * `esperarDespedida`/`esperarQueSigue` helpers decide whether the splash gave way to the main
 * form. The about tests check layout and closing keys. They also cover the system-information
 * button, whose lookup reads registry values and existing files from the fake platform, which
 * records launched programs and shown messages.
 */
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTest>

#include "entorno_qt.h"
#include "ui/principal/form_principal.h"
#include "ui/ventanas/frmAbout.h"
#include "ui/ventanas/frmSplash.h"

namespace cronavel {
namespace {

class SplashTest : public PruebaVentanas {
protected:
    // Calls `abrir` before handing the window back, so every test starts with the splash already
    // shown.
    frmSplash& splash() {
        frmSplash& s = programa->ventana<frmSplash>();
        s.abrir();
        return s;
    }

    // La presentación se cerró y la principal está a la vista.
    void esperarDespedida(frmSplash& s) {
        // An ASSERT failure here returns only from this helper, not from the calling test.
        // `abierta` yields null when the main form is not open.
        EXPECT_FALSE(s.isVisible());
        const auto* principal = programa->abierta<Form_principal>();
        ASSERT_NE(principal, nullptr);
        EXPECT_TRUE(principal->isVisible());
    }

    // Passes only if the splash stays visible and the main form is not shown.
    void esperarQueSigue(frmSplash& s) {
        EXPECT_TRUE(s.isVisible());
        EXPECT_FALSE(programa->ventana<Form_principal>().isVisible());
    }
};

TEST_F(SplashTest, TextosYDisposicion) {
    frmSplash& s = splash();
    EXPECT_EQ(control<QLabel>(s, "lblCompanyProduct")->text(), "Prácticas de");
    EXPECT_EQ(control<QLabel>(s, "lblProductName")->text(), "Cronavel");
    EXPECT_EQ(control<QLabel>(s, "lblVersion")->text(), "Versión 1.2.2");

    // La plataforma es el sistema en que corre el programa: su nombre completo
    // (sin el nombre en clave) o, si no cabe, el del núcleo.
    const QString plataforma = control<QLabel>(s, "lblPlatform")->text();
    // The label is built as the 12-character prefix "Plataforma: ", then the system name, then one
    // trailing space.
    ASSERT_TRUE(plataforma.startsWith("Plataforma: ") && plataforma.endsWith(' '))
        << plataforma.toStdString();
    // `mid(12)` drops the prefix and `chopped(1)` drops the trailing space, so "Plataforma: Linux
    // " gives "Linux".
    const QString sistema = plataforma.mid(12).chopped(1);
    EXPECT_FALSE(sistema.isEmpty());
    // Accepts either a leading part of `prettyProductName` or the kernel type compared without
    // regard to case.
    EXPECT_TRUE(QSysInfo::prettyProductName().startsWith(sistema) ||
                sistema.compare(QSysInfo::kernelType(), Qt::CaseInsensitive) == 0)
        << sistema.toStdString();
    EXPECT_EQ(s.windowTitle(), "Prácticas de Cronavel") << "no debe confundirse con la principal";

    EXPECT_TRUE(s.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(s.area()->size(), tamanoTwips(7380, 4245));
    // El borde fino de un diálogo fijo rodea el área de cliente: dos líneas en
    // relieve, clara por fuera arriba y a la izquierda, oscura abajo y a la derecha.
    EXPECT_EQ(s.area()->geometry(), QRect(QPoint(3, 3), tamanoTwips(7380, 4245)));
    EXPECT_EQ(s.size(), tamanoTwips(7380, 4245) + QSize(6, 6));
    // Samples at mid-height: x=4 lies inside the client background, while x=1, the right edge and
    // the bottom row fall on the border, so each must differ from it.
    const QImage imagen = s.grab().toImage();
    const QColor fondo = imagen.pixelColor(4, imagen.height() / 2);
    EXPECT_NE(imagen.pixelColor(1, imagen.height() / 2), fondo);
    EXPECT_NE(imagen.pixelColor(imagen.width() - 1, imagen.height() / 2), fondo);
    EXPECT_NE(imagen.pixelColor(imagen.width() / 2, imagen.height() - 1), fondo);
    // The outer frame, not just the client area, must be centred on the screen's available
    // geometry.
    EXPECT_EQ(s.frameGeometry().center(), s.screen()->availableGeometry().center());

    auto* marco = control<QGroupBox>(s, "Frame1");
    EXPECT_EQ(marco->geometry(), rectTwips(150, 60, 7080, 4050));
    auto* logo = control<QLabel>(s, "imgLogo");
    EXPECT_EQ(logo->geometry(), rectTwips(360, 795, 1815, 2385));
    EXPECT_FALSE(logo->pixmap().isNull());
    EXPECT_TRUE(logo->hasScaledContents());

    // Las etiquetas alineadas a la derecha acaban en el mismo borde, dentro del
    // marco y sin tapar el logotipo, y todas muestran su texto entero.
    auto* lblPlatform = control<QLabel>(s, "lblPlatform");
    auto* lblVersion = control<QLabel>(s, "lblVersion");
    // Right-aligned labels share the same right edge, stay inside the frame and start to the right
    // of the logo.
    EXPECT_EQ(lblPlatform->geometry().right(), lblVersion->geometry().right());
    EXPECT_LT(lblPlatform->geometry().right(), marco->width());
    EXPECT_GT(lblPlatform->x(), logo->geometry().right());
    EXPECT_EQ(lblPlatform->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    for (const char* nombre :
         {"lblCompanyProduct", "lblProductName", "lblPlatform", "lblVersion"}) {
        auto* l = control<QLabel>(s, nombre);
        // Measured with each label's own font, so the check still holds after a font-size change.
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << nombre;
        EXPECT_TRUE(l->font().bold()) << nombre;
    }
    EXPECT_EQ(control<QLabel>(s, "lblCompanyProduct")->pos(), puntoTwips(2355, 705));
    EXPECT_EQ(control<QLabel>(s, "lblProductName")->pos(), puntoTwips(2520, 1140));
    // Exact comparisons: the fonts must have these fractional point sizes, not rounded ones.
    EXPECT_DOUBLE_EQ(control<QLabel>(s, "lblProductName")->font().pointSizeF(), 32.25);
    EXPECT_DOUBLE_EQ(lblPlatform->font().pointSizeF(), 15.75);
}

TEST_F(SplashTest, PlataformaCompletaOSoloElNucleo) {
    // `textoPlataforma` picks its text from the metrics and the available width. 100000 leaves
    // ample room, while 0 forces the short form.
    const QFontMetrics metrica(QFont(QStringLiteral("Arial")));
    // Con sitio, el nombre completo del sistema (sin el nombre en clave).
    const QString completo = textoPlataforma(metrica, 100000);
    ASSERT_TRUE(completo.startsWith("Plataforma: ") && completo.endsWith(' '));
    const QString nombre = completo.mid(12).chopped(1);
    EXPECT_TRUE(QSysInfo::prettyProductName().startsWith(nombre)) << nombre.toStdString();
    // The absence of a parenthesis shows the codename part was cut away.
    EXPECT_FALSE(nombre.contains('('));

    // Sin sitio, el del núcleo, con mayúscula.
    const QString corto = textoPlataforma(metrica, 0);
    // Compared in lower case because only the first letter is expected to be capitalised. The next
    // check looks at index 12, the first character after the prefix.
    EXPECT_EQ(corto.toLower(), "plataforma: " + QSysInfo::kernelType().toLower() + " ");
    EXPECT_TRUE(corto.at(12).isUpper());
}

// One key case: its test name, the key sent, and whether it should close the splash.
struct CasoTecla {
    const char* nombre;
    Qt::Key tecla;
    bool despide;
};

class TeclaSplashTest : public SplashTest, public ::testing::WithParamInterface<CasoTecla> {};

TEST_P(TeclaSplashTest, SoloLasTeclasQueEscribenDespiden) {
    const CasoTecla& c = GetParam();
    frmSplash& s = splash();
    // La ventana ve la tecla antes que sus controles.
    QTest::keyClick(control<QLabel>(s, "lblProductName"), c.tecla);
    if (c.despide)
        esperarDespedida(s);
    else
        esperarQueSigue(s);
}

// Printable keys, Return, Escape, Space and Tab dismiss the splash, while Shift, Down and F1 do
// not. The lambda turns `nombre` into the test name, so each name must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(Casos, TeclaSplashTest,
                         ::testing::Values(CasoTecla{"Letra", Qt::Key_A, true},
                                           CasoTecla{"Intro", Qt::Key_Return, true},
                                           CasoTecla{"Escape", Qt::Key_Escape, true},
                                           CasoTecla{"Espacio", Qt::Key_Space, true},
                                           CasoTecla{"Tabulador", Qt::Key_Tab, true},
                                           CasoTecla{"Mayusculas", Qt::Key_Shift, false},
                                           CasoTecla{"FlechaAbajo", Qt::Key_Down, false},
                                           CasoTecla{"F1", Qt::Key_F1, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The key goes straight to the window rather than to a child control.
TEST_F(SplashTest, TeclaEnLaPropiaVentana) {
    frmSplash& s = splash();
    QTest::keyClick(&s, Qt::Key_Z);
    esperarDespedida(s);
}

struct CasoClic {
    const char* control;
    bool despide;
};

class ClicSplashTest : public SplashTest, public ::testing::WithParamInterface<CasoClic> {};

TEST_P(ClicSplashTest, SoloElMarcoYElLogotipoDespiden) {
    const CasoClic& c = GetParam();
    frmSplash& s = splash();
    auto* destino = control<QWidget>(s, c.control);
    // Clicks with the left button and no modifiers at the centre of the control.
    QTest::mouseClick(destino, Qt::LeftButton, {}, destino->rect().center());
    if (c.despide)
        esperarDespedida(s);
    else
        esperarQueSigue(s);
}

// Only the frame and the logo dismiss the splash. Clicks on any of the labels leave it open.
INSTANTIATE_TEST_SUITE_P(Casos, ClicSplashTest,
                         ::testing::Values(CasoClic{"Frame1", true}, CasoClic{"imgLogo", true},
                                           CasoClic{"lblCompanyProduct", false},
                                           CasoClic{"lblProductName", false},
                                           CasoClic{"lblPlatform", false},
                                           CasoClic{"lblVersion", false}),
                         [](const auto& info) { return std::string(info.param.control); });

TEST_F(SplashTest, ElBotonDerechoNoEsUnClic) {
    frmSplash& s = splash();
    auto* marco = control<QWidget>(s, "Frame1");
    // A right-button click on the frame, which would dismiss with the left button, must leave the
    // splash open.
    QTest::mouseClick(marco, Qt::RightButton, {}, marco->rect().center());
    esperarQueSigue(s);
}

class AcercaDeTest : public PruebaVentanas {
protected:
    frmAbout& acerca() {
        frmAbout& a = programa->ventana<frmAbout>();
        a.abrir();
        return a;
    }
};

TEST_F(AcercaDeTest, TextosYDisposicion) {
    frmAbout& a = acerca();
    EXPECT_EQ(a.windowTitle(), "Acerca de Cronavel");
    EXPECT_EQ(control<QLabel>(a, "lblTitle")->text(), "Cronavel");
    EXPECT_EQ(control<QLabel>(a, "lblVersion")->text(), "Versión 1.2.2");
    const QString descripcion = control<QLabel>(a, "lblDescription")->text();
    // The text must start with exactly three spaces, since index 3 holds the first non-space
    // character.
    EXPECT_TRUE(descripcion.startsWith("   ") && !descripcion.at(3).isSpace())
        << descripcion.toStdString();
    EXPECT_TRUE(descripcion.contains("algoritmos"));
    EXPECT_TRUE(descripcion.contains("secuenciación"));
    EXPECT_TRUE(descripcion.contains("\n\n")) << "falta la línea en blanco antes de los créditos";
    EXPECT_FALSE(control<QLabel>(a, "lblDisclaimer")->text().isEmpty());
    EXPECT_EQ(control<QPushButton>(a, "cmdOK")->text(), "Aceptar");
    EXPECT_EQ(control<QPushButton>(a, "cmdSysInfo")->text(), "&Información...");
    EXPECT_FALSE(control<QLabel>(a, "picIcon")->pixmap().isNull());

    EXPECT_EQ(a.area()->size(), tamanoTwips(5160, 3555));
    // The about window is placed at a fixed twips position rather than centred.
    EXPECT_EQ(a.pos(), puntoTwips(2340, 1935));
    EXPECT_FALSE(
        a.windowFlags().testAnyFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // As the default button, `cmdOK` is activated by Return.
    EXPECT_TRUE(control<QPushButton>(a, "cmdOK")->isDefault());
}

TEST_F(AcercaDeTest, LaDescripcionCabeEnSuEtiqueta) {
    auto* l = control<QLabel>(acerca(), "lblDescription");
    // `heightForWidth` gives the height the wrapped text needs at the current width, which must
    // not exceed the label's height.
    EXPECT_LE(l->heightForWidth(l->width()), l->height());
}

class TeclaAcercaDeTest : public AcercaDeTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(TeclaAcercaDeTest, IntroYEscapeCierran) {
    frmAbout& a = acerca();
    QTest::keyClick(&a, GetParam());
    EXPECT_FALSE(a.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Casos, TeclaAcercaDeTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Escape), [](const auto& info) {
                             // Return maps to "Intro" and Escape to "Escape", the only two
                             // parameters.
                             return info.param == Qt::Key_Return ? "Intro" : "Escape";
                         });

// Registry paths used as keys of `plataforma.claves` together with the value name.
const QString kClaveInfo = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kClaveCarpeta = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
// The single message expected whenever the tool cannot be found or started: text, an OK button, no
// icon, and the program name as title.
const Mensaje kSinInformacion{QStringLiteral("System Information Is Unavailable At This Time"),
                              Botones::Aceptar, Icono::Ninguno, QStringLiteral("Cronavel")};

struct CasoInfo {
    const char* nombre;
    std::optional<QString> ruta;     // valor PATH de la primera clave
    std::optional<QString> carpeta;  // valor MSINFO de la segunda
    // Files the fake platform reports as existing.
    std::vector<QString> existentes;
    // Whether the fake platform succeeds in starting a program.
    bool arranca;
    QString esperado;  // programa arrancado, o vacío si se avisa
};

class InfoSistemaTest : public AcercaDeTest, public ::testing::WithParamInterface<CasoInfo> {};

TEST_P(InfoSistemaTest, BuscaLaHerramientaYLaArranca) {
    const CasoInfo& c = GetParam();
    // A key is set only when the optional holds a value. An engaged empty `QString` sets an empty
    // path, which must count as no path.
    if (c.ruta) plataforma.claves[{kClaveInfo, QStringLiteral("PATH")}] = *c.ruta;
    if (c.carpeta) plataforma.claves[{kClaveCarpeta, QStringLiteral("MSINFO")}] = *c.carpeta;
    plataforma.ficherosExistentes = c.existentes;
    plataforma.iniciarFunciona = c.arranca;
    control<QPushButton>(acerca(), "cmdSysInfo")->click();
    // An empty `esperado` means nothing may be launched and exactly one message must appear.
    if (c.esperado.isEmpty()) {
        EXPECT_TRUE(plataforma.programas.empty());
        EXPECT_EQ(plataforma.mensajes, std::vector<Mensaje>{kSinInformacion});
    } else {
        // Exactly one launch, whose argument list is just the tool's path.
        EXPECT_EQ(plataforma.programas, std::vector<QStringList>{{c.esperado}});
        // A failed start is still recorded as one launch, followed by the message.
        if (c.arranca)
            EXPECT_TRUE(plataforma.mensajes.empty());
        else
            EXPECT_EQ(plataforma.mensajes, std::vector<Mensaje>{kSinInformacion});
    }
}

// With both keys present the first one wins. The folder from the second key is joined with
// MSINFO32.EXE, so "/opt/msinfo/" must not produce a doubled separator. A folder without that
// file, or the file without any key, leads to the message.
INSTANTIATE_TEST_SUITE_P(
    Casos, InfoSistemaTest,
    ::testing::Values(
        CasoInfo{"PrimeraClave", "/usr/bin/hardinfo", std::nullopt, {}, true, "/usr/bin/hardinfo"},
        CasoInfo{"PrimeraClaveAntesQueLaSegunda",
                 "/usr/bin/hardinfo",
                 "/opt/msinfo",
                 {"/opt/msinfo/MSINFO32.EXE"},
                 true,
                 "/usr/bin/hardinfo"},
        CasoInfo{"SegundaClaveConFichero",
                 std::nullopt,
                 "/opt/msinfo",
                 {"/opt/msinfo/MSINFO32.EXE"},
                 true,
                 "/opt/msinfo/MSINFO32.EXE"},
        CasoInfo{"SegundaClaveConSeparadorFinal",
                 std::nullopt,
                 "/opt/msinfo/",
                 {"/opt/msinfo/MSINFO32.EXE"},
                 true,
                 "/opt/msinfo/MSINFO32.EXE"},
        CasoInfo{"SegundaClaveSinFichero", std::nullopt, "/opt/msinfo", {}, true, {}},
        CasoInfo{
            "NingunaClave", std::nullopt, std::nullopt, {"/opt/msinfo/MSINFO32.EXE"}, true, {}},
        CasoInfo{"PrimeraClaveVacia", QString(), std::nullopt, {}, true, {}},
        CasoInfo{"NoArranca", "/usr/bin/hardinfo", std::nullopt, {}, false, "/usr/bin/hardinfo"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
