/*
 * Drives the random instance generator from the main window. Four boxes are filled (Text3 for the
 * job count, Text4 for TF, Text5 for RDD, and semilla) and then CmdGenerar is clicked. Each run
 * validates the boxes, builds the table and asks whether to save, and plataforma.respuestas gives
 * the answer. Saving goes through a save dialog and is checked by reading the file back. The
 * fixture loads a two-job problem named previo.in first, so esperarSinCambios can confirm that a
 * rejected run leaves it untouched.
 */
#include <QFile>
#include <QTemporaryDir>

#include "core/fichero_datos.h"
#include "core/generar.h"
#include "entorno_qt.h"
#include "ui/ficheros/util.h"
#include "ui/principal/form_principal.h"

namespace cronavel {
namespace {

struct Valores {
    const char* n;
    const char* tf;
    const char* rdd;
    const char* semilla;
};

class GenerarTest : public PruebaVentanas {
protected:
    GenerarTest() { cargarPrevio(); }

    void generar(const Valores& v) {
        Form_principal& f = principal();
        control<QLineEdit>(f, "Text3")->setText(QString::fromUtf8(v.n));
        control<QLineEdit>(f, "Text4")->setText(QString::fromUtf8(v.tf));
        control<QLineEdit>(f, "Text5")->setText(QString::fromUtf8(v.rdd));
        control<QLineEdit>(f, "semilla")->setText(QString::fromUtf8(v.semilla));
        control<QPushButton>(f, "CmdGenerar")->click();
    }

    // Genera sin guardar y devuelve la tabla A resultante.
    TablaTrabajos generarEnMemoria(const Valores& v) {
        // A No to the save question keeps the generated table only in memory. push_back keeps any
        // answers already queued.
        plataforma.respuestas.push_back(Respuesta::No);
        generar(v);
        return problema().Trabajos;
    }

    QString textoArchivo() { return control<QLineEdit>(principal(), "Text1")->text(); }

    void esperarSinCambios() {
        // The state left by cargarPrevio: two jobs, job 2 with processing time 2 and due date 5,
        // data present, and previo.in shown.
        EXPECT_EQ(problema().NumTrabajos(), 2);
        EXPECT_EQ(problema().Trabajos[2], (Trabajo{2, 2, 5}));
        EXPECT_EQ(problema().Trabajos.filas(), 2);
        EXPECT_TRUE(problema().HayDatos);
        EXPECT_EQ(problema().NombreFichero, "previo.in");
        EXPECT_EQ(textoArchivo(), "previo.in");
    }

    QTemporaryDir carpeta;
};

// The save question that every valid generation asks.
const Mensaje kPregunta{QStringLiteral("¿Desea guardar el fichero?"), Botones::SiNo, Icono::Ninguno,
                        kTitulo};

TEST_F(GenerarTest, MismosValoresMismaInstanciaEnMemoria) {
    const TablaTrabajos primera = generarEnMemoria({"12", "0.4", "0.8", "-9"});
    const TablaTrabajos segunda = generarEnMemoria({"12", "0.4", "0.8", "-9"});
    // Equal inputs give equal tables, so the outcome does not depend on earlier runs.
    EXPECT_EQ(primera, segunda);
    EXPECT_EQ(plataforma.mensajes, (std::vector<Mensaje>{kPregunta, kPregunta}));

    // Cada caja llega al generador: la instancia es la de esos cuatro valores.
    Generador generador;
    // GenerarProblema takes the values in the order job count, seed, TF, RDD, which differs from
    // the order of the boxes, so -9 is the seed.
    const auto referencia = GenerarProblema(generador, {12, -9, 0.4, 0.8});
    ASSERT_TRUE(referencia);
    EXPECT_EQ(segunda, referencia->trabajos);
    EXPECT_EQ(problema().NumTrabajos(), 12);
    EXPECT_TRUE(problema().HayDatos);
    // After a No, NombreFichero keeps the previous file while Text1 switches to En memoria.
    EXPECT_EQ(problema().NombreFichero, "previo.in");
    EXPECT_EQ(textoArchivo(), "En memoria");
    EXPECT_TRUE(control<QPushButton>(principal(), "CmdVer")->isEnabled());
}

TEST_F(GenerarTest, TfYRddSeLeenPorElNumeroDelPrincipio) {
    // TF and RDD are read from their leading number, and text without one reads as 0. "abc"
    // matches "0", "0,5" stops at the comma and reads 0, "1,9" reads 1, and "0.5 días" reads 0.5.
    const TablaTrabajos conCero = generarEnMemoria({"20", "0", "1", "3"});
    EXPECT_EQ(generarEnMemoria({"20", "abc", "1", "3"}), conCero);
    EXPECT_EQ(generarEnMemoria({"20", "0,5", "1", "3"}), conCero);
    EXPECT_EQ(generarEnMemoria({"20", "0", "1,9", "3"}), conCero);
    EXPECT_EQ(generarEnMemoria({"20", "0.5 días", "1", "3"}),
              generarEnMemoria({"20", "0.5", "1", "3"}));
}

struct CasoRechazo {
    const char* nombre;
    Valores valores;
    const char* mensaje;
    const char* caja;  // la que recibe el foco
};

class GenerarRechazoTest : public GenerarTest, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(GenerarRechazoTest, AvisaYNoCambiaNada) {
    const CasoRechazo& c = GetParam();
    // On rejection exactly one information message appears, focus goes to the box at fault, and
    // the earlier problem stays.
    generar(c.valores);
    EXPECT_EQ(plataforma.mensajes,
              (std::vector<Mensaje>{
                  {QString::fromUtf8(c.mensaje), Botones::Aceptar, Icono::Informacion, kTitulo}}));
    EXPECT_EQ(principal().focusWidget(), control<QLineEdit>(principal(), c.caja));
    esperarSinCambios();
}

// Empty boxes are checked first, in box order, so all-empty names the job count and TF comes
// before RDD. NNegativo shows the job count is checked before the seed. The job count must be 1 to
// 32767, and the seed -32768 to 32767. A TF of -10 pushes some due date outside the 16-bit range,
// and that is reported on Text4.
INSTANTIATE_TEST_SUITE_P(
    Casos, GenerarRechazoTest,
    ::testing::Values(
        CasoRechazo{"TodasVacias",
                    {"", "", "", ""},
                    "Debe introducir un número de trabajos a generar",
                    "Text3"},
        CasoRechazo{
            "TfYRddVacias", {"5", "", "", "1"}, "Debe introducir un valor para TF", "Text4"},
        CasoRechazo{"RddVacia", {"5", "0.1", "", ""}, "Debe introducir un valor para RDD", "Text5"},
        CasoRechazo{"SemillaVacia",
                    {"5", "0.1", "0.1", ""},
                    "Debe introducir un valor para la semilla",
                    "semilla"},
        CasoRechazo{"NLetras",
                    {"cinco", "0.1", "0.1", "1"},
                    "El número de trabajos debe ser un número entero entre 1 y 32767.",
                    "Text3"},
        CasoRechazo{"NCero",
                    {"0", "0.1", "0.1", "1"},
                    "El número de trabajos debe ser un número entero entre 1 y 32767.",
                    "Text3"},
        CasoRechazo{"NNegativo",
                    {"-3", "0.1", "0.1", "x"},
                    "El número de trabajos debe ser un número entero entre 1 y 32767.",
                    "Text3"},
        CasoRechazo{"NFueraDe16Bits",
                    {"40000", "0.1", "0.1", "1"},
                    "El número de trabajos debe ser un número entero entre 1 y 32767.",
                    "Text3"},
        CasoRechazo{"SumaPasaDe32767",
                    {"1000", "0.1", "0.1", "1"},
                    "La suma de los tiempos de proceso pasa de 32767. Reduzca el número de "
                    "trabajos (con 327 "
                    "o menos nunca pasa).",
                    "Text3"},
        CasoRechazo{"SemillaLetras",
                    {"5", "0.1", "0.1", "x"},
                    "La semilla debe ser un número entero entre -32768 y 32767.",
                    "semilla"},
        CasoRechazo{"SemillaFueraDeRango",
                    {"5", "0.1", "0.1", "32768"},
                    "La semilla debe ser un número entero entre -32768 y 32767.",
                    "semilla"},
        CasoRechazo{"LimitesFueraDeRango",
                    {"300", "-10", "0.1", "1"},
                    "Con estos valores de TF y RDD alguna fecha límite queda fuera del intervalo "
                    "de -32768 a "
                    "32767.",
                    "Text4"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(GenerarTest, GuardarEscribeElFicheroYLoMuestra) {
    const QString ruta = carpeta.filePath(QStringLiteral("nuevo.in"));
    // Answering Si opens a save dialog with kFiltroDatos and *.in preselected at index 3. A second
    // message names the new file, NombreFichero and Text1 take it, and reading the file back gives
    // the same table.
    plataforma.respuestas = {Respuesta::Si};
    plataforma.ficherosGuardar = {ruta};
    generar({"7", "0.2", "0.3", "11"});

    EXPECT_EQ(
        plataforma.mensajes,
        (std::vector<Mensaje>{kPregunta,
                              {QStringLiteral("El fichero nuevo.in es el nuevo archivo de datos"),
                               Botones::Aceptar, Icono::Informacion, kTitulo}}));
    EXPECT_EQ(problema().NombreFichero, "nuevo.in");
    EXPECT_EQ(textoArchivo(), "nuevo.in");
    ASSERT_EQ(plataforma.dialogosGuardar.size(), 1u);
    EXPECT_EQ(principal().dialogo().filtro, kFiltroDatos);
    EXPECT_EQ(principal().dialogo().indiceFiltro, 3);

    const Problema releido = releer(ruta);
    EXPECT_EQ(releido.NumTrabajos(), 7);
    EXPECT_EQ(releido.Trabajos, problema().Trabajos);
}

TEST_F(GenerarTest, SinFicheroEscritoElProblemaQuedaEnMemoria) {
    // Se cancela el diálogo de guardar.
    plataforma.respuestas = {Respuesta::Si};
    // Cancelling the save dialog keeps the problem in memory under the old NombreFichero.
    plataforma.ficherosGuardar = {std::nullopt};
    generar({"6", "0.1", "0.1", "1"});
    const TablaTrabajos generada = problema().Trabajos;
    EXPECT_EQ(problema().NumTrabajos(), 6);
    EXPECT_TRUE(problema().HayDatos);
    EXPECT_EQ(problema().NombreFichero, "previo.in");
    EXPECT_EQ(textoArchivo(), "En memoria");

    // Falla la escritura: el fallo se avisa y el problema sigue en memoria.
    plataforma.respuestas = {Respuesta::Si};
    // The folder on this path does not exist, so the write fails. Its notice is the second message
    // and has no icon.
    plataforma.ficherosGuardar = {carpeta.filePath(QStringLiteral("no/existe/otro.in"))};
    plataforma.mensajes.clear();
    generar({"6", "0.1", "0.1", "1"});
    ASSERT_EQ(plataforma.mensajes.size(), 2u);
    EXPECT_EQ(plataforma.mensajes[1].icono, Icono::Ninguno);
    // The same inputs gave the same table again, and it stays in memory after the failed save.
    EXPECT_EQ(problema().Trabajos, generada);
    EXPECT_TRUE(problema().HayDatos);
    EXPECT_EQ(textoArchivo(), "En memoria");
}

}  // namespace
}  // namespace cronavel
