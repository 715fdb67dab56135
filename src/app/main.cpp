#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/frmSplash.h"
#include "ui/plataforma_qt.h"
#include "ui/programa.h"

namespace {

// Las ventanas nombran tipos de letra de otros sistemas; aquí se usan sus
// gemelos métricos libres.
void sustituirFuentes() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cronavel"));
    QApplication::setApplicationVersion(QStringLiteral("1.2.2"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/cronavel/icono.png")));

    // Los diálogos y botones de Qt hablan castellano sea cual sea el idioma del sistema.
    QTranslator traduccion;
    if (traduccion.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduccion);
    sustituirFuentes();
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    cronavel::PlataformaQt plataforma;
    cronavel::Programa programa(plataforma);
    programa.ventana<cronavel::frmSplash>().show();
    return QApplication::exec();
}
