/*
 * Reads the precedence graph file whole into memory and parses it with LeerGrafo, and writes it
 * back through a QSaveFile. Every failure, whether opening, reading, parsing or writing, is
 * reported once through the platform's warning with the file name and no icon, and the caller then
 * gets std::nullopt or false.
 */
#include "ui/fichero_grafo_qt.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/fichero_grafo.h"
#include "ui/plataforma.h"
#include "ui/programa.h"

namespace cronavel {

namespace {

void avisarFallo(Programa& programa, QWidget* ventana, const QString& descripcion) {
    programa.plataforma().avisar(ventana, descripcion, Icono::Ninguno);
}

}  // namespace

std::optional<MatrizArcos> LeerFicheroGrafo(Programa& programa, QWidget* ventana,
                                            const QString& ruta) {
    const QString nombre = QFileInfo(ruta).fileName();
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        avisarFallo(programa, ventana,
                    QStringLiteral("No se puede abrir el fichero %1.").arg(nombre));
        return std::nullopt;
    }
    // readAll can return partial data when the device fails, so the error state is checked before
    // anything is parsed.
    const QByteArray contenido = fichero.readAll();
    if (fichero.error() != QFileDevice::NoError) {
        avisarFallo(programa, ventana,
                    QStringLiteral("No se puede leer el fichero %1.").arg(nombre));
        return std::nullopt;
    }
    auto grafo = LeerGrafo(
        std::string_view(contenido.constData(), static_cast<std::size_t>(contenido.size())));
    if (!grafo) {
        avisarFallo(programa, ventana,
                    QStringLiteral("Error en el fichero %1: %2")
                        .arg(nombre, QString::fromStdString(grafo.rechazo().motivo)));
        return std::nullopt;
    }
    return std::move(*grafo);
}

bool EscribirFicheroGrafo(Programa& programa, QWidget* ventana, const QString& ruta,
                          const MatrizArcos& grafo) {
    QSaveFile fichero(ruta);
    const std::string texto = TextoGrafo(grafo);
    // The steps run in order and stop at the first failure: a failed open skips the write, and a
    // write shorter than the text counts as a failure and skips the commit.
    const bool escrito = fichero.open(QIODevice::WriteOnly) &&
                         fichero.write(texto.data(), static_cast<qint64>(texto.size())) ==
                             static_cast<qint64>(texto.size()) &&
                         fichero.commit();
    if (!escrito) {
        // cancelWriting discards the pending data, so the file at ruta keeps whatever it had
        // before.
        fichero.cancelWriting();
        avisarFallo(
            programa, ventana,
            QStringLiteral("No se puede escribir el fichero %1.").arg(QFileInfo(ruta).fileName()));
    }
    return escrito;
}

}  // namespace cronavel
