/*
 * Shows the About window. The constructor makes a tool window, builds the controls at fixed twip
 * positions, fixes its size to the size hint and places it at a fixed point before Form_Load fills
 * in the title, version and description. StartSysInfo looks up the system information tool in the
 * system configuration: it first tries a key holding the full path, then a key holding the tool's
 * folder, joined with the executable name, and it warns if nothing is found or the launch fails.
 */
#include "ui/ventanas/frmAbout.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "ui/base/programa.h"
#include "ui/base/version.h"
#include "ui/plataforma/plataforma.h"

namespace cronavel {

namespace {

// Claves de la configuración del sistema que dicen dónde está la herramienta.
const QString kClaveInfo = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kValorInfo = QStringLiteral("PATH");
const QString kClaveCarpetaInfo = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kValorCarpetaInfo = QStringLiteral("MSINFO");
// Executable name added to the folder read from the second key.
const QString kProgramaInfo = QStringLiteral("MSINFO32.EXE");

// The text is only marked for translation here. tr() translates it where it is used, in the
// context "cronavel::frmAbout", which must match this class.
const char* const kDescripcion = QT_TRANSLATE_NOOP(
    "cronavel::frmAbout",
    "   Cronavel ofrece varios algoritmos para resolver distintos casos de secuenciación de "
    "tareas, como prácticas de la asignatura de secuenciación.\n"
    "\n"
    "Cronavel, herramienta docente de secuenciación.");

const char* const kAviso = QT_TRANSLATE_NOOP(
    "cronavel::frmAbout",
    "Aviso: programa con fines docentes, que se ofrece tal cual, sin garantía de ningún tipo.");

// Línea horizontal del separador grabado; su grosor es el alto del control.
void linea(QWidget* w, const QColor& color) {
    // A Window colour plus autofill makes the widget a solid bar of that colour.
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Window, color);
    w->setPalette(paleta);
    w->setAutoFillBackground(true);
}

// Nombre de un fichero dentro de una carpeta, sin doblar el separador.
QString dentroDe(const QString& carpeta, const QString& fichero) {
    const bool conSeparador =
        carpeta.endsWith(QLatin1Char('/')) || carpeta.endsWith(QLatin1Char('\\'));
    // "carpeta/" gives "carpeta/MSINFO32.EXE", while "carpeta" gets the native separator added.
    return conSeparador ? carpeta + fichero : carpeta + QDir::separator() + fichero;
}

}  // namespace

frmAbout::frmAbout(Programa& programa)
    : Ventana(programa, QStringLiteral("frmAbout"), Fondo::Propio) {
    // Una ventana de herramienta no aparece en la barra de tareas.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Cuenta como las demás para saber cuándo no queda ninguna ventana abierta.
    setAttribute(Qt::WA_QuitOnClose);
    crearControles();
    fijarTamanoCliente(5160, 3555);
    // Fixing the size to the hint after setting the client area stops the user from resizing the
    // window.
    setFixedSize(sizeHint());
    move(puntoTwips(2340, 1935));
    Form_Load();
}

void frmAbout::crearControles() {
    QWidget* a = area();
    auto* picIcon = crear<QLabel>(a, "picIcon", rectTwips(240, 240, 540, 540));
    const QSize lado = tamanoTwips(540, 540);
    picIcon->setPixmap(QPixmap(QStringLiteral(":/cronavel/icono.png"))
                           .scaled(lado, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picIcon->setFixedSize(lado);

    // Forces black text whatever the palette. lblVersion is the only label left with the inherited
    // colour.
    const auto negra = [](QLabel* l) {
        QPalette paleta = l->palette();
        paleta.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(paleta);
        return l;
    };
    lblTitle = negra(crear<QLabel>(a, "lblTitle", rectTwips(1050, 240, 3885, 480)));
    lblVersion = crear<QLabel>(a, "lblVersion", rectTwips(1050, 780, 3885, 225));
    lblDescription = negra(crear<QLabel>(a, "lblDescription", rectTwips(1050, 1125, 3885, 1170)));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {lblTitle, lblVersion}) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    linea(crear<QWidget>(a, "Line1(1)", rectTwips(90, 2445, 4950, 15)), Qt::gray);
    linea(crear<QWidget>(a, "Line1(0)", rectTwips(105, 2460, 4935, 30)), Qt::white);

    auto* aviso =
        negra(crear<QLabel>(a, "lblDisclaimer", rectTwips(255, 2625, 3390, 825), tr(kAviso)));
    aviso->setWordWrap(true);
    aviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* ok = crear<QPushButton>(a, "cmdOK", rectTwips(3840, 2625, 1245, 345), tr("Aceptar"));
    auto* info = crear<QPushButton>(a, "cmdSysInfo", rectTwips(3840, 3075, 1245, 345),
                                    tr("&Información..."));
    // The same button is default and cancel, so both Enter and Esc close the window.
    fijarBotonPorDefecto(ok);
    fijarBotonCancelar(ok);
    conectar(ok, &frmAbout::cmdOK_Click);
    conectar(info, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::abrir() {
    show();
    raise();
    activateWindow();
}

void frmAbout::Form_Load() {
    setWindowTitle(tr("Acerca de %1").arg(kTitulo));
    lblVersion->setText(textoVersion());
    lblTitle->setText(kTitulo);
    lblDescription->setText(tr(kDescripcion));
}

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::StartSysInfo() {
    Plataforma& plataforma = programa().plataforma();
    QString herramienta;
    // A path from the first key is used as is, without a check that it exists. The folder key is
    // read only when the first key has no value.
    if (const auto ruta = plataforma.valorClave(kClaveInfo, kValorInfo)) {
        herramienta = *ruta;
    } else if (const auto carpeta = plataforma.valorClave(kClaveCarpetaInfo, kValorCarpetaInfo)) {
        const QString ruta = dentroDe(*carpeta, kProgramaInfo);
        if (plataforma.existeFichero(ruta)) herramienta = ruta;
    }
    // An empty result or a failed launch both end in the same notice, shown without an icon.
    if (herramienta.isEmpty() || !plataforma.iniciarPrograma(herramienta, {}))
        plataforma.avisar(this, tr("System Information Is Unavailable At This Time"),
                          Icono::Ninguno);
}

}  // namespace cronavel
