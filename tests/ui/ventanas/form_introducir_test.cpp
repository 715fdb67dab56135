/*
 * Checks the manual entry window opened by the main window's "&Introducir" button, with N taken
 * from its Text3 box. The fixture first loads a two-job problem from "previo.in" so each test can
 * tell what changed. A fake platform records every message shown and plays back scripted answers
 * and save paths. Parameterized suites check three things: where each job's label and two boxes
 * are placed for a given N, how the main window rejects a bad N, and how Aceptar rejects a bad
 * box. Other tests cover accepting with and without saving, a window that keeps its own job count
 * while the main window changes, and closing without accepting.
 */
#include "ui/ventanas/form_introducir.h"

#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "core/fichero_datos.h"
#include "entorno_qt.h"
#include "ui/ficheros/util.h"
#include "ui/principal/form_principal.h"

namespace cronavel {
namespace {

class FormIntroducirTest : public PruebaVentanas {
protected:
    // Un problema ya cargado, para ver qué cambia y qué no.
    FormIntroducirTest() { cargarPrevio(); }

    // Text1 on the main window shows the current data file name, or "En memoria".
    QString textoArchivo() { return control<QLineEdit>(principal(), "Text1")->text(); }

    // Pulsa "&Introducir" con ese N; devuelve la ventana abierta o nullptr.
    Form_introducir* introducir(const QString& n) {
        // Returns nullptr when the main window rejects N and only shows a message.
        control<QLineEdit>(principal(), "Text3")->setText(n);
        control<QPushButton>(principal(), "CmdIntroducir")->click();
        return programa->abierta<Form_introducir>();
    }

    // EXPECT_NE does not stop the test, so only call this with a valid N.
    Form_introducir& abrir(int n) {
        Form_introducir* f = introducir(QString::number(n));
        EXPECT_NE(f, nullptr);
        return *f;
    }

    // Job k's process time is Caja(2k) and its deadline is Caja(2k+1); for example, job 3 uses
    // Caja(6) and Caja(7).
    QLineEdit* caja(Form_introducir& f, int indice) {
        return f.findChild<QLineEdit*>(QStringLiteral("Caja(%1)").arg(indice));
    }

    // Escribe tiempo de proceso y fecha límite de cada trabajo, en orden.
    void rellenar(Form_introducir& f, const std::vector<std::pair<QString, QString>>& trabajos) {
        for (std::size_t i = 0; i < trabajos.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            caja(f, 2 * k)->setText(trabajos[i].first);
            caja(f, 2 * k + 1)->setText(trabajos[i].second);
        }
    }

    void aceptar(Form_introducir& f) { control<QPushButton>(f, "CmdAceptar")->click(); }

    // The state left by cargarPrevio: two jobs, {1,4,10} and {2,2,5}, file "previo.in".
    void esperarProblemaPrevio() {
        EXPECT_EQ(problema().NumTrabajos(), 2);
        EXPECT_EQ(problema().Trabajos.filas(), 2);
        EXPECT_EQ(problema().Trabajos[1], (Trabajo{1, 4, 10}));
        EXPECT_EQ(problema().Trabajos[2], (Trabajo{2, 2, 5}));
        EXPECT_TRUE(problema().HayDatos);
        EXPECT_EQ(textoArchivo(), "previo.in");
    }

    // Checks that the jobs are numbered 1, 2, … in order and returns each (process time, deadline)
    // pair.
    std::vector<std::pair<int, int>> tablaA() {
        std::vector<std::pair<int, int>> v;
        for (int i = 1; i <= problema().Trabajos.filas(); ++i) {
            EXPECT_EQ(problema().Trabajos[i].numero, i);
            v.emplace_back(problema().Trabajos[i].proceso, problema().Trabajos[i].limite);
        }
        return v;
    }

    // A scratch folder for this test's saved files.
    QTemporaryDir carpeta;
};

// The yes/no question shown after a valid Aceptar.
const Mensaje kPregunta{QStringLiteral("¿Desea guardar los datos a un fichero?"), Botones::SiNo,
                        Icono::Ninguno, kTitulo};

// Sizes are in twips: filas is the number of job rows, alto the window height and arribaBotones
// the top of the buttons. ultimo selects the job whose label and boxes are compared with the last
// three fields.
struct CasoDisposicion {
    const char* nombre;
    int n;
    int filas;
    int alto;
    int arribaBotones;
    int ultimo;  // trabajo cuya celda se comprueba
    LugarTwips etiqueta, proceso, limite;
};

class DisposicionTest : public FormIntroducirTest,
                        public ::testing::WithParamInterface<CasoDisposicion> {};

TEST_P(DisposicionTest, ColocaCadaTrabajoEnSuCelda) {
    const CasoDisposicion& c = GetParam();
    Form_introducir& f = abrir(c.n);
    const DisposicionEntrada& d = f.disposicion();
    EXPECT_EQ(d.filas, c.filas);
    EXPECT_EQ(d.altoVentana, c.alto);
    EXPECT_EQ(d.arribaBotones, c.arribaBotones);
    const auto k = static_cast<std::size_t>(c.ultimo);
    EXPECT_EQ(d.etiquetas[k], c.etiqueta);
    EXPECT_EQ(d.cajas[2 * k], c.proceso);
    EXPECT_EQ(d.cajas[2 * k + 1], c.limite);
    // Job 1 always sits in the first cell: label top 840, boxes top 1200, with the deadline box
    // 600 twips right of the process box.
    EXPECT_EQ(d.etiquetas[1], (LugarTwips{480, 840, 855, 255}));
    EXPECT_EQ(d.cajas[2], (LugarTwips{240, 1200, 495, 285}));
    EXPECT_EQ(d.cajas[3], (LugarTwips{840, 1200, 495, 285}));

    // Los controles están donde dice la disposición, y no hay más.
    const auto lugar = [](const LugarTwips& l) {
        // Turns a twips rectangle into the pixel rectangle used for geometry.
        return rectTwips(l.izquierda, l.arriba, l.ancho, l.alto);
    };
    // Each job 1..N has a visible "Trabajo j" label and two empty, visible boxes exactly where the
    // layout puts them.
    for (int j = 1; j <= c.n; ++j) {
        const auto i = static_cast<std::size_t>(j);
        auto* etiqueta = f.findChild<QLabel*>(QStringLiteral("Etiqueta(%1)").arg(j));
        ASSERT_NE(etiqueta, nullptr) << j;
        EXPECT_EQ(etiqueta->text(), QStringLiteral("Trabajo %1").arg(j));
        EXPECT_EQ(etiqueta->geometry(), lugar(d.etiquetas[i]));
        EXPECT_TRUE(etiqueta->isVisible());
        for (int m = 2 * j; m <= 2 * j + 1; ++m) {
            ASSERT_NE(caja(f, m), nullptr) << m;
            EXPECT_EQ(caja(f, m)->geometry(), lugar(d.cajas[static_cast<std::size_t>(m)]));
            EXPECT_TRUE(caja(f, m)->text().isEmpty());
            EXPECT_TRUE(caja(f, m)->isVisible());
        }
    }
    // No controls exist past job N.
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Etiqueta(%1)").arg(c.n + 1)), nullptr);
    EXPECT_EQ(caja(f, 2 * c.n + 2), nullptr);
    // Index 0 controls exist but stay hidden.
    EXPECT_FALSE(caja(f, 0)->isVisible());
    EXPECT_FALSE(caja(f, 1)->isVisible());
    EXPECT_FALSE(control<QLabel>(f, "Etiqueta(0)")->isVisible());
    // Si no cabe en la pantalla, los botones suben con el borde inferior.
    const auto* zona = f.findChild<QScrollArea*>(QStringLiteral("Desplazamiento"));
    // The scroll area "Desplazamiento" exists only when the design height does not fit the
    // screen's available height.
    const bool cabe = aPixeles(c.alto) <= f.screen()->availableGeometry().height();
    EXPECT_EQ(zona == nullptr, cabe);
    // marco is the frame's extra height; subida is the part of the design height left out of the
    // visible area, and the buttons move up by that amount.
    const int marco = f.frameGeometry().height() - f.geometry().height();
    const int subida = cabe ? 0 : aPixeles(c.alto) - marco - f.area()->height();
    // Buttons keep fixed lefts of 1920 and 4320 twips and the case's top, less subida.
    EXPECT_EQ(control<QPushButton>(f, "CmdAceptar")->geometry(),
              rectTwips(1920, c.arribaBotones, 1095, 495).translated(0, -subida));
    EXPECT_EQ(control<QPushButton>(f, "CmdCancelar")->geometry(),
              rectTwips(4320, c.arribaBotones, 1215, 495).translated(0, -subida));
    if (cabe) {
        // When it fits, the area is 7200 twips wide and the frame is exactly the design height;
        // otherwise the area takes the scroll zone's width and the frame stays within the screen.
        EXPECT_EQ(f.area()->width(), aPixeles(7200));
        EXPECT_EQ(f.frameGeometry().height(), aPixeles(c.alto));
    } else {
        EXPECT_EQ(f.area()->width(), zona->width());
        EXPECT_GT(zona->width(), aPixeles(7200));
        EXPECT_LE(f.frameGeometry().height(), f.screen()->availableGeometry().height());
    }
}

// Jobs go five to a row, 1415 twips apart, and each extra row adds 845. For example, job 5 gets
// 480 + 4 × 1415 = 6140, job 7 starts row 2 at 1895 and top 1685, and 180 jobs give 36 rows, with
// the buttons at 1080 + 36 × 845 = 31500.
INSTANTIATE_TEST_SUITE_P(Casos, DisposicionTest,
                         ::testing::Values(CasoDisposicion{"UnaFila",
                                                           5,
                                                           1,
                                                           2885,
                                                           1925,
                                                           5,
                                                           {6140, 840, 855, 255},
                                                           {5900, 1200, 495, 285},
                                                           {6500, 1200, 495, 285}},
                                           CasoDisposicion{"DosFilas",
                                                           7,
                                                           2,
                                                           2885 + 845,
                                                           1925 + 845,
                                                           7,
                                                           {1895, 1685, 855, 255},
                                                           {1655, 2045, 495, 285},
                                                           {2255, 2045, 495, 285}},
                                           CasoDisposicion{"MaximoN180",
                                                           180,
                                                           36,
                                                           2885 + 35 * 845,
                                                           1080 + 845 * 36,
                                                           180,
                                                           {6140, 30415, 855, 255},
                                                           {5900, 30775, 495, 285},
                                                           {6500, 30775, 495, 285}}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// N = 7 opens with focus on job 1's process box, while the problem keeps its two jobs until
// Aceptar.
TEST_F(FormIntroducirTest, AbreConSusTextosYSinTocarElProblema) {
    Form_introducir& f = abrir(7);
    EXPECT_EQ(f.windowTitle(), "Introducir");
    EXPECT_EQ(control<QLabel>(f, "Label1")->text(),
              "Introduce para cada trabajo el tiempo de proceso y la fecha límite.");
    EXPECT_EQ(f.botonPorDefecto(), control<QPushButton>(f, "CmdAceptar"));
    EXPECT_EQ(f.botonCancelar(), control<QPushButton>(f, "CmdCancelar"));
    EXPECT_EQ(control<QPushButton>(f, "CmdCancelar")->text(), "&Cancelar");
    EXPECT_EQ(f.focusWidget(), caja(f, 2));
    EXPECT_EQ(f.numTrabajos(), 7);
    // La ventana lleva su propia cuenta: NumTrabajos cambia al aceptar.
    esperarProblemaPrevio();
    EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST_F(FormIntroducirTest, MasAltaQueLaPantallaLaCajaConFocoSeDesplazaHastaVerse) {
    // 180 jobs need 32460 twips, which the test screen cannot hold, so the scroll area must exist.
    Form_introducir& f = abrir(180);
    auto* zona = f.findChild<QScrollArea*>(QStringLiteral("Desplazamiento"));
    ASSERT_NE(zona, nullptr) << "La pantalla de las pruebas cabe 180 trabajos";
    // Focus-driven scrolling needs an active window, so the test waits for it.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(zona->verticalScrollBar()->value(), 0);
    // True only when the whole widget lies inside the visible viewport.
    const auto aLaVista = [&](QWidget* w) {
        const QRect lugar(w->mapTo(zona->viewport(), QPoint()), w->size());
        return zona->viewport()->rect().contains(lugar);
    };
    EXPECT_TRUE(aLaVista(caja(f, 2)));
    // Caja(361) is job 180's deadline, the last box; giving it focus scrolls it into view.
    EXPECT_FALSE(aLaVista(caja(f, 361)));
    caja(f, 361)->setFocus();
    EXPECT_TRUE(aLaVista(caja(f, 361)));
    // El tabulador sigue el orden de los trabajos dentro de la zona.
    QTest::keyClick(caja(f, 361), Qt::Key_Tab);
    // Tab from the last box reaches CmdAceptar; Tab from Caja(200), job 100's process time, goes
    // to Caja(201) and keeps it visible.
    EXPECT_EQ(f.focusWidget(), control<QPushButton>(f, "CmdAceptar"));
    caja(f, 200)->setFocus();
    QTest::keyClick(caja(f, 200), Qt::Key_Tab);
    EXPECT_EQ(f.focusWidget(), caja(f, 201));
    EXPECT_TRUE(aLaVista(caja(f, 201)));
}

TEST_F(FormIntroducirTest, NConFraccionSeRedondeaAlPar) {
    // N is rounded half to even: "2.5" gives 2 and "3.5" gives 4.
    Form_introducir* f = introducir(QStringLiteral("2.5"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->numTrabajos(), 2);
    // The first window is closed so that the next "&Introducir" builds a new one instead of
    // raising this one.
    f->close();
    procesarEventos();
    EXPECT_EQ(introducir(QStringLiteral("3.5"))->numTrabajos(), 4);
}

struct CasoN {
    const char* nombre;
    const char* texto;
    const char* mensaje;
    const char* titulo;
};

class IntroducirRechazoTest : public FormIntroducirTest,
                              public ::testing::WithParamInterface<CasoN> {};

TEST_P(IntroducirRechazoTest, AvisaSinAbrirLaVentana) {
    const CasoN& c = GetParam();
    // A rejected N opens no window and shows one information message with Aceptar; focus goes back
    // to Text3 and the problem stays as loaded.
    EXPECT_EQ(introducir(QString::fromUtf8(c.texto)), nullptr);
    EXPECT_EQ(plataforma.mensajes,
              (std::vector<Mensaje>{{QString::fromUtf8(c.mensaje), Botones::Aceptar,
                                     Icono::Informacion, QString::fromUtf8(c.titulo)}}));
    EXPECT_EQ(principal().focusWidget(), control<QLineEdit>(principal(), "Text3"));
    esperarProblemaPrevio();
}

constexpr const char* kAvisoN =
    "Para introducir los datos a mano, N debe ser un número entero entre 1 y 180.";

// Empty text gets its own message and the title "Error". Text beyond 16 bits, such as "99999",
// gets the same range message as 181.
INSTANTIATE_TEST_SUITE_P(Casos, IntroducirRechazoTest,
                         ::testing::Values(CasoN{"Vacio", "", "Introduzca un valor para N",
                                                 "Error"},
                                           CasoN{"Letras", "seis", kAvisoN, "Cronavel"},
                                           CasoN{"Cero", "0", kAvisoN, "Cronavel"},
                                           CasoN{"Negativo", "-4", kAvisoN, "Cronavel"},
                                           CasoN{"Mas180", "181", kAvisoN, "Cronavel"},
                                           CasoN{"FueraDe16Bits", "99999", kAvisoN, "Cronavel"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoCaja {
    const char* nombre;
    // Changes applied to a fully valid entry, so only they can cause the rejection.
    std::vector<std::pair<int, const char*>> cambios;  // caja y texto sobre una entrada completa
    const char* mensaje;
    // Index of the box expected to hold focus after the message.
    int foco;
};

class AceptarRechazoTest : public FormIntroducirTest,
                           public ::testing::WithParamInterface<CasoCaja> {};

TEST_P(AceptarRechazoTest, AvisaYDejaElProblemaAnterior) {
    const CasoCaja& c = GetParam();
    Form_introducir& f = abrir(3);
    rellenar(f, {{"3", "9"}, {"5", "20"}, {"1", "4"}});
    for (const auto& [indice, texto] : c.cambios)
        caja(f, indice)->setText(QString::fromUtf8(texto));
    aceptar(f);
    EXPECT_EQ(plataforma.mensajes,
              (std::vector<Mensaje>{
                  {QString::fromUtf8(c.mensaje), Botones::Aceptar, Icono::Informacion, kTitulo}}));
    // Focus moves to the failing box, and the button still reads "&Cancelar", so nothing was
    // accepted.
    EXPECT_EQ(f.focusWidget(), caja(f, c.foco));
    EXPECT_EQ(control<QPushButton>(f, "CmdCancelar")->text(), "&Cancelar");
    esperarProblemaPrevio();
}

// Only the first failing box in box order is reported: emptying boxes 7, 5 and 4 names box 4.
// Blanks count as a bad number, not a missing one, and 32768 and -32769 are one step outside the
// range.
INSTANTIATE_TEST_SUITE_P(
    Casos, AceptarRechazoTest,
    ::testing::Values(
        CasoCaja{"FaltaProceso1", {{2, ""}}, "Falta el tiempo de proceso para el trabajo 1", 2},
        CasoCaja{"FaltaLimite3", {{7, ""}}, "Falta la fecha límite para el trabajo 3", 7},
        CasoCaja{"LaPrimeraEnOrden",
                 {{7, ""}, {5, ""}, {4, ""}},
                 "Falta el tiempo de proceso para el trabajo 2",
                 4},
        CasoCaja{"ProcesoConLetras",
                 {{4, "cinco"}},
                 "El tiempo de proceso del trabajo 2 debe ser un número entre -32768 y 32767.",
                 4},
        CasoCaja{"SoloBlancos",
                 {{6, "  "}},
                 "El tiempo de proceso del trabajo 3 debe ser un número entre -32768 y 32767.",
                 6},
        CasoCaja{"LimitePorEncima",
                 {{5, "32768"}},
                 "La fecha límite del trabajo 2 debe ser un número entre -32768 y 32767.",
                 5},
        CasoCaja{"LimitePorDebajo",
                 {{3, "-32769"}},
                 "La fecha límite del trabajo 1 debe ser un número entre -32768 y 32767.",
                 3}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(FormIntroducirTest, AceptarYGuardarSeVuelveALeer) {
    Form_introducir& f = abrir(3);
    // The accepted texts include "2.5", read as 2, " 7 " with spaces, and both range ends.
    rellenar(f, {{"3", "-9"}, {"2.5", "32767"}, {" 7 ", "-32768"}});
    const QString ruta = carpeta.filePath(QStringLiteral("datos.in"));
    plataforma.respuestas = {Respuesta::Si};
    plataforma.ficherosGuardar = {ruta};
    aceptar(f);

    // The saved file's name, "datos.in", appears in the problem and in Text1, and the button
    // becomes "&Volver".
    EXPECT_EQ(plataforma.mensajes, std::vector<Mensaje>{kPregunta});
    const std::vector<std::pair<int, int>> esperado{{3, -9}, {2, 32767}, {7, -32768}};
    EXPECT_EQ(tablaA(), esperado);
    EXPECT_EQ(problema().NumTrabajos(), 3);
    EXPECT_TRUE(problema().HayDatos);
    EXPECT_EQ(problema().NombreFichero, "datos.in");
    EXPECT_EQ(textoArchivo(), "datos.in");
    EXPECT_EQ(control<QPushButton>(f, "CmdCancelar")->text(), "&Volver");
    // Usa su propio diálogo, no el de la ventana principal.
    EXPECT_EQ(f.dialogo().filtro, kFiltroDatos);
    EXPECT_EQ(f.dialogo().indiceFiltro, 3);
    EXPECT_TRUE(principal().dialogo().filtro.isEmpty());

    // Reading the written file back gives the same table.
    const Problema releido = releer(ruta);
    EXPECT_EQ(releido.NumTrabajos(), 3);
    EXPECT_EQ(releido.Trabajos, problema().Trabajos);
}

TEST_F(FormIntroducirTest, SinFicheroEscritoQuedaEnMemoriaYSePuedeRepetir) {
    Form_introducir& f = abrir(2);
    rellenar(f, {{"1", "2"}, {"3", "4"}});
    // Answering No keeps the data only in memory: Text1 shows "En memoria" and CmdVer becomes
    // enabled.
    plataforma.respuestas = {Respuesta::No};
    aceptar(f);
    EXPECT_EQ(textoArchivo(), "En memoria");
    EXPECT_TRUE(control<QPushButton>(principal(), "CmdVer")->isEnabled());
    EXPECT_EQ(control<QPushButton>(f, "CmdCancelar")->text(), "&Volver");

    // Se cambia una caja y se acepta de nuevo, cancelando el diálogo de guardar.
    caja(f, 5)->setText(QStringLiteral("40"));
    // Changes job 2's deadline to 40 and cancels the save dialog. The table still takes the new
    // value, but NombreFichero keeps "previo.in", and two questions are recorded.
    plataforma.respuestas = {Respuesta::Si};
    plataforma.ficherosGuardar = {std::nullopt};
    aceptar(f);
    EXPECT_EQ(tablaA(), (std::vector<std::pair<int, int>>{{1, 2}, {3, 40}}));
    EXPECT_EQ(problema().NombreFichero, "previo.in");
    EXPECT_EQ(textoArchivo(), "En memoria");
    EXPECT_EQ(plataforma.mensajes, (std::vector<Mensaje>{kPregunta, kPregunta}));
}

TEST_F(FormIntroducirTest, LaVentanaConservaSuCuentaMientrasLaPrincipalCambia) {
    Form_introducir& f = abrir(3);
    // La principal genera un problema de 8 trabajos con la ventana abierta.
    plataforma.respuestas = {Respuesta::No};
    control<QLineEdit>(principal(), "Text3")->setText(QStringLiteral("8"));
    control<QPushButton>(principal(), "CmdGenerar")->click();
    ASSERT_EQ(problema().NumTrabajos(), 8);

    // Un segundo "&Introducir" solo la trae al frente, sin rehacerla.
    EXPECT_EQ(introducir(QStringLiteral("10")), &f);
    // The open window keeps 3 jobs; Caja(8), job 4's process box, does not exist. Aceptar then
    // replaces the 8 generated jobs with these 3.
    EXPECT_EQ(f.numTrabajos(), 3);
    EXPECT_EQ(caja(f, 8), nullptr);

    rellenar(f, {{"4", "5"}, {"6", "7"}, {"8", "9"}});
    plataforma.respuestas = {Respuesta::No};
    aceptar(f);
    EXPECT_EQ(problema().NumTrabajos(), 3);
    EXPECT_EQ(tablaA(), (std::vector<std::pair<int, int>>{{4, 5}, {6, 7}, {8, 9}}));
}

TEST_F(FormIntroducirTest, CerrarSinAceptarNoCambiaNadaYLaSiguienteSeRehace) {
    // Cancelar, Escape and close() each destroy the window once events run, and none of them
    // changes the problem.
    abrir(4).findChild<QPushButton*>(QStringLiteral("CmdCancelar"))->click();
    procesarEventos();
    EXPECT_EQ(programa->abierta<Form_introducir>(), nullptr);
    esperarProblemaPrevio();

    QTest::keyClick(&abrir(6), Qt::Key_Escape);
    procesarEventos();
    EXPECT_EQ(programa->abierta<Form_introducir>(), nullptr);

    abrir(9).close();
    procesarEventos();
    EXPECT_EQ(programa->abierta<Form_introducir>(), nullptr);
    esperarProblemaPrevio();

    // After all those closes, abrir(1) builds a new one-job window and no message has been shown.
    EXPECT_EQ(abrir(1).numTrabajos(), 1);
    EXPECT_TRUE(plataforma.mensajes.empty());
}

}  // namespace
}  // namespace cronavel
