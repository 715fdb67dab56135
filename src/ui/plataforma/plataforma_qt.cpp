#include "ui/plataforma/plataforma_qt.h"

#include <unistd.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <chrono>
#include <vector>

#include "ui/plataforma/editor_texto.h"

namespace cronavel {

QMargins marcoMedido(const QWidget& ventana) {
    const QRect exterior = ventana.frameGeometry();
    const QRect cliente = ventana.geometry();
    const QMargins m(cliente.left() - exterior.left(), cliente.top() - exterior.top(),
                     exterior.right() - cliente.right(), exterior.bottom() - cliente.bottom());
    // Un marco que no rodea el área de cliente aún no es el del gestor de ventanas.
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return {};
    return m;
}

namespace {

QMessageBox::Icon iconoQt(Icono i) {
    switch (i) {
        case Icono::Informacion:
            return QMessageBox::Information;
        case Icono::Exclamacion:
            return QMessageBox::Warning;
        case Icono::Stop:
            return QMessageBox::Critical;
        case Icono::Ninguno:
            break;
    }
    return QMessageBox::NoIcon;
}

// Un filtro del diálogo: el texto que ve el usuario, tal como lo escribe el
// programa, y el que recibe Qt, que saca de él los patrones.
struct FiltroDialogo {
    QString visible;
    QString interno;
    QString sufijo;  // extensión que se añade al guardar un nombre sin ella
};

std::vector<FiltroDialogo> filtrosDialogo(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    const QStringList visibles = filtrosQt(filtro);
    std::vector<FiltroDialogo> filtros;
    for (int i = 0; i < visibles.size(); ++i) {
        QStringList patrones = partes[2 * i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // Qt toma "*.*" al pie de la letra: en Linux dejaría fuera los
        // ficheros sin punto, como "gen1". Todos los archivos son "*".
        for (QString& p : patrones)
            if (p.trimmed() == QStringLiteral("*.*")) p = QStringLiteral("*");
        const QString patronesQt = patrones.join(QLatin1Char(' ')).trimmed();
        FiltroDialogo f{visibles[i], visibles[i], {}};
        // Qt lee los patrones del último paréntesis: si los del texto visible
        // no son los buenos, el texto interno lleva los buenos detrás.
        if (!f.visible.endsWith(QLatin1Char('(') + patronesQt + QLatin1Char(')')))
            f.interno = f.visible + QStringLiteral(" (") + patronesQt + QLatin1Char(')');
        if (patrones.size() == 1) {
            const QString p = patrones[0].trimmed();
            const QString extension = p.mid(2);
            if (p.startsWith(QStringLiteral("*.")) && !extension.isEmpty() &&
                !extension.contains(QLatin1Char('*')) && !extension.contains(QLatin1Char('?')))
                f.sufijo = extension;
        }
        filtros.push_back(f);
    }
    return filtros;
}

std::optional<QString> dialogoFichero(QWidget* padre, const DialogoFichero& d,
                                      QFileDialog::AcceptMode modo) {
    QFileDialog dialogo(padre);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(modo);
    dialogo.setFileMode(modo == QFileDialog::AcceptOpen && d.debeExistir ? QFileDialog::ExistingFile
                                                                         : QFileDialog::AnyFile);
    dialogo.setDirectory(QDir::currentPath());
    const std::vector<FiltroDialogo> filtros = filtrosDialogo(d.filtro);
    QStringList internos;
    for (const FiltroDialogo& f : filtros) internos << f.interno;
    dialogo.setNameFilters(internos);
    const int elegido =
        d.indiceFiltro >= 1 && d.indiceFiltro <= internos.size() ? d.indiceFiltro - 1 : 0;
    if (!internos.isEmpty()) dialogo.selectNameFilter(internos[elegido]);
    // La lista de filtros muestra los textos tal como están escritos.
    if (auto* lista = dialogo.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < lista->count() && i < static_cast<int>(filtros.size()); ++i)
            lista->setItemText(i, filtros[static_cast<std::size_t>(i)].visible);
    }
    // Al guardar, un nombre sin extensión toma la del filtro elegido.
    if (modo == QFileDialog::AcceptSave) {
        const auto sufijo = [filtros](const QString& texto) {
            for (const FiltroDialogo& f : filtros)
                if (f.visible == texto || f.interno == texto) return f.sufijo;
            return QString();
        };
        if (!filtros.empty())
            dialogo.setDefaultSuffix(filtros[static_cast<std::size_t>(elegido)].sufijo);
        QObject::connect(
            &dialogo, &QFileDialog::filterSelected, &dialogo,
            [&dialogo, sufijo](const QString& texto) { dialogo.setDefaultSuffix(sufijo(texto)); });
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    const QString ruta = dialogo.selectedFiles().first();
    QDir::setCurrent(QFileInfo(ruta).absolutePath());
    return ruta;
}

// Editores de textos de escritorio habituales, en orden de preferencia.
const char* const kEditores[] = {"gnome-text-editor", "gedit", "kate", "kwrite",
                                 "mousepad",          "pluma", "xed",  "featherpad",
                                 "leafpad",           "geany"};

// Herramientas de información del sistema habituales.
const char* const kInfoSistema[] = {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"};

QString buscarPrograma(const auto& nombres) {
    for (const char* n : nombres) {
        const QString ruta = QStandardPaths::findExecutable(QString::fromLatin1(n));
        if (!ruta.isEmpty()) return ruta;
    }
    return {};
}

}  // namespace

QStringList filtrosQt(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        const QString& descripcion = partes[i];
        const QString patron = partes[i + 1];
        filtros << (descripcion.contains(QLatin1Char('(') + patron + QLatin1Char(')'))
                        ? descripcion
                        : descripcion + QStringLiteral(" (") + patron + QLatin1Char(')'));
    }
    return filtros;
}

Respuesta PlataformaQt::mensaje(QWidget* padre, const Mensaje& m) {
    QMessageBox caja(
        iconoQt(m.icono), m.titulo, m.texto,
        m.botones == Botones::SiNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, padre);
    const int r = caja.exec();
    if (m.botones == Botones::Aceptar) return Respuesta::Aceptar;
    return r == QMessageBox::Yes ? Respuesta::Si : Respuesta::No;
}

std::optional<QString> PlataformaQt::pedirTexto(QWidget* padre, const QString& pregunta,
                                                const QString& titulo, const QString& inicial) {
    bool aceptado = false;
    const QString texto =
        QInputDialog::getText(padre, titulo, pregunta, QLineEdit::Normal, inicial, &aceptado);
    if (!aceptado) return std::nullopt;
    return texto;
}

std::optional<QString> PlataformaQt::ficheroAbrir(QWidget* padre, const DialogoFichero& d) {
    return dialogoFichero(padre, d, QFileDialog::AcceptOpen);
}

std::optional<QString> PlataformaQt::ficheroGuardar(QWidget* padre, const DialogoFichero& d) {
    return dialogoFichero(padre, d, QFileDialog::AcceptSave);
}

std::optional<QColor> PlataformaQt::elegirColor(QWidget* padre, const QColor& inicial) {
    const QColor color =
        QColorDialog::getColor(inicial, padre, QString(), QColorDialog::DontUseNativeDialog);
    if (!color.isValid()) return std::nullopt;
    return color;
}

bool PlataformaQt::dialogoImprimir(QWidget* padre, QPrinter& impresora) {
    QPrintDialog dialogo(&impresora, padre);
    return dialogo.exec() == QDialog::Accepted;
}

void PlataformaQt::abrirEditor(const QString& fichero) {
    const QString editor = buscarPrograma(kEditores);
    const QStringList argumentos = fichero.isEmpty() ? QStringList() : QStringList{fichero};
    if (!editor.isEmpty() && QProcess::startDetached(editor, argumentos)) return;
    // Sin editor de escritorio, el programa trae uno sencillo propio.
    auto* propio = new EditorTexto(*this, fichero);
    propio->show();
}

std::optional<QString> PlataformaQt::valorClave(const QString& clave, const QString& nombre) {
    // No hay registro del sistema: la clave de la herramienta de información
    // del sistema se responde con la primera herramienta instalada.
    if (clave == QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO") &&
        nombre == QStringLiteral("PATH")) {
        const QString ruta = buscarPrograma(kInfoSistema);
        if (!ruta.isEmpty()) return ruta;
    }
    return std::nullopt;
}

bool PlataformaQt::existeFichero(const QString& ruta) { return QFileInfo(ruta).isFile(); }

bool PlataformaQt::iniciarPrograma(const QString& programa, const QStringList& argumentos) {
    return QProcess::startDetached(programa, argumentos);
}

QString PlataformaQt::carpetaActual() { return QDir::currentPath(); }

void PlataformaQt::fijarCarpetaActual(const QString& carpeta) { QDir::setCurrent(carpeta); }

QString PlataformaQt::carpetaPrograma() { return QCoreApplication::applicationDirPath(); }

bool PlataformaQt::carpetaEscribible(const QString& carpeta) {
    const QString real = QFileInfo(carpeta).canonicalFilePath();
    if (real.isEmpty()) return false;
    // Que access() lo permita no basta: a root se lo permite en todas partes.
    // Las carpetas de programas del sistema (/usr, con /usr/local, /opt,
    // /bin, /sbin) son del gestor de paquetes, no del usuario: un programa
    // instalado no deja en ellas ficheros de datos, ni ejecutado como root.
    for (const char* sistema : {"/usr", "/opt", "/bin", "/sbin"}) {
        const QString raiz = QString::fromLatin1(sistema);
        if (real == raiz || real.startsWith(raiz + QLatin1Char('/'))) return false;
    }
    return ::access(QFile::encodeName(real).constData(), W_OK) == 0;
}

QString PlataformaQt::carpetaDocumentos() {
    // La carpeta de documentos que da el escritorio puede no existir aún.
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documentos.isEmpty() && QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
}

QDateTime PlataformaQt::ahora() { return QDateTime::currentDateTime(); }

std::uint64_t PlataformaQt::ticks() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void PlataformaQt::terminar() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

}  // namespace cronavel
