/*
 * A text editor window around one QPlainTextEdit, with an Archivo menu for opening, saving, saving
 * under a new name and exiting. Files are read and written as UTF-8, and writes go through
 * GuardarContenido, which reports its own failures. fichero_ changes only after a successful read
 * or write, or when the named path does not exist yet. Each of those changes is followed by
 * actualizarTitulo, so the title always shows the current name.
 */
#include "ui/plataforma/editor_texto.h"

#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/plataforma/escribir_fichero.h"
#include "ui/plataforma/plataforma.h"

namespace cronavel {

namespace {
// Marked for translation only; each use passes it through tr() under this class's context.
const char* const kFiltro = QT_TRANSLATE_NOOP(
    "cronavel::EditorTexto", "Todos los archivos (*.*)|*.*|Archivos de texto(*.txt)|*.txt");
}

EditorTexto::EditorTexto(Plataforma& plataforma, const QString& fichero)
    : QWidget(nullptr), plataforma_(plataforma), texto_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("EditorTexto"));
    // The window has no parent, so closing it, including through Salir, is what frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    auto* menu = new QMenuBar(this);
    QMenu* archivo = menu->addMenu(tr("&Archivo"));
    connect(archivo->addAction(tr("&Abrir...")), &QAction::triggered, this, &EditorTexto::abrir);
    connect(archivo->addAction(tr("&Guardar")), &QAction::triggered, this, &EditorTexto::guardar);
    connect(archivo->addAction(tr("Guardar &como...")), &QAction::triggered, this,
            &EditorTexto::guardarComo);
    archivo->addSeparator();
    connect(archivo->addAction(tr("&Salir")), &QAction::triggered, this, &QWidget::close);
    capas->setMenuBar(menu);
    capas->addWidget(texto_);
    texto_->setFont(QFont(QStringLiteral("Liberation Mono"), 10));
    resize(640, 480);
    // With an empty name, the editor starts untitled.
    if (!fichero.isEmpty()) cargar(fichero);
    actualizarTitulo();
}

void EditorTexto::abrir() {
    // With index 1 and debeExistir true, the first filter is preselected and only existing files
    // can be chosen.
    if (const auto ruta = plataforma_.ficheroAbrir(this, {tr(kFiltro), 1, true})) cargar(*ruta);
}

void EditorTexto::guardar() {
    // With no file yet, saving falls back to asking for a name.
    if (fichero_.isEmpty()) {
        guardarComo();
        return;
    }
    escribir(fichero_);
}

void EditorTexto::guardarComo() {
    // debeExistir is false here so that a new name can be typed.
    if (const auto ruta = plataforma_.ficheroGuardar(this, {tr(kFiltro), 1, false}))
        escribir(*ruta);
}

void EditorTexto::cargar(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        // Un fichero que aún no existe se empieza vacío y se crea al guardar.
        if (QFileInfo::exists(ruta))
            plataforma_.avisar(
                this, tr("No se puede abrir el fichero %1.").arg(QFileInfo(ruta).fileName()),
                Icono::Ninguno);
        else
            fichero_ = ruta;
        actualizarTitulo();
        return;
    }
    texto_->setPlainText(QString::fromUtf8(f.readAll()));
    fichero_ = ruta;
    actualizarTitulo();
}

void EditorTexto::escribir(const QString& ruta) {
    // On failure fichero_ and the title stay as they were, and the user has already been warned.
    if (!GuardarContenido(plataforma_, this, ruta, texto_->toPlainText().toUtf8())) return;
    fichero_ = ruta;
    actualizarTitulo();
}

void EditorTexto::actualizarTitulo() {
    // For example, "/tmp/gen1.txt" gives the title "gen1.txt - Bloc de notas".
    const QString nombre = fichero_.isEmpty() ? tr("Sin título") : QFileInfo(fichero_).fileName();
    setWindowTitle(nombre + tr(" - Bloc de notas"));
}

}  // namespace cronavel
