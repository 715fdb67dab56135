/*
 * Builds and runs the main window: a menu bar, a date and time bar, eight radio options for the
 * problems, and boxes to open, generate or type in the problem data. The constructor creates the
 * menu and the controls, fixes the size and subscribes to the shared Cambios object. Through it, a
 * problem window can bring this window back and a data change can update the file name shown here.
 * Form_Load runs once, on the first show, to pick the working folder and select the first option.
 * Aceptar hides this window and passes the chosen number to abrirProblema; problem 2 first asks
 * for its number of chains.
 */
#include "ui/principal/form_principal.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

#include "core/leer_cadenas.h"
#include "ui/base/fuentes.h"
#include "ui/base/motivos.h"
#include "ui/base/notaciones.h"
#include "ui/base/numeros_qt.h"
#include "ui/base/programa.h"
#include "ui/ficheros/util.h"
#include "ui/principal/ayuda.h"
#include "ui/principal/despacho.h"
#include "ui/problemas/form_practica.h"
#include "ui/ventanas/form_datos.h"
#include "ui/ventanas/frmAbout.h"

namespace cronavel {

namespace {

// One radio option: its object name, the notation text that is translated when shown, and its
// width in twips.
struct Opcion {
    const char* nombre;
    const char* texto;
    int ancho;
};

// The order matches kVentanas in despacho, so option i+1 opens problem i+1. Only the text and the
// width differ between entries.
constexpr std::array<Opcion, 8> kOpciones{{
    {"Option1", kNotaciones[0].notacion, 3135},
    {"Option2", kNotaciones[1].notacion, 3015},
    {"Option3", kNotaciones[2].notacion, 3255},
    {"Option4", kNotaciones[3].notacion, 3255},
    {"Option5", kNotaciones[4].notacion, 3255},
    {"Option6", kNotaciones[5].notacion, 3255},
    {"Option7", kNotaciones[6].notacion, 3495},
    {"Option8", kNotaciones[7].notacion, 3255},
}};

}  // namespace

Form_principal::Form_principal(Programa& programa)
    : Ventana(programa, QStringLiteral("Form_principal"), Fondo::Elegido) {
    setWindowTitle(kTitulo);
    sinMaximizar();
    // La principal se oculta mientras hay un problema abierto; nunca se destruye.
    setAttribute(Qt::WA_DeleteOnClose, false);
    crearMenu();
    crearControles();
    // The client area is set in twips, and the window is then locked to its size hint, so the user
    // cannot resize it.
    fijarTamanoCliente(6990, 4530);
    setFixedSize(sizeHint());
    Cambios& cambios = programa.cambios();
    // volver and mostrarArchivo are reached through these two signals of the shared Cambios
    // object.
    connect(&cambios, &Cambios::mostrarPrincipal, this, &Form_principal::volver);
    connect(&cambios, &Cambios::archivoMostrado, this, &Form_principal::mostrarArchivo);
}

void Form_principal::volver() {
    show();
    activateWindow();
}

// Without data the given text is ignored, and CmdVer keeps whatever enabled state it already had.
void Form_principal::mostrarArchivo(const QString& texto) {
    if (programa().problema().HayDatos) {
        Text1->setText(texto);
        CmdVer->setEnabled(true);
    } else {
        Text1->setText(tr("No hay archivo cargado"));
    }
}

void Form_principal::crearControles() {
    QWidget* a = area();
    auto* titulo =
        crear<QLabel>(a, "Label1", rectTwips(1920, 0, 2895, 255), tr("Prácticas de Cronavel"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setFont(fuente(QStringLiteral("Times New Roman"), 14.25));
    // The label is resized after the larger font is set, from 255 to 360 twips high, so the 14.25
    // point title has room.
    titulo->setGeometry(rectTwips(1920, 0, 2895, 360));

    // La barra de estado empieza en 5520 twips; se recorta al borde de la
    // ventana para que la hora no quede fuera.
    auto* barra = crear<QWidget>(a, "StatusBar1", rectTwips(5520, 0, 6990 - 5520, 420));
    // La barra de estado pinta su propio fondo, no el color de la ventana.
    barra->setAutoFillBackground(true);
    // Each panel is a sunken, centred label placed inside the status bar, with coordinates
    // relative to the bar.
    const auto panel = [&](const char* nombre, QRect lugar) {
        auto* p = crear<QLabel>(barra, nombre, lugar);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setAlignment(Qt::AlignCenter);
        return p;
    };
    fecha_ = panel("StatusBar1_Fecha", rectTwips(30, 30, 870, 360));
    hora_ = panel("StatusBar1_Hora", rectTwips(930, 30, 510, 360));
    // The timer is a child of the window, so it lives as long as the window does. It refreshes the
    // clock every second, and the direct call below fills both panels before the first tick, so
    // they never start blank.
    reloj_ = new QTimer(this);
    connect(reloj_, &QTimer::timeout, this, &Form_principal::actualizarReloj);
    reloj_->start(1000);
    actualizarReloj();

    auto* marco1 =
        crear<QGroupBox>(a, "Frame1", rectTwips(120, 480, 3855, 3855), tr("Menú principal"));
    // Options are stacked 360 twips apart starting at 360. Option 1 sits at 360 and option 8 at
    // 360 + 7*360 = 2880, above the buttons at 3240.
    for (std::size_t i = 0; i < kOpciones.size(); ++i) {
        const Opcion& o = kOpciones[i];
        auto* opcion = crear<QRadioButton>(
            marco1, o.nombre, rectTwips(240, 360 + 360 * static_cast<int>(i), o.ancho, 255),
            TraducirNotacion(o.texto));
        // Con las letras de este sistema algún texto es más ancho que su sitio:
        // se ensancha dentro del marco antes que cortarlo.
        opcion->resize(std::max(opcion->width(), opcion->sizeHint().width()), opcion->height());
        opciones_[i] = opcion;
    }
    auto* aceptar =
        crear<QPushButton>(marco1, "CmdAceptar", rectTwips(240, 3240, 1300, 500), tr("&Aceptar"));
    auto* salir =
        crear<QPushButton>(marco1, "CmdSalir", rectTwips(2280, 3240, 1300, 500), tr("&Salir"));
    // Enter presses Aceptar and Escape presses Salir.
    fijarBotonPorDefecto(aceptar);
    fijarBotonCancelar(salir);
    conectar(aceptar, &Form_principal::CmdAceptar_Click);
    conectar(salir, &Form_principal::CmdSalir_Click);

    auto* marco2 =
        crear<QGroupBox>(a, "Frame2", rectTwips(4080, 480, 2775, 1815), tr("Archivo de datos"));
    auto* etiqueta2 =
        crear<QLabel>(marco2, "Label2", rectTwips(120, 360, 1455, 255), tr("Archivo actual:"));
    Text1 = crear<QLineEdit>(marco2, "Text1", rectTwips(120, 720, 2535, 285),
                             tr("No hay archivo cargado"));
    // The box is read-only; only mostrarArchivo writes the file name into it.
    Text1->setReadOnly(true);
    etiqueta2->setBuddy(Text1);
    auto* abrir =
        crear<QPushButton>(marco2, "CmdAbrir", rectTwips(120, 1200, 1095, 495), tr("A&brir"));
    CmdVer =
        crear<QPushButton>(marco2, "CmdVer", rectTwips(1560, 1200, 1095, 495), tr("&Ver datos"));
    // Stays disabled until mostrarArchivo reports loaded data.
    CmdVer->setEnabled(false);
    conectar(abrir, &Form_principal::CmdAbrir_Click);
    conectar(CmdVer, &Form_principal::CmdVer_Click);

    auto* marco3 =
        crear<QGroupBox>(a, "Frame3", rectTwips(4080, 2520, 2775, 1815), tr("Introducir problema"));
    // Builds a label and its edit box inside the "Introducir problema" frame, sets the box as the
    // label's buddy so the mnemonic moves focus to it, and returns the box. The label texts are
    // marked with QT_TR_NOOP and translated here through tr.
    const auto cuadro = [&](const char* nombreEtiqueta, const char* texto, QRect lugarEtiqueta,
                            const char* nombreCaja, const char* inicial, QRect lugarCaja) {
        auto* e = crear<QLabel>(marco3, nombreEtiqueta, lugarEtiqueta, tr(texto));
        auto* c = crear<QLineEdit>(marco3, nombreCaja, lugarCaja, QString::fromUtf8(inicial));
        e->setBuddy(c);
        return c;
    };
    // Starting values are N = 5, TF = 0.1, RDD = 0.1 and seed 1. CmdGenerar_Click and
    // CmdIntroducir_Click read them as text.
    Text3 = cuadro("Label4", QT_TR_NOOP("N:"), rectTwips(120, 360, 255, 180), "Text3", "5",
                   rectTwips(360, 360, 375, 285));
    Text4 = cuadro("Label5", QT_TR_NOOP("TF:"), rectTwips(960, 360, 300, 180), "Text4", "0.1",
                   rectTwips(1320, 360, 375, 285));
    Text5 = cuadro("Label6", QT_TR_NOOP("RDD:"), rectTwips(1800, 360, 405, 180), "Text5", "0.1",
                   rectTwips(2280, 360, 375, 285));
    semilla = cuadro("Label3", QT_TR_NOOP("Semilla:"), rectTwips(720, 720, 615, 195), "semilla",
                     "1", rectTwips(1320, 720, 735, 285));
    auto* generar =
        crear<QPushButton>(marco3, "CmdGenerar", rectTwips(120, 1200, 1095, 495), tr("&Generar"));
    auto* introducir = crear<QPushButton>(marco3, "CmdIntroducir", rectTwips(1560, 1200, 1095, 495),
                                          tr("&Introducir"));
    conectar(generar, &Form_principal::CmdGenerar_Click);
    conectar(introducir, &Form_principal::CmdIntroducir_Click);
}

// The menus appear in this order: Opciones, then Practicar, then the Ayuda menu that
// crearMenuAyuda appends at the end.
void Form_principal::crearMenu() {
    QMenu* opciones = barraMenu()->addMenu(tr("&Opciones"));
    opciones->setObjectName(QStringLiteral("mnuOpciones"));
    // Adds an action to Opciones, gives it an object name and connects it to the given member slot
    // of this window.
    const auto entrada = [&](const char* nombre, const QString& texto,
                             void (Form_principal::*slot)()) {
        QAction* accion = opciones->addAction(texto);
        accion->setObjectName(QString::fromLatin1(nombre));
        connect(accion, &QAction::triggered, this, slot);
    };
    entrada("mnuOpcionesColor", tr("Cambiar el &color..."),
            &Form_principal::mnuOpcionesColor_Click);
    entrada("mnuOpcionesBloc", tr("&Abrir el bloc de notas..."),
            &Form_principal::mnuOpcionesBloc_Click);
    opciones->addSeparator()->setObjectName(QStringLiteral("mnuSeparador1"));
    entrada("mnuAcerca", tr("A&cerca de..."), &Form_principal::mnuAcerca_Click);
    // Practicar va entre Opciones y Ayuda.
    QMenu* practicar = barraMenu()->addMenu(tr("&Practicar"));
    practicar->setObjectName(QStringLiteral("mnuPracticar"));
    QAction* probar = practicar->addAction(tr("&Probar una secuencia..."));
    probar->setObjectName(QStringLiteral("mnuProbar"));
    // Ctrl+T runs mnuProbar_Click.
    probar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(probar, &QAction::triggered, this, &Form_principal::mnuProbar_Click);
    crearMenuAyuda(programa(), barraMenu());
}

void Form_principal::actualizarReloj() {
    // The time comes from the platform's clock rather than from QDateTime directly, and it is
    // shown to the minute.
    const QDateTime ahora = programa().plataforma().ahora();
    fecha_->setText(ahora.date().toString(QStringLiteral("dd/MM/yyyy")));
    hora_->setText(ahora.time().toString(QStringLiteral("HH:mm")));
}

void Form_principal::showEvent(QShowEvent* e) {
    Ventana::showEvent(e);
    // cargada_ makes Form_Load run only on the first show. Later shows, such as those from volver,
    // keep the user's chosen option and the window's position.
    if (!cargada_) {
        cargada_ = true;
        Form_Load();
    }
}

void Form_principal::closeEvent(QCloseEvent* e) {
    // Cerrar la principal por su barra de título solo cierra esta ventana.
    e->accept();
}

void Form_principal::Form_Load() {
    // Los diálogos de fichero empiezan en la carpeta del programa; si el
    // usuario no puede guardar allí sus ficheros (un programa instalado), en
    // la de sus documentos.
    Plataforma& plataforma = programa().plataforma();
    const QString propia = plataforma.carpetaPrograma();
    plataforma.fijarCarpetaActual(
        plataforma.carpetaEscribible(propia) ? propia : plataforma.carpetaDocumentos());
    // Selecting option 1 here means problemaElegido finds a checked button from now on.
    opciones_[0]->setChecked(true);
    centrarEnPantalla();
    activateWindow();
}

// Returns the 1-based index of the first checked option, so Option3 gives 3. If no option is
// checked, it returns problem 1.
int Form_principal::problemaElegido() const {
    for (std::size_t i = 0; i < opciones_.size(); ++i)
        if (opciones_[i]->isChecked()) return static_cast<int>(i) + 1;
    return 1;
}

void Form_principal::CmdAceptar_Click() {
    const int elegido = problemaElegido();
    // The window is hidden before asking, so the chains question and the problem window appear
    // without it. If the count is rejected, the window is shown again and nothing opens.
    hide();
    if (elegido == 2 && !pedirCadenas()) {
        show();
        return;
    }
    abrirProblema(programa(), elegido);
}

bool Form_principal::pedirCadenas() {
    Plataforma& plataforma = programa().plataforma();
    const auto respuesta = plataforma.pedirTexto(
        this, tr("Introduce el número de cadenas del problema."), kTitulo, QString());
    // A dialog that returns no answer is read as an empty string. That case then goes through the
    // same rejection path and shows its reason.
    const auto cadenas =
        LeerNumCadenas(respuesta.value_or(QString()).toStdString(), separadorDecimal());
    if (!cadenas) {
        plataforma.avisar(this, textoDelMotivo(cadenas.rechazo()));
        return false;
    }
    // NumCadenas is stored in the shared problem before Form2 opens, and Form2's constructor reads
    // it to decide how many rows to build.
    programa().problema().NumCadenas = *cadenas;
    return true;
}

void Form_principal::CmdSalir_Click() {
    // The program ends only when the user confirms.
    if (programa().plataforma().preguntar(this, tr("¿Realmente desea salir?"), tr("Salir")))
        programa().plataforma().terminar();
}

// CommonDialog1 is passed so the file dialog keeps its settings between uses in this window.
void Form_principal::CmdAbrir_Click() { AbrirFichero(programa(), this, CommonDialog1); }

void Form_principal::CmdVer_Click() {
    // Con la cabecera que tenga la ventana: "Datos del problema" en todo uso
    // normal, porque cada ventana de problema la devuelve al cerrarse.
    Form_datos& datos = programa().ventana<Form_datos>();
    datos.abrir(programa().problema().Trabajos, datos.cabecera());
}

void Form_principal::mnuOpcionesColor_Click() {
    Apariencia& apariencia = programa().apariencia();
    // The picker starts on the last chosen colour. If it returns no colour, the background is left
    // unchanged.
    if (const auto color = programa().plataforma().elegirColor(this, apariencia.ultimoElegido()))
        apariencia.fijarFondo(*color);
}

// An empty path asks the platform to open the editor with no file.
void Form_principal::mnuOpcionesBloc_Click() { programa().plataforma().abrirEditor(QString()); }

void Form_principal::mnuAcerca_Click() { programa().ventana<frmAbout>().abrir(); }

void Form_principal::mnuProbar_Click() {
    const int elegido = problemaElegido();
    // faltanDatos returns an empty text when the chosen problem can be practised. Otherwise that
    // text is shown as a warning, and the practice window does not open.
    const QString aviso = Form_practica::faltanDatos(programa().problema(), elegido);
    if (!aviso.isEmpty()) {
        programa().plataforma().avisar(this, aviso);
        return;
    }
    programa().ventana<Form_practica>().abrir(elegido);
}

}  // namespace cronavel
