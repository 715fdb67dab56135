#include "ui/plataforma/escribir_fichero.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "ui/plataforma/plataforma.h"

namespace cronavel {

namespace {

// Textos propios: la descripción de Qt sale de strerror y cambia con el idioma
// del sistema, y para algunos códigos Qt la da siempre en inglés.
const char* motivoConocido(int codigo) {
    switch (codigo) {
        case 0:
            return QT_TRANSLATE_NOOP("Ficheros", "la escritura no se completó");
        case ENOSPC:
            return QT_TRANSLATE_NOOP("Ficheros", "no queda espacio en el disco");
        case EDQUOT:
            return QT_TRANSLATE_NOOP("Ficheros", "se ha agotado la cuota de disco del usuario");
        case EACCES:
        case EPERM:
            return QT_TRANSLATE_NOOP("Ficheros", "permiso denegado");
        case EFBIG:
            return QT_TRANSLATE_NOOP("Ficheros", "el fichero supera el tamaño máximo permitido");
        case EROFS:
            return QT_TRANSLATE_NOOP("Ficheros", "el disco es de solo lectura");
        case ENOENT:
            return QT_TRANSLATE_NOOP("Ficheros", "la carpeta no existe");
        case ENOTDIR:
            return QT_TRANSLATE_NOOP("Ficheros", "una parte de la ruta no es una carpeta");
        case EISDIR:
            return QT_TRANSLATE_NOOP("Ficheros", "ya existe una carpeta con ese nombre");
        case ENAMETOOLONG:
            return QT_TRANSLATE_NOOP("Ficheros", "el nombre es demasiado largo");
        case EIO:
            return QT_TRANSLATE_NOOP("Ficheros", "error de entrada o salida en el disco");
        case EMFILE:
        case ENFILE:
            return QT_TRANSLATE_NOOP("Ficheros", "hay demasiados ficheros abiertos");
        default:
            return nullptr;
    }
}

std::string motivoSistema(int codigo) {
    const char* conocido = motivoConocido(codigo);
    const QString motivo =
        conocido
            ? QCoreApplication::translate("Ficheros", conocido)
            : QCoreApplication::translate("Ficheros", "error del sistema número %1").arg(codigo);
    return motivo.toStdString();
}

Rechazo fallo(int codigo, const QString& ruta) {
    // QSaveFile rechaza una carpeta como destino sin llamar al sistema, así
    // que no deja código.
    if (codigo == 0 && QFileInfo(ruta).isDir()) codigo = EISDIR;
    return Rechazo{motivoSistema(codigo), Dato::Sistema, codigo};
}

}  // namespace

Resultado<> EscribirFichero(const QString& ruta, const QByteArray& contenido) {
    // La causa de un fallo es el errno que deja el paso que falla, leído
    // antes de que otra llamada lo cambie.
    int codigo = 0;
    const auto paso = [&codigo](auto&& accion) {
        errno = 0;
        const bool hecho = accion();
        codigo = errno;
        return hecho;
    };
    QSaveFile fichero(ruta);
    if (!paso([&] { return fichero.open(QIODevice::WriteOnly); })) return fallo(codigo, ruta);
    // commit() no basta: en Qt 6.4 da por buena una escritura que solo falla
    // al vaciar el búfer (disco lleno) y pone el temporal incompleto en lugar
    // del fichero. Una escritura grande puede quedarse corta sin marcar error.
    // El vaciado y la sincronización se comprueban aquí, y los fallos que el
    // disco da al recibir los datos (disco de red, cuota) llegan antes de
    // sustituir nada.
    const bool escrito =
        paso([&] { return fichero.write(contenido) == contenido.size(); }) &&
        paso([&] { return fichero.flush() && fichero.error() == QFileDevice::NoError; }) &&
        paso([&] { return ::fdatasync(fichero.handle()) == 0; });
    if (!escrito) {
        fichero.cancelWriting();
        return fallo(codigo, ruta);
    }
    if (!paso([&] { return fichero.commit(); })) return fallo(codigo, ruta);
    return {};
}

void AvisarFalloEscritura(Plataforma& plataforma, QWidget* ventana, const QString& ruta,
                          const Rechazo& fallo) {
    plataforma.avisar(
        ventana,
        QCoreApplication::translate("Ficheros", "No se puede escribir el fichero %1: %2.")
            .arg(QFileInfo(ruta).fileName(), QString::fromStdString(fallo.motivo)),
        Icono::Ninguno);
}

bool GuardarContenido(Plataforma& plataforma, QWidget* ventana, const QString& ruta,
                      const QByteArray& contenido) {
    const auto escrito = EscribirFichero(ruta, contenido);
    if (!escrito) AvisarFalloEscritura(plataforma, ventana, ruta, escrito.rechazo());
    return static_cast<bool>(escrito);
}

}  // namespace cronavel
