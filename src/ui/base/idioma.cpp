/*
 * Chooses the interface language from locale environment variables and installs the matching
 * translators. idiomaDelEntorno reads variables through a callback, so the choice can be computed
 * without the real environment. prepararIdioma passes it qgetenv and hands the result to
 * instalarTraducciones, whose translators are parented to the application.
 */
#include "ui/base/idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QTranslator>
#include <memory>

namespace cronavel {

namespace {

// La lengua de una configuración regional o de una entrada de LANGUAGE
// ("en_GB.UTF-8@euro" es "en").
QByteArray lenguaDe(const QByteArray& configuracion) {
    // An entry with none of those separators is returned whole, and an empty one gives an empty
    // lengua.
    qsizetype fin = 0;
    while (fin < configuracion.size() && configuracion[fin] != '_' && configuracion[fin] != '.' &&
           configuracion[fin] != '@')
        ++fin;
    return configuracion.left(fin);
}

bool instalar(QCoreApplication& aplicacion, const QString& fichero, const QString& carpeta) {
    auto traduccion = std::make_unique<QTranslator>();
    // A missing translation file is not an error: the result is false and nothing is installed.
    if (!traduccion->load(fichero, carpeta)) return false;
    // La aplicación la conserva mientras existe.
    traduccion->setParent(&aplicacion);
    QCoreApplication::installTranslator(traduccion.release());
    return true;
}

}  // namespace

Idioma idiomaDelEntorno(const VariableEntorno& variable) {
    QByteArray mensajes;
    for (const char* nombre : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        mensajes = variable(nombre);
        if (!mensajes.isEmpty()) break;
    }
    const QByteArray lengua = lenguaDe(mensajes);
    // This is checked before LANGUAGE, so LANG=C ignores any LANGUAGE list.
    if (lengua.isEmpty() || lengua == "C" || lengua == "POSIX") return Idioma::Castellano;
    // Entries for other languages are skipped; e.g. LANGUAGE=fr:en with LANG=es_ES gives "es",
    // then fr is skipped and en yields Ingles.
    for (const QByteArray& preferida : variable("LANGUAGE").split(':')) {
        const QByteArray otra = lenguaDe(preferida);
        if (otra == "en") return Idioma::Ingles;
        if (otra == "es") return Idioma::Castellano;
    }
    return lengua == "en" ? Idioma::Ingles : Idioma::Castellano;
}

void instalarTraducciones(QCoreApplication& aplicacion, Idioma idioma) {
    const QString deQt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (idioma == Idioma::Ingles) {
        instalar(aplicacion, QStringLiteral("cronavel_en"),
                 QStringLiteral(":/cronavel/traducciones"));
        instalar(aplicacion, QStringLiteral("qtbase_en"), deQt);
    } else {
        instalar(aplicacion, QStringLiteral("qtbase_es"), deQt);
    }
}

Idioma prepararIdioma(QCoreApplication& aplicacion) {
    const Idioma idioma = idiomaDelEntorno([](const char* nombre) { return qgetenv(nombre); });
    instalarTraducciones(aplicacion, idioma);
    return idioma;
}

}  // namespace cronavel
