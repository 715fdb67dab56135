/*
 * Tests Form1, the window for 1 | prec | fmax, which pairs the job table loaded in the main window
 * with a precedence graph. The graph is opened from a file, generated at random, or typed in the
 * editor. Each test opens the form through abrirProblema, feeds files and answers through
 * plataforma, and presses buttons by name. A graph counts only while the form marks it loaded
 * (grafoCargado). Resolver then checks data, node count and cycles before writing the cost of the
 * function chosen in Combo1 to Text3, which enables the text and Gantt views.
 */
#include "ui/problemas/form1.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/fichero_grafo.h"
#include "prueba_problema.h"
#include "solvers/grafo_azar.h"
#include "ui/dibujo/form_gantt.h"
#include "ui/dibujo/form_grafo.h"
#include "ui/ficheros/util.h"
#include "ui/ventanas/form_datos.h"

namespace cronavel {
namespace {

class Form1Test : public PruebaProblema {
protected:
    Form1& abrir() { return abrirProblema<Form1>(1); }

    // Escribe un fichero de grafo y lo abre con "&Abrir".
    QString abrirGrafo(Form1& f, const QByteArray& contenido,
                       const QString& nombre = QStringLiteral("grafo.in")) {
        // The file is closed before the dialog answer is queued and CmdAbrir pressed, so the form
        // reads the whole contents.
        const QString ruta = carpeta.filePath(nombre);
        QFile fichero(ruta);
        EXPECT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(contenido);
        fichero.close();
        plataforma.ficherosAbrir = {ruta};
        pulsar(f, "CmdAbrir");
        return ruta;
    }

    void generar(Form1& f, const QString& nodos) {
        // Text1 is the node-count box of Form1, separate from the Text3 of the main window.
        control<QLineEdit>(f, "Text1")->setText(nodos);
        pulsar(f, "CmdGenerar");
    }

    QString texto(Form1& f, const char* caja) { return control<QLineEdit>(f, caja)->text(); }
    bool habilitado(Form1& f, const char* boton) {
        return control<QPushButton>(f, boton)->isEnabled();
    }
    // CmdTexto and CmdGrafico must change together; if they differ, the expectation fails.
    bool conResultados(Form1& f) {
        const bool si = habilitado(f, "CmdTexto");
        EXPECT_EQ(habilitado(f, "CmdGrafico"), si);
        return si;
    }
    void elegir(Form1& f, const char* funcion) {
        auto* combo = control<QComboBox>(f, "Combo1");
        // The choice is made by visible text. A name not in the list gives index -1, which clears
        // the selection.
        combo->setCurrentIndex(combo->findText(QString::fromLatin1(funcion)));
    }

    // Form1 messages use the Aceptar button and kTitulo, so only the text and the icon vary.
    static Mensaje aviso(const char* texto, Icono icono = Icono::Informacion) {
        return {QString::fromUtf8(texto), Botones::Aceptar, icono, kTitulo};
    }
};

// Three jobs with (processing time, due date) pairs (4,10), (2,5) and (1,6).
const QByteArray kTres = "3\r\n4 10\r\n2 5\r\n1 6\r\n";
// Three nodes with the arcs 1->2 and 2->3.
const QByteArray kCadena = "3\r\n1 2\r\n2 3\r\n";

TEST_F(Form1Test, SeAbreComoDiceSuDiseno) {
    Form1& f = abrir();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Problema 1");
    // Sizes and positions are given in twips and converted by tamanoTwips and rectTwips.
    EXPECT_EQ(f.area()->size(), tamanoTwips(7155, 2745));
    EXPECT_EQ(control<QLabel>(f, "Label3")->text(), "1 | prec | fmax");
    EXPECT_EQ(control<QGroupBox>(f, "Frame1")->title(), "Grafo de precedencia");
    EXPECT_EQ(control<QGroupBox>(f, "Frame2")->title(), "Resultados");
    EXPECT_EQ(control<QLabel>(f, "Label1")->text(), "Nº de nodos:");
    EXPECT_EQ(control<QLabel>(f, "Label2")->text(), "Actual:");
    EXPECT_EQ(texto(f, "Text1"), "5");
    EXPECT_EQ(texto(f, "Text2"), "Ninguno");
    EXPECT_TRUE(control<QLineEdit>(f, "Text2")->isReadOnly());
    auto* coste = control<QLineEdit>(f, "Text3");
    EXPECT_TRUE(coste->isReadOnly());
    EXPECT_FALSE(coste->isEnabled());
    EXPECT_TRUE(coste->text().isEmpty());
    auto* combo = control<QComboBox>(f, "Combo1");
    EXPECT_FALSE(combo->isEditable());
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ((QStringList{combo->itemText(0), combo->itemText(1), combo->itemText(2),
                           combo->itemText(3)}),
              (QStringList{"Tmax", "Lmax", "Cmax", "Fmax"}));
    // Lmax, at index 1, is the function selected when the form opens.
    EXPECT_EQ(combo->currentIndex(), 1);
    const std::pair<const char*, const char*> botones[] = {{"CmdGenerar", "&Generar"},
                                                           {"CmdIntroducir", "&Introducir"},
                                                           {"CmdAbrir", "&Abrir"},
                                                           {"CmdVer", "&Ver"},
                                                           {"CmdGrafico", "Ver en modo &Grafico"},
                                                           {"CmdTexto", "&Ver en modo texto"},
                                                           {"CmdResolver", "&Resolver"},
                                                           {"CmdCancelar", "&Cancelar"}};
    for (const auto& [nombre, rotulo] : botones)
        EXPECT_EQ(control<QPushButton>(f, nombre)->text(), QString::fromUtf8(rotulo));
    // Every action that needs a graph or results starts disabled.
    for (const char* nombre : {"CmdVer", "CmdResolver", "CmdTexto", "CmdGrafico"})
        EXPECT_FALSE(habilitado(f, nombre)) << nombre;
    // Dentro de los marcos, los lugares son relativos al marco.
    EXPECT_EQ(control<QPushButton>(f, "CmdVer")->geometry(), rectTwips(3240, 840, 975, 400));
    EXPECT_EQ(control<QPushButton>(f, "CmdTexto")->geometry(), rectTwips(1320, 840, 975, 495));
    EXPECT_EQ(control<QPushButton>(f, "CmdResolver")->geometry(), rectTwips(2040, 2160, 1215, 400));
}

TEST_F(Form1Test, AbrirUnGrafoYResolverConLmax) {
    cargar(kTres);
    Form1& f = abrir();
    const QString ruta = abrirGrafo(f, kCadena);
    // El primer diálogo es el de los datos, en la principal.
    ASSERT_EQ(plataforma.dialogosAbrir.size(), 2u);
    const DialogoFichero& d = plataforma.dialogosAbrir[1];
    EXPECT_EQ(d.filtro, kFiltroDatos);
    EXPECT_EQ(d.indiceFiltro, 3);
    EXPECT_TRUE(d.debeExistir);
    EXPECT_TRUE(plataforma.mensajes.empty());
    EXPECT_EQ(texto(f, "Text2"), "grafo.in");
    EXPECT_TRUE(f.grafoCargado());
    EXPECT_TRUE(habilitado(f, "CmdVer"));
    EXPECT_TRUE(habilitado(f, "CmdResolver"));
    EXPECT_FALSE(conResultados(f));

    pulsar(f, "CmdResolver");
    EXPECT_TRUE(plataforma.mensajes.empty());
    // La cadena 1 -> 2 -> 3 manda sobre las fechas: demoras -6, -1 y 1.
    EXPECT_EQ(texto(f, "Text3"), "1");
    EXPECT_TRUE(conResultados(f));
    pulsar(f, "CmdTexto");
    EXPECT_EQ(programa->ventana<Form_datos>().cabecera(), kCabeceraResultados);
    // Each row is job, processing time, due date, start and end, so the chain runs from 0 to 4, 4
    // to 6 and 6 to 7.
    EXPECT_EQ(rejilla(), (std::vector<QStringList>{{"1", "4", "10", "0", "4"},
                                                   {"2", "2", "5", "4", "6"},
                                                   {"3", "1", "6", "6", "7"}}));
    pulsar(f, "CmdGrafico");
    ASSERT_NE(programa->abierta<Form_Gantt>(), nullptr);
    EXPECT_EQ(barras(), (std::vector<Barra>{{1, 0, 4}, {1, 4, 6}, {1, 6, 7}}));
    // La función que se eligió al resolver, aunque después se elija otra.
    elegir(f, "Fmax");
    pulsar(f, "CmdGrafico");
    EXPECT_EQ(titulo(), QStringList({"Problema 1: 1 | prec | fmax", "Lmax = 1",
                                     "Rodeados de rojo: trabajos retrasados"}));

    // Con Cmax y otro grafo leído del mismo modo.
    abrirGrafo(f, "3 3 1");
    elegir(f, "Cmax");
    pulsar(f, "CmdResolver");
    EXPECT_EQ(texto(f, "Text3"), "7");
}

TEST_F(Form1Test, TmaxConYSinRetrasos) {
    cargar(kTres);
    Form1& f = abrir();
    // With only 1->3, a best order such as 2, 1, 3 ends at 2, 6 and 7, so job 3 is one unit past
    // its due date 6. With only 2->3, the order 2, 3, 1 ends at 2, 3 and 7, and no job is late.
    abrirGrafo(f, "3 1 3");
    elegir(f, "Tmax");
    pulsar(f, "CmdResolver");
    EXPECT_EQ(texto(f, "Text3"), "1");
    abrirGrafo(f, "3 2 3");
    pulsar(f, "CmdResolver");
    EXPECT_EQ(texto(f, "Text3"), "0");
}

TEST_F(Form1Test, UnFicheroQueFallaSeNombraPeroNoSeResuelve) {
    cargar(kTres);
    Form1& f = abrir();
    abrirGrafo(f, kCadena);
    const MatrizArcos antes = problema().Grafo;
    // A file holding only the node count fails on the first pair. Text2 still names the file and
    // Ver and Resolver stay enabled, but grafoCargado turns false. File errors carry no icon,
    // while the missing-graph notice uses Informacion.
    abrirGrafo(f, "3\r\n", QStringLiteral("solo.in"));
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_EQ(plataforma.mensajes[0],
              aviso("Error en el fichero solo.in: El fichero termina antes de tiempo: falta el "
                    "nodo de origen del par 1.",
                    Icono::Ninguno));
    EXPECT_FALSE(f.grafoCargado());
    EXPECT_EQ(texto(f, "Text2"), "solo.in");
    EXPECT_TRUE(habilitado(f, "CmdVer"));
    EXPECT_TRUE(habilitado(f, "CmdResolver"));
    // El grafo anterior sigue entero en memoria, pero no se resuelve con él.
    EXPECT_EQ(problema().Grafo, antes);
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.ultimoMensaje(), aviso("No hay archivo datos sobre el grafo cargados."));
    EXPECT_FALSE(conResultados(f));
}

TEST_F(Form1Test, LaPrimeraLecturaFallidaTambienHabilitaVerYResolver) {
    Form1& f = abrir();
    // Even a failed first open, on a missing file, names it in Text2 and enables Ver and Resolver,
    // while no graph counts as loaded.
    plataforma.ficherosAbrir = {carpeta.filePath(QStringLiteral("no_existe.in"))};
    pulsar(f, "CmdAbrir");
    EXPECT_EQ(plataforma.ultimoMensaje(),
              aviso("No se puede abrir el fichero no_existe.in.", Icono::Ninguno));
    EXPECT_EQ(texto(f, "Text2"), "no_existe.in");
    EXPECT_TRUE(habilitado(f, "CmdVer"));
    EXPECT_TRUE(habilitado(f, "CmdResolver"));
    EXPECT_FALSE(f.grafoCargado());
}

TEST_F(Form1Test, CancelarElDialogoDejaSinGrafoYLoDemasIgual) {
    cargar(kTres);
    Form1& f = abrir();
    abrirGrafo(f, kCadena);
    // A cancelled open dialog shows no message and keeps the old name in Text2. The graph no
    // longer counts as loaded, so Resolver answers with the missing-graph notice.
    plataforma.ficherosAbrir = {std::nullopt};
    pulsar(f, "CmdAbrir");
    EXPECT_TRUE(plataforma.mensajes.empty());
    EXPECT_FALSE(f.grafoCargado());
    EXPECT_EQ(texto(f, "Text2"), "grafo.in");
    EXPECT_TRUE(habilitado(f, "CmdResolver"));
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.ultimoMensaje(), aviso("No hay archivo datos sobre el grafo cargados."));
}

TEST_F(Form1Test, LasComprobacionesDeResolverEnSuOrden) {
    Form1& f = abrir();
    // Sin datos manda el aviso de los datos, aunque tampoco haya grafo.
    abrirGrafo(f, "3 1 2 2 1");
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.ultimoMensaje(), aviso("No hay archivo de datos cargado."));
    pulsar(f, "CmdCancelar");
    procesarEventos();

    // Four jobs against a three-node graph trip the node-count check, whose text contains CRLF.
    cargar("4\r\n1 1\r\n1 1\r\n1 1\r\n1 1\r\n");
    Form1& g = abrir();
    abrirGrafo(g, "3 1 2 2 1");
    pulsar(g, "CmdResolver");
    EXPECT_EQ(plataforma.ultimoMensaje(),
              aviso("El número de nodos del grafo y el número\r\nde trabajos no coinciden."));

    cargar(kTres);
    const TablaTrabajos tabla = problema().Trabajos;
    // The three graphs hold the cycle 1<->2, the cycle 2<->3 together with 1->3, and a loop on
    // node 3. Each gets a Stop icon and leaves the table and the result buttons untouched.
    for (const QByteArray& ciclico :
         {QByteArray("3 1 2 2 1"), QByteArray("3 1 3 3 2 2 3"), QByteArray("3 1 2 3 3")}) {
        abrirGrafo(g, ciclico);
        pulsar(g, "CmdResolver");
        EXPECT_EQ(plataforma.ultimoMensaje(), aviso("El grafo no es acíclico", Icono::Stop))
            << ciclico.constData();
        EXPECT_EQ(problema().Trabajos, tabla);
        EXPECT_FALSE(conResultados(g));
    }
}

TEST_F(Form1Test, UnaSumaQueNoCabeSeRechazaSinTocarNada) {
    // Two jobs of 20000 sum to 40000, above 32767. The check stops Resolver with an Exclamacion
    // icon before the table changes.
    cargar("2\r\n20000 1\r\n20000 1\r\n");
    Form1& f = abrir();
    abrirGrafo(f, "2 1 2");
    const TablaTrabajos tabla = problema().Trabajos;
    pulsar(f, "CmdResolver");
    EXPECT_EQ(
        plataforma.ultimoMensaje(),
        aviso("La suma de los tiempos de proceso (40000) pasa de 32767.", Icono::Exclamacion));
    EXPECT_EQ(problema().Trabajos, tabla);
    EXPECT_FALSE(conResultados(f));
}

TEST_F(Form1Test, GenerarEnMemoriaHabilitaResolverSinResolver) {
    cargar("5\r\n1 1\r\n2 2\r\n3 3\r\n4 4\r\n5 5\r\n");
    Form1& f = abrir();
    // The default node count of 5 matches the five jobs. After a No the graph lives only in
    // memory, Text3 stays empty until Resolver is pressed, and resolving adds no message.
    plataforma.respuestas = {Respuesta::No};
    pulsar(f, "CmdGenerar");
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_EQ(plataforma.mensajes[0], (Mensaje{"¿Desea almacenar los datos en un fichero?",
                                               Botones::SiNo, Icono::Ninguno, kTitulo}));
    EXPECT_EQ(texto(f, "Text2"), "En memoria");
    EXPECT_TRUE(f.grafoCargado());
    EXPECT_TRUE(habilitado(f, "CmdVer"));
    EXPECT_TRUE(habilitado(f, "CmdResolver"));
    EXPECT_TRUE(texto(f, "Text3").isEmpty());
    EXPECT_EQ(problema().NumNodos(), 5);
    pulsar(f, "CmdResolver");
    EXPECT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_TRUE(conResultados(f));
}

TEST_F(Form1Test, LaMismaSemillaYLosMismosNodosDanElMismoGrafo) {
    // The main window generates six jobs with seed 17, and then Form1 generates 40 nodes.
    // Repeating the whole sequence reproduces the same graph.
    const auto generarTodo = [&] {
        Form_principal& p = principal();
        control<QLineEdit>(p, "Text3")->setText("6");
        control<QLineEdit>(p, "Text4")->setText("0.5");
        control<QLineEdit>(p, "Text5")->setText("0.5");
        control<QLineEdit>(p, "semilla")->setText("17");
        plataforma.respuestas = {Respuesta::No};
        control<QPushButton>(p, "CmdGenerar")->click();
        Form1& f = abrir();
        plataforma.respuestas = {Respuesta::No};
        generar(f, "40");
        const MatrizArcos grafo = problema().Grafo;
        pulsar(f, "CmdCancelar");
        procesarEventos();
        return grafo;
    };
    const MatrizArcos primero = generarTodo();
    EXPECT_EQ(primero.nodos(), 40);
    EXPECT_EQ(generarTodo(), primero);
}

TEST_F(Form1Test, NumerosDeNodosQueNoSeGeneran) {
    Form1& f = abrir();
    // Empty input gets its own notice. Non-numeric text, values below 1, and values above
    // kMaxNodosGenerar get the range notice. One empty try plus five invalid ones make six
    // messages, and no graph is created.
    generar(f, "");
    EXPECT_EQ(plataforma.ultimoMensaje(),
              aviso("Introduzca un número de nodos", Icono::Exclamacion));
    const std::string fueraDeRango = "El número de nodos debe ser un número entero entre 1 y " +
                                     std::to_string(kMaxNodosGenerar) + ".";
    for (const QString& nodos : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-3"),
                                 QString::number(kMaxNodosGenerar + 1), QStringLiteral("99999")}) {
        generar(f, nodos);
        EXPECT_EQ(plataforma.ultimoMensaje(), aviso(fueraDeRango.c_str(), Icono::Exclamacion))
            << nodos.toStdString();
    }
    EXPECT_EQ(plataforma.mensajes.size(), 6u);
    EXPECT_EQ(texto(f, "Text2"), "Ninguno");
    EXPECT_FALSE(habilitado(f, "CmdResolver"));
    EXPECT_EQ(problema().NumNodos(), 0);
}

TEST_F(Form1Test, GenerarYGuardarEscribeElFicheroQueSeRelee) {
    Form1& f = abrir();
    const QString ruta = carpeta.filePath(QStringLiteral("nuevo.in"));
    plataforma.respuestas = {Respuesta::Si};
    plataforma.ficherosGuardar = {ruta};
    generar(f, "9");
    ASSERT_EQ(plataforma.dialogosGuardar.size(), 1u);
    EXPECT_EQ(plataforma.dialogosGuardar[0].filtro, kFiltroDatos);
    EXPECT_EQ(plataforma.dialogosGuardar[0].indiceFiltro, 3);
    EXPECT_EQ(texto(f, "Text2"), "nuevo.in");
    EXPECT_TRUE(f.grafoCargado());
    EXPECT_TRUE(habilitado(f, "CmdResolver"));
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray bytes = fichero.readAll();
    // The written file is exactly TextoGrafo of the graph, and LeerGrafo reads it back to an equal
    // graph.
    EXPECT_EQ(bytes.toStdString(), TextoGrafo(problema().Grafo));
    const auto releido = LeerGrafo(bytes.toStdString());
    ASSERT_TRUE(releido);
    EXPECT_EQ(*releido, problema().Grafo);

    // "&Ver" dibuja el grafo sin preguntar nada, y su texto es ese fichero.
    const std::size_t mensajes = plataforma.mensajes.size();
    // Ver opens Form_Grafo without a question, and its CmdTexto opens the editor on the saved
    // path.
    pulsar(f, "CmdVer");
    EXPECT_EQ(plataforma.mensajes.size(), mensajes);
    auto* grafo = programa->abierta<Form_Grafo>();
    ASSERT_NE(grafo, nullptr);
    control<QPushButton>(*grafo, "CmdTexto")->click();
    EXPECT_EQ(plataforma.editores, (std::vector<QString>{ruta}));
}

TEST_F(Form1Test, GuardarCanceladoOFallidoDejaElGrafoEnMemoriaSinAnunciarlo) {
    Form1& f = abrir();
    // The first save dialog is cancelled silently. The folder of the second path does not exist,
    // and that failure is reported with no icon. Both times the graph is built in problema(), yet
    // the form ends with no graph marked loaded and Ver and Resolver disabled.
    plataforma.respuestas = {Respuesta::Si, Respuesta::Si};
    plataforma.ficherosGuardar = {std::nullopt,
                                  carpeta.filePath(QStringLiteral("no/existe/grafo.in"))};
    generar(f, "7");
    EXPECT_EQ(problema().NumNodos(), 7);
    EXPECT_EQ(plataforma.mensajes.size(), 1u);
    generar(f, "8");
    EXPECT_EQ(problema().NumNodos(), 8);
    EXPECT_EQ(
        plataforma.ultimoMensaje(),
        aviso("No se puede escribir el fichero grafo.in: la carpeta no existe.", Icono::Ninguno));
    EXPECT_EQ(texto(f, "Text2"), "Ninguno");
    EXPECT_FALSE(f.grafoCargado());
    EXPECT_FALSE(habilitado(f, "CmdVer"));
    EXPECT_FALSE(habilitado(f, "CmdResolver"));
    // Sin grafo anunciado no hay nada que dibujar ni fichero que ver.
    QMetaObject::invokeMethod(&f, "CmdVer_Click");
    auto* grafo = programa->abierta<Form_Grafo>();
    ASSERT_NE(grafo, nullptr);
    EXPECT_TRUE(grafo->superficie().primitivas().empty());
    EXPECT_FALSE(control<QPushButton>(*grafo, "CmdTexto")->isEnabled());
}

TEST_F(Form1Test, IntroducirAbreElEditorVacioYAvisa) {
    Form1& f = abrir();
    // Introducir opens the editor with no file, followed by a notice that the new file must be
    // opened before use.
    pulsar(f, "CmdIntroducir");
    EXPECT_EQ(plataforma.editores, (std::vector<QString>{QString()}));
    EXPECT_EQ(plataforma.ultimoMensaje(),
              aviso("El nuevo fichero debe ser abierto para poder usarlo"));
}

TEST_F(Form1Test, UnaVentanaNuevaEmpiezaSinGrafoAunqueSigaEnMemoria) {
    cargar(kTres);
    // A form opened again starts with no graph, Text2 reading Ninguno, and Resolver disabled, even
    // though the three-node graph from the closed form is still in problema().
    Form1& f = abrir();
    abrirGrafo(f, kCadena);
    pulsar(f, "CmdCancelar");
    procesarEventos();
    Form1& g = abrir();
    EXPECT_EQ(problema().NumNodos(), 3);
    EXPECT_FALSE(g.grafoCargado());
    EXPECT_EQ(texto(g, "Text2"), "Ninguno");
    EXPECT_FALSE(habilitado(g, "CmdResolver"));
}

}  // namespace
}  // namespace cronavel
