/*
 * Exercises the problem 7 window, F3 | | Cmax with a dominated middle machine, which reads its own
 * three-column file through CmdAbrir. The leer helper writes a file in the fixture's folder and
 * queues its path as the open dialog's answer. CmdResolver refuses with a message unless the
 * current data came in through that read and no later load from the main window or failed read
 * replaced it. A successful resolve fills Text1 with the makespan and enables the three machine
 * buttons and CmdGrafico together. Tests check each machine's schedule, that failed or cancelled
 * reads keep the tables and the shown result, and that rejected instances leave no result.
 */
#include "ui/problemas/form7.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "prueba_problema.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/ficheros/util.h"
#include "ui/principal/form_principal.h"
#include "ui/ventanas/form_datos.h"

namespace cronavel {
namespace {

// Three jobs with times (4, 1, 3), (2, 2, 5) and (3, 1, 1) on machines 1 to 3. The smallest
// machine 1 time, 2, is not below the largest machine 2 time, 2.
const QByteArray kEjemplo = "3\r\n4 1 3\r\n2 2 5\r\n3 1 1\r\n";

class Form7Test : public PruebaProblema {
protected:
    Form7& abrir() { return abrirProblema<Form7>(7); }

    // Escribe `contenido` en `nombre` y lo abre con "&Abrir" de la ventana.
    void leer(Form7& f, const QByteArray& contenido, const QString& nombre = "tres.txt") {
        // The queued path is what the platform double's open dialog returns when CmdAbrir asks for
        // a file.
        const QString ruta = carpeta.filePath(nombre);
        QFile fichero(ruta);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(contenido);
        fichero.close();
        plataforma.ficherosAbrir = {ruta};
        pulsar(f, "CmdAbrir");
    }

    QString cmax(Form7& f) { return control<QLineEdit>(f, "Text1")->text(); }
    // Machine buttons and CmdGrafico must share one enabled state; a mismatch names the offending
    // button.
    bool resultados(Form7& f) {
        const bool habilitados = control<QPushButton>(f, "Cmd1")->isEnabled();
        for (const char* b : {"Cmd2", "Cmd3", "CmdGrafico"})
            EXPECT_EQ(control<QPushButton>(f, b)->isEnabled(), habilitados) << b;
        return habilitados;
    }
    QString archivoPrincipal() {
        // The main window's Text1 shows the loaded file's name.
        return control<QLineEdit>(programa->ventana<Form_principal>(), "Text1")->text();
    }
};

TEST_F(Form7Test, SeAbreDesdeLaPrincipalComoDiceSuDiseno) {
    Form7& f = abrir();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(programa->ventana<Form_principal>().isVisible());
    EXPECT_EQ(f.windowTitle(), "Problema 7");
    EXPECT_EQ(f.area()->size(), tamanoTwips(7365, 3195));
    EXPECT_EQ(control<QLabel>(f, "Label1")->text(), "F3 | | Cmax con máquina intermedia dominada");
    EXPECT_EQ(control<QLabel>(f, "Label3")->text(),
              "Los datos en el fichero deben venir en forma de tres columnas,  una para cada "
              "tiempo de proceso por máquina. La primera línea del indica el número de trabajos.");
    EXPECT_TRUE(control<QGroupBox>(f, "Frame1")->title().isEmpty());
    EXPECT_EQ(control<QGroupBox>(f, "Frame2")->title(), "Nota.");
    const std::vector<std::pair<const char*, const char*>> botones{
        {"Cmd1", "Màquina 1"},        {"Cmd2", "Máquina 2"},
        {"Cmd3", "Máquina 3"},        {"CmdGrafico", "&Ver en modo gráfico"},
        {"CmdAbrir", "&Abrir"},       {"CmdIntroducir", "&Introducir"},
        {"CmdResolver", "&Resolver"}, {"CmdCancelar", "&Cancelar"}};
    for (const auto& [nombre, texto] : botones)
        EXPECT_EQ(control<QPushButton>(f, nombre)->text(), QString::fromUtf8(texto)) << nombre;
    // Los controles de un marco se colocan respecto de él.
    EXPECT_EQ(control<QPushButton>(f, "Cmd3")->geometry(), rectTwips(2880, 1080, 1095, 495));
    EXPECT_EQ(control<QPushButton>(f, "CmdAbrir")->geometry(), rectTwips(120, 1320, 1095, 375));
    auto* texto = control<QLineEdit>(f, "Text1");
    EXPECT_TRUE(texto->text().isEmpty());
    EXPECT_TRUE(texto->isReadOnly());
    EXPECT_FALSE(texto->isEnabled());
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form7Test, SinFicheroDeTresColumnasNoResuelveAunqueHayaDatos) {
    // Data loaded from the main window alone is not enough for this window.
    cargarPrevio();
    Form7& f = abrir();
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.mensajes, (std::vector<Mensaje>{{"No hay ningún archico cargado",
                                                          Botones::Aceptar, Icono::Informacion}}));
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form7Test, IntroducirAbreElEditorSinFicheroYAvisa) {
    Form7& f = abrir();
    pulsar(f, "CmdIntroducir");
    // The editor is launched with an empty file name.
    EXPECT_EQ(plataforma.editores, (std::vector<QString>{QString()}));
    EXPECT_EQ(plataforma.ultimoMensaje(), (Mensaje{"El fichero introducido debe ser ahora abierto",
                                                   Botones::Aceptar, Icono::Informacion}));
}

TEST_F(Form7Test, LeeResuelveYMuestraLasTresMaquinas) {
    Form7& f = abrir();
    leer(f, kEjemplo);
    ASSERT_TRUE(plataforma.mensajes.empty()) << plataforma.ultimoMensaje().texto.toStdString();
    ASSERT_EQ(plataforma.dialogosAbrir.size(), 1u);
    // The dialog gets the data filter list, preselects filter index 3 and does not require the
    // file to exist.
    EXPECT_EQ(plataforma.dialogosAbrir[0].filtro, kFiltroDatos);
    EXPECT_EQ(plataforma.dialogosAbrir[0].indiceFiltro, 3);
    EXPECT_FALSE(plataforma.dialogosAbrir[0].debeExistir);
    EXPECT_EQ(problema().NumTrabajos(), 3);
    EXPECT_EQ(problema().NombreFichero, "tres.txt");

    pulsar(f, "CmdResolver");
    // In job order 2, 1, 3, machine 3 finishes at 9, 12 and 13, so Cmax is 13.
    EXPECT_EQ(cmax(f), "13");
    EXPECT_TRUE(resultados(f));
    const TablaTrabajos maquina1 = problema().Trabajos;

    pulsar(f, "Cmd3");
    Form_datos* datos = programa->abierta<Form_datos>();
    ASSERT_NE(datos, nullptr);
    EXPECT_EQ(datos->cabecera(), "Cronavel para la máquina 3");
    // Rows are in order 2, 1, 3: job, machine 3 time, 0, start and end. Each job starts on machine
    // 3 once machine 2 has finished it and machine 3 is free: job 2 at 4, job 1 at 9, job 3 at 12.
    EXPECT_EQ(rejilla(), (std::vector<QStringList>{{"2", "5", "0", "4", "9"},
                                                   {"1", "3", "0", "9", "12"},
                                                   {"3", "1", "0", "12", "13"}}));
    EXPECT_EQ(problema().Trabajos, maquina1);
    pulsar(f, "Cmd2");
    EXPECT_EQ(datos->cabecera(), "Cronavel para la máquina 2");
    EXPECT_EQ(rejilla(), (std::vector<QStringList>{{"2", "2", "0", "2", "4"},
                                                   {"1", "1", "0", "6", "7"},
                                                   {"3", "1", "0", "9", "10"}}));
    pulsar(f, "Cmd1");
    EXPECT_EQ(datos->cabecera(), "Cronavel para la máquina 1");
    EXPECT_EQ(rejilla(), (std::vector<QStringList>{{"2", "2", "0", "0", "2"},
                                                   {"1", "4", "0", "2", "6"},
                                                   {"3", "3", "0", "6", "9"}}));
    // Showing the machine tables never changes the main table.
    EXPECT_EQ(problema().Trabajos, maquina1);

    pulsar(f, "CmdGrafico");
    std::vector<QString> rotulos;
    for (const Primitiva& p : dibujo())
        if (p.tipo == Primitiva::Tipo::Texto && p.texto.startsWith('M')) rotulos.push_back(p.texto);
    EXPECT_EQ(rotulos, (std::vector<QString>{"M1", "M2", "M3"}));
    EXPECT_EQ(titulo(), QStringList({"Problema 7: F3 | | Cmax con máquina dominada", "Cmax = 13"}));
    // Bars are grouped by machine and follow job order 2, 1, 3 within each machine.
    EXPECT_EQ(barras(), (std::vector<Barra>{{1, 0, 2},
                                            {1, 2, 6},
                                            {1, 6, 9},
                                            {2, 2, 4},
                                            {2, 6, 7},
                                            {2, 9, 10},
                                            {3, 4, 9},
                                            {3, 9, 12},
                                            {3, 12, 13}}));
    EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST_F(Form7Test, LaLecturaSustituyeElProblemaYLaPrincipalNoNombraElFicheroViejo) {
    cargar("2\r\n3 6\r\n5 2\r\n");
    // The earlier load is named datos.in in the main window.
    ASSERT_EQ(archivoPrincipal(), "datos.in");
    Form7& f = abrir();
    leer(f, kEjemplo);
    // With data already loaded, the read keeps HayDatos set and renames the main window's file.
    EXPECT_TRUE(problema().HayDatos);
    EXPECT_EQ(archivoPrincipal(), "tres.txt");
    // Otro problema ve ahora los tiempos de la máquina 1 y fechas límite 0.
    EXPECT_EQ(problema().Trabajos[3], (Trabajo{3, 3, 0, 0, 0, 0, 0}));
}

TEST_F(Form7Test, OtroProblemaCargadoDesdeLaPrincipalYaNoEsElFicheroLeido) {
    Form7& f = abrir();
    leer(f, kEjemplo);
    // Dos trabajos en la tabla A, mientras las tablas B y C aún tienen tres.
    cargar("2\r\n3 6\r\n5 2\r\n");
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.ultimoMensaje(),
              (Mensaje{"No hay ningún archico cargado", Botones::Aceptar, Icono::Informacion}));
    EXPECT_FALSE(resultados(f));
}

TEST_F(Form7Test, SinDatosCargadosLaLecturaNoLosDaPorCargados) {
    Form7& f = abrir();
    leer(f, kEjemplo);
    // Without an earlier load, the read leaves HayDatos false and the main window's file box and
    // CmdVer as they were. Resolving still uses the read tables.
    EXPECT_FALSE(problema().HayDatos);
    EXPECT_EQ(archivoPrincipal(), "No hay archivo cargado");
    EXPECT_FALSE(control<QPushButton>(principal(), "CmdVer")->isEnabled());
    pulsar(f, "CmdResolver");
    EXPECT_EQ(cmax(f), "13");
}

// One way a read can fail after a good one: the name it is written under, its content and the
// expected message fragment.
struct CasoLecturaFallida {
    const char* nombre;
    const char* contenido;  // nullptr: se cancela el diálogo
    const char* mensaje;    // fragmento; nullptr si no hay mensaje
};

class LecturaFallidaTest : public Form7Test,
                           public ::testing::WithParamInterface<CasoLecturaFallida> {};

TEST_P(LecturaFallidaTest, NoCambiaNadaYNoHayFicheroCargado) {
    const CasoLecturaFallida& c = GetParam();
    cargarPrevio();
    Form7& f = abrir();
    leer(f, kEjemplo, "antes.txt");
    pulsar(f, "CmdResolver");
    ASSERT_EQ(cmax(f), "13");
    // A full copy of the problem to compare every table against after the failed read.
    const Problema antes = problema();
    const QString archivo = archivoPrincipal();

    if (c.contenido) {
        leer(f, c.contenido);
    } else {
        // A nullopt entry makes the open dialog report a cancellation.
        plataforma.ficherosAbrir = {std::nullopt};
        pulsar(f, "CmdAbrir");
    }
    if (c.mensaje) {
        ASSERT_EQ(plataforma.mensajes.size(), 1u);
        // Read errors are shown without an icon.
        EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Ninguno);
        EXPECT_EQ(plataforma.mensajes[0].botones, Botones::Aceptar);
        EXPECT_TRUE(plataforma.mensajes[0].texto.contains(QString::fromUtf8(c.mensaje)))
            << plataforma.mensajes[0].texto.toStdString();
    } else {
        EXPECT_TRUE(plataforma.mensajes.empty());
    }
    EXPECT_EQ(problema().NumTrabajos(), antes.NumTrabajos());
    EXPECT_EQ(problema().NombreFichero, "antes.txt");
    EXPECT_EQ(problema().Trabajos, antes.Trabajos);
    EXPECT_EQ(problema().Trabajos2, antes.Trabajos2);
    EXPECT_EQ(problema().Trabajos3, antes.Trabajos3);
    EXPECT_EQ(archivoPrincipal(), archivo);
    // Las tablas siguen siendo las de la solución mostrada.
    EXPECT_EQ(cmax(f), "13");
    EXPECT_TRUE(resultados(f));

    // A failed or cancelled read still withdraws the loaded file, so resolving again is refused.
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.ultimoMensaje().texto, "No hay ningún archico cargado");
}

// Each case's nombre becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaFallidaTest,
    ::testing::Values(CasoLecturaFallida{"Cancelada", nullptr, nullptr},
                      CasoLecturaFallida{
                          "FaltaUnGrupo", "3\r\n4 1 3\r\n2 2 5\r\n",
                          "Error en el fichero tres.txt: El fichero termina antes de tiempo: "
                          "falta el tiempo del trabajo 3 en la máquina 1."},
                      CasoLecturaFallida{"SinTrabajos", "0\r\n", "al menos 1"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Form7Test, UnFicheroQueNoExisteSeAvisa) {
    Form7& f = abrir();
    plataforma.ficherosAbrir = {carpeta.filePath("no_existe.txt")};
    pulsar(f, "CmdAbrir");
    // Only the file name is shown in the message, not its folder.
    EXPECT_EQ(plataforma.ultimoMensaje(), (Mensaje{"No se puede abrir el fichero no_existe.txt.",
                                                   Botones::Aceptar, Icono::Ninguno}));
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.ultimoMensaje().texto, "No hay ningún archico cargado");
}

TEST_F(Form7Test, OtraLecturaRetiraLosResultados) {
    Form7& f = abrir();
    leer(f, kEjemplo);
    pulsar(f, "CmdResolver");
    ASSERT_TRUE(resultados(f));
    // One job with times (1, 1, 1) has makespan 3. The new read removes the previous result until
    // resolving again.
    leer(f, "1\r\n1 1 1\r\n");
    EXPECT_FALSE(resultados(f));
    EXPECT_TRUE(cmax(f).isEmpty());
    pulsar(f, "CmdResolver");
    EXPECT_EQ(cmax(f), "3");
}

TEST_F(Form7Test, MaquinaIntermediaNoDominadaSeRechazaConStop) {
    Form7& f = abrir();
    leer(f, kEjemplo);
    pulsar(f, "CmdResolver");
    ASSERT_TRUE(resultados(f));
    // The largest machine 2 time, 3, exceeds both the smallest machine 1 time and the smallest
    // machine 3 time, 2.
    leer(f, "2\r\n2 3 2\r\n5 1 5\r\n");
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.ultimoMensaje(),
              (Mensaje{"La máquina intermedia no está dominada", Botones::Aceptar, Icono::Stop}));
    EXPECT_FALSE(resultados(f));
    EXPECT_TRUE(cmax(f).isEmpty());
    // The tables still hold the rejected file's job 2: time 5 in table A and 1 in table B.
    for (const TablaTrabajos* t : {&problema().Trabajos, &problema().Trabajos2})
        EXPECT_EQ((*t)[2], (Trabajo{2, t == &problema().Trabajos ? Entero{5} : Entero{1}}));
}

TEST_F(Form7Test, UnaInstanciaQueNoCabeSeRechazaSinTocarNada) {
    Form7& f = abrir();
    // Job 2 has machine 1 time 20000, which the resolve rejects as not below 20000.
    leer(f, "2\r\n1 1 1\r\n20000 1 1\r\n");
    const Problema antes = problema();
    pulsar(f, "CmdResolver");
    const Mensaje& m = plataforma.ultimoMensaje();
    EXPECT_EQ(m.icono, Icono::Exclamacion);
    EXPECT_TRUE(m.texto.contains("trabajo 2 en la máquina 1 (20000) no es menor que 20000"))
        << m.texto.toStdString();
    EXPECT_EQ(problema().Trabajos, antes.Trabajos);
    EXPECT_FALSE(resultados(f));
}

}  // namespace
}  // namespace cronavel
