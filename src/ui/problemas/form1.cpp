/*
 * Window for problem 1. It keeps a precedence graph alongside the shared problem data; the graph
 * is opened from a file, generated at random, or written in the editor and opened afterwards. It
 * then finds the minimum maximum cost for the function chosen in the combo. GrafoCargado,
 * rutaGrafo_ and solucion_ hold what the graph window shows: each graph change goes through
 * avisarGrafo, which drops the old solution and updates Form_Grafo if it is open, and each new
 * solution goes through avisarSolucion. Solving needs both loaded problem data and a graph, and it
 * records the steps for the text view.
 */
#include "ui/problemas/form1.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/fichero_grafo.h"
#include "solvers/grafo_azar.h"
#include "solvers/lawler.h"
#include "solvers/marcas_grafo.h"
#include "solvers/pasos_lawler.h"
#include "ui/base/boton_multilinea.h"
#include "ui/base/fuentes.h"
#include "ui/base/numeros_qt.h"
#include "ui/base/programa.h"
#include "ui/ficheros/fichero_grafo_qt.h"
#include "ui/ficheros/util.h"

namespace cronavel {

Form1::Form1(Programa& programa)
    : VentanaProblema(programa, QStringLiteral("Form1"), tr("Problema 1")) {
    crearControles();
    fijarTamanoCliente(7155, 2745);
    CommonDialog1.filtro = kFiltroDatos;
    CommonDialog1.indiceFiltro = 3;
}

void Form1::crearControles() {
    QWidget* a = area();
    auto* titulo = crearTitulo("Label3", rectTwips(2880, 120, 1815, 375), tr("1 | prec | fmax"));
    titulo->setAlignment(Qt::AlignCenter);

    auto* grafo =
        crear<QGroupBox>(a, "Frame1", rectTwips(120, 480, 4335, 1455), tr("Grafo de precedencia"));
    auto* nodos = crear<QLabel>(grafo, "Label1", rectTwips(120, 360, 975, 255), tr("Nº de nodos:"));
    Text1 = crear<QLineEdit>(grafo, "Text1", rectTwips(1080, 360, 495, 285), QStringLiteral("5"));
    nodos->setBuddy(Text1);
    auto* generar =
        crear<QPushButton>(grafo, "CmdGenerar", rectTwips(1800, 240, 1095, 400), tr("&Generar"));
    auto* introducir = crear<QPushButton>(grafo, "CmdIntroducir", rectTwips(3120, 240, 1095, 400),
                                          tr("&Introducir"));
    auto* actual = crear<QLabel>(grafo, "Label2", rectTwips(120, 960, 495, 255), tr("Actual:"));
    Text2 = crear<CajaValor>(grafo, "Text2", rectTwips(720, 960, 1335, 285), tr("Ninguno"));
    Text2->setReadOnly(true);
    actual->setBuddy(Text2);
    auto* abrir =
        crear<QPushButton>(grafo, "CmdAbrir", rectTwips(2160, 840, 975, 400), tr("&Abrir"));
    CmdVer = crear<QPushButton>(grafo, "CmdVer", rectTwips(3240, 840, 975, 400), tr("&Ver"));
    CmdVer->setEnabled(false);

    auto* resultados =
        crear<QGroupBox>(a, "Frame2", rectTwips(4560, 480, 2415, 1455), tr("Resultados"));
    Combo1 = crear<QComboBox>(resultados, "Combo1", rectTwips(360, 360, 975, 315));
    // The items follow FuncionCoste's order, because CmdResolver_Click casts the current index
    // straight to FuncionCoste. Lmax is the starting choice.
    Combo1->addItems({QStringLiteral("Tmax"), QStringLiteral("Lmax"), QStringLiteral("Cmax"),
                      QStringLiteral("Fmax")});
    Combo1->setCurrentIndex(static_cast<int>(FuncionCoste::Lmax));
    Text3 = crearValor(resultados, "Text3", rectTwips(1440, 360, 735, 285));
    auto* grafico = crear<BotonMultilinea>(resultados, "CmdGrafico", rectTwips(120, 840, 1095, 495),
                                           tr("Ver en modo &Grafico"));
    auto* texto = crear<BotonMultilinea>(resultados, "CmdTexto", rectTwips(1320, 840, 975, 495),
                                         tr("&Ver en modo texto"));

    CmdResolver =
        crear<QPushButton>(a, "CmdResolver", rectTwips(2040, 2160, 1215, 400), tr("&Resolver"));
    // Stays disabled until mostrarGrafo shows a graph.
    CmdResolver->setEnabled(false);
    crearCancelar(rectTwips(4680, 2160, 1215, 400));
    fijarResultados({grafico, texto}, {Text3});

    conectar(abrir, &Form1::CmdAbrir_Click);
    conectar(generar, &Form1::CmdGenerar_Click);
    conectar(introducir, &Form1::CmdIntroducir_Click);
    conectar(CmdVer, &Form1::CmdVer_Click);
    conectar(CmdResolver, &Form1::CmdResolver_Click);
    conectar(texto, &Form1::CmdTexto_Click);
    conectar(grafico, &Form1::CmdGrafico_Click);
}

void Form1::mostrarGrafo(const QString& actual) {
    Text2->setText(actual);
    CmdVer->setEnabled(true);
    CmdResolver->setEnabled(true);
}

// Returns null whenever GrafoCargado is false, even if the problem still holds an older graph.
const MatrizArcos* Form1::grafo() { return GrafoCargado ? &programa().problema().Grafo : nullptr; }

void Form1::avisarGrafo() {
    // Una solución del grafo anterior no vale para el nuevo.
    solucion_.reset();
    // abierta only finds a window that is already open; nothing is created here.
    if (auto* ventana = programa().abierta<Form_Grafo>())
        ventana->cambiarGrafo(grafo(), rutaGrafo_, solucion_);
}

void Form1::avisarSolucion() {
    if (auto* ventana = programa().abierta<Form_Grafo>()) ventana->marcar(solucion_);
}

void Form1::alCancelar() {
    // The graph window is closed before the base cancel runs, so it does not stay open after this
    // window.
    if (auto* ventana = programa().abierta<Form_Grafo>()) ventana->close();
    VentanaProblema::alCancelar();
}

void Form1::problemaCambiado() {
    VentanaProblema::problemaCambiado();
    // New problem data makes the old solution invalid, and the graph window is told to clear its
    // marks.
    solucion_.reset();
    avisarSolucion();
}

void Form1::CmdAbrir_Click() {
    CommonDialog1.debeExistir = true;
    const auto ruta = programa().plataforma().ficheroAbrir(this, CommonDialog1);
    // Sin fichero elegido no hay grafo que resolver, aunque hubiera uno antes.
    GrafoCargado = false;
    if (!ruta) {
        avisarGrafo();
        return;
    }
    // The name and the path are taken before reading, so they are kept even if the read fails.
    FicheroGrafo = QFileInfo(*ruta).fileName();
    rutaGrafo_ = *ruta;
    // Un fallo se avisa y deja el grafo anterior; la ventana nombra el fichero igual.
    if (auto grafo = LeerFicheroGrafo(programa(), this, *ruta)) {
        CargarGrafo(programa().problema(), std::move(*grafo));
        GrafoCargado = true;
    }
    // Ver and Resolver are enabled even after a failed read; CmdResolver_Click still checks
    // GrafoCargado.
    mostrarGrafo(FicheroGrafo);
    avisarGrafo();
}

void Form1::CmdGenerar_Click() {
    Plataforma& plataforma = programa().plataforma();
    const auto nodos = LeerNumNodos(Text1->text().toStdString(), separadorDecimal());
    if (!nodos) {
        // A bad node count gets an exclamation warning and puts the focus on Text1.
        rechazar(nodos.rechazo(), Icono::Exclamacion, Text1);
        return;
    }
    // The generated graph is written into the shared problem, so from here on the old graph is
    // replaced whether or not it is saved.
    const auto generado = GenerarGrafo(programa().problema(), *nodos);
    if (!generado) {
        rechazar(generado.rechazo(), Icono::Exclamacion, Text1);
        return;
    }
    if (!plataforma.preguntar(this, tr("¿Desea almacenar los datos en un fichero?"))) {
        // When it is not saved, the graph exists only in memory, so the path is cleared and the
        // graph window gets no file.
        GrafoCargado = true;
        rutaGrafo_.clear();
        mostrarGrafo(tr("En memoria"));
        avisarGrafo();
        return;
    }
    // El diálogo de guardar deja escribir un nombre nuevo.
    CommonDialog1.debeExistir = false;
    const auto ruta = plataforma.ficheroGuardar(this, CommonDialog1);
    if (!ruta || !EscribirFicheroGrafo(programa(), this, *ruta, programa().problema().Grafo)) {
        // El grafo generado ya es el de memoria, el que se resuelve.
        avisarGrafo();
        return;
    }
    FicheroGrafo = QFileInfo(*ruta).fileName();
    rutaGrafo_ = *ruta;
    GrafoCargado = true;
    mostrarGrafo(FicheroGrafo);
    avisarGrafo();
}

void Form1::CmdIntroducir_Click() {
    // Opens an empty editor. A graph written there is only used after the user loads it with
    // Abrir.
    programa().plataforma().abrirEditor(QString());
    programa().plataforma().avisar(this, tr("El nuevo fichero debe ser abierto para poder usarlo"));
}

void Form1::CmdVer_Click() {
    programa().ventana<Form_Grafo>().mostrar(grafo(), rutaGrafo_, solucion_);
}

void Form1::CmdResolver_Click() {
    if (!exigirDatos(tr("No hay archivo de datos cargado."))) return;
    if (!GrafoCargado) {
        programa().plataforma().avisar(this, tr("No hay archivo datos sobre el grafo cargados."));
        return;
    }
    auto pasos = std::make_shared<PasosLawler>();
    // The combo index selects the cost function, and pasos collects the steps for the text view.
    const auto coste = MinimizarCosteMaximo(
        programa().problema(), static_cast<FuncionCoste>(Combo1->currentIndex()), pasos.get());
    if (!coste) {
        const Rechazo& r = coste.rechazo();
        // A node-count problem gets the information icon, a cycle gets the stop icon, and anything
        // else gets an exclamation.
        rechazar(r, r.dato == Dato::NodosGrafo   ? Icono::Informacion
                    : r.dato == Dato::CicloGrafo ? Icono::Stop
                                                 : Icono::Exclamacion);
        return;
    }
    Text3->setText(QString::number(*coste));
    // The function name is kept with the result, so later diagram titles match the function that
    // was solved even if the combo changes.
    funcion_ = Combo1->currentText();
    habilitarResultados(true);
    const Problema& p = programa().problema();
    // The solution pairs node marks for the solved order with a label such as "Lmax = 7", built
    // from the function name and the cost box.
    solucion_ = SolucionGrafo{MarcasDelOrden(p.Trabajos, p.Grafo.nodos(),
                                             static_cast<FuncionCoste>(Combo1->currentIndex())),
                              funcion_ + QStringLiteral(" = ") + Text3->text()};
    avisarSolucion();
    fijarPasos(std::move(pasos));
}

void Form1::CmdTexto_Click() { verResultados(); }

void Form1::CmdGrafico_Click() {
    // Draws the shared job list with the same title as the solution.
    verDiagrama({&programa().problema().Trabajos},
                funcion_ + QStringLiteral(" = ") + Text3->text());
}

}  // namespace cronavel
