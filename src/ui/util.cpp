/*
 * File input and output for the problem data, using the platform's file dialogs. Each entry point
 * asks for a path, reads or writes the whole file at once, parses it with the core readers and
 * reports any failure to the user with no icon. AbrirFichero clears HayDatos before reading and
 * sets it again only after a successful parse, then notifies the change. AbrirTresColumnas leaves
 * HayDatos untouched, records the name only on success and updates the file shown by the main
 * window. GuardarFichero writes through QSaveFile, so the target is replaced only when the whole
 * text has been committed.
 */
#include "ui/util.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/fichero_datos.h"
#include "core/fichero_tres.h"
#include "ui/form_principal.h"
#include "ui/programa.h"

namespace cronavel {

namespace {

// Every file failure in this file is reported through here, with no icon.
void avisarFallo(Programa& programa, QWidget* ventana, const QString& descripcion) {
    programa.plataforma().avisar(ventana, descripcion, Icono::Ninguno);
}

// Todo el contenido del fichero, o nada si no se pudo abrir o leer (y el
// fallo ya está avisado).
std::optional<QByteArray> leerContenido(Programa& programa, QWidget* ventana, const QString& ruta,
                                        const QString& nombre) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        avisarFallo(programa, ventana,
                    QStringLiteral("No se puede abrir el fichero %1.").arg(nombre));
        return std::nullopt;
    }
    // readAll gives whatever it managed to read without signalling failure, so the device error is
    // checked afterwards.
    QByteArray contenido = fichero.readAll();
    if (fichero.error() != QFileDevice::NoError) {
        avisarFallo(programa, ventana,
                    QStringLiteral("No se puede leer el fichero %1.").arg(nombre));
        return std::nullopt;
    }
    return contenido;
}

// The view borrows the array's buffer and is only valid while the array lives. Callers keep the
// optional alive through the parse.
std::string_view vista(const QByteArray& contenido) {
    return {contenido.constData(), static_cast<std::size_t>(contenido.size())};
}

void avisarRechazo(Programa& programa, QWidget* ventana, const QString& nombre,
                   const Rechazo& rechazo) {
    // Builds the message "Error en el fichero <name>: <reason>" from the parser's rejection
    // reason.
    avisarFallo(programa, ventana,
                QStringLiteral("Error en el fichero %1: %2")
                    .arg(nombre, QString::fromStdString(rechazo.motivo)));
}

}  // namespace

void AbrirFichero(Programa& programa, QWidget* ventana, DialogoFichero& dialogo) {
    Problema& p = programa.problema();
    // The dialog only accepts a file that already exists.
    dialogo.debeExistir = true;
    dialogo.filtro = kFiltroDatos;
    dialogo.indiceFiltro = 3;
    const auto ruta = programa.plataforma().ficheroAbrir(ventana, dialogo);
    if (!ruta) {
        // Cancelling the dialog also marks the data as absent, even though this function does not
        // touch the tables.
        p.HayDatos = false;
        return;
    }
    const QString nombre = QFileInfo(*ruta).fileName();
    // The new name is stored and HayDatos cleared before reading. A read or parse failure
    // therefore leaves the new name with HayDatos false.
    p.NombreFichero = nombre.toStdString();
    p.HayDatos = false;
    const auto contenido = leerContenido(programa, ventana, *ruta, nombre);
    if (!contenido) return;
    const auto datos = LeerDatos(vista(*contenido));
    if (!datos) {
        avisarRechazo(programa, ventana, nombre, datos.rechazo());
        return;
    }
    // The tables are loaded only after the whole file has parsed.
    CargarTrabajos(p, *datos);
    p.HayDatos = true;
    programa.cambios().notificar();
}

bool AbrirTresColumnas(Programa& programa, QWidget* ventana, DialogoFichero& dialogo) {
    Problema& p = programa.problema();
    dialogo.debeExistir = false;
    dialogo.filtro = kFiltroDatos;
    dialogo.indiceFiltro = 3;
    const auto ruta = programa.plataforma().ficheroAbrir(ventana, dialogo);
    if (!ruta) return false;
    const QString nombre = QFileInfo(*ruta).fileName();
    const auto contenido = leerContenido(programa, ventana, *ruta, nombre);
    if (!contenido) return false;
    const auto tiempos = LeerTresColumnas(vista(*contenido));
    if (!tiempos) {
        avisarRechazo(programa, ventana, nombre, tiempos.rechazo());
        return false;
    }
    CargarTresColumnas(p, *tiempos);
    // Unlike AbrirFichero, the name is stored only once the load has succeeded.
    p.NombreFichero = nombre.toStdString();
    programa.cambios().notificar();
    // La tabla A ya no es la del fichero que nombraba la principal. Con
    // HayDatos falso la principal sigue diciendo que no hay archivo.
    MostrarFichero(programa, nombre);
    return true;
}

bool GuardarFichero(Programa& programa, QWidget* ventana, DialogoFichero& dialogo) {
    Problema& p = programa.problema();
    dialogo.filtro = kFiltroDatos;
    dialogo.indiceFiltro = 3;
    const auto ruta = programa.plataforma().ficheroGuardar(ventana, dialogo);
    if (!ruta) return false;
    const QString nombre = QFileInfo(*ruta).fileName();
    // The name is recorded even if the write below fails.
    p.NombreFichero = nombre.toStdString();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any existing file intact.
    QSaveFile fichero(*ruta);
    const std::string texto = TextoDatos(p);
    // The chain stops at the first step that fails: opening, writing every byte, then committing.
    const bool escrito = fichero.open(QIODevice::WriteOnly) &&
                         fichero.write(texto.data(), static_cast<qint64>(texto.size())) ==
                             static_cast<qint64>(texto.size()) &&
                         fichero.commit();
    if (!escrito) {
        // Discards the temporary file, so nothing partial remains.
        fichero.cancelWriting();
        avisarFallo(programa, ventana,
                    QStringLiteral("No se puede escribir el fichero %1.").arg(nombre));
    }
    return escrito;
}

void MostrarFichero(Programa& programa, const QString& texto) {
    programa.cambios().mostrarArchivo(texto);
}

}  // namespace cronavel
