/*
 * Shared file handling for the text readers. A file is opened and wrapped in a FuenteFichero,
 * which feeds the core reader fixed-size chunks. The result is then judged in order: open failure,
 * then read failure, then the reader's rejection, each warned once with the file name. Writing
 * builds a byte array and leaves the saving and its warning to GuardarContenido.
 */
#include "ui/ficheros/ficheros_texto.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "ui/base/programa.h"
#include "ui/plataforma/escribir_fichero.h"
#include "ui/plataforma/plataforma.h"

namespace cronavel {

void AvisarFallo(Programa& programa, QWidget* ventana, const QString& descripcion) {
    programa.plataforma().avisar(ventana, descripcion, Icono::Ninguno);
}

void AvisarRechazo(Programa& programa, QWidget* ventana, const QString& nombre,
                   const Rechazo& rechazo) {
    AvisarFallo(programa, ventana,
                QCoreApplication::translate("Ficheros", "Error en el fichero %1: %2")
                    .arg(nombre, QString::fromStdString(rechazo.motivo)));
}

// bufer_ is sized once to kTrozo bytes and reused for every chunk.
FuenteFichero::FuenteFichero(QIODevice& fichero) : fichero_(fichero), bufer_(kTrozo, '\0') {}

// read returns -1 on error; that is recorded in fallo_, and an empty view is returned, the same as
// at end of file, so the reader stops. The view points into bufer_ and is overwritten by the next
// call.
std::string_view FuenteFichero::trozo() {
    const qint64 n = fichero_.read(bufer_.data(), kTrozo);
    if (n < 0) fallo_ = true;
    return {bufer_.data(), n > 0 ? static_cast<std::size_t>(n) : 0};
}

bool LeerFicheroCon(Programa& programa, QWidget* ventana, const QString& ruta,
                    const std::function<Resultado<>(FuenteTexto&)>& leer) {
    const QString nombre = QFileInfo(ruta).fileName();
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        AvisarFallo(programa, ventana,
                    QCoreApplication::translate("Ficheros", "No se puede abrir el fichero %1.")
                        .arg(nombre));
        return false;
    }
    FuenteFichero fuente(fichero);
    const auto leido = leer(fuente);
    // Un fallo de lectura acorta el texto: lo que diga el lector de él no vale.
    if (fuente.fallo()) {
        AvisarFallo(
            programa, ventana,
            QCoreApplication::translate("Ficheros", "No se puede leer el fichero %1.").arg(nombre));
        return false;
    }
    if (!leido) {
        AvisarRechazo(programa, ventana, nombre, leido.rechazo());
        return false;
    }
    return true;
}

bool EscribirTexto(Programa& programa, QWidget* ventana, const QString& ruta,
                   const std::string& texto) {
    return GuardarContenido(programa.plataforma(), ventana, ruta,
                            QByteArray(texto.data(), static_cast<qsizetype>(texto.size())));
}

}  // namespace cronavel
