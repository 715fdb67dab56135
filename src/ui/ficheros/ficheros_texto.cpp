#include "ui/ficheros/ficheros_texto.h"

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
                QStringLiteral("Error en el fichero %1: %2")
                    .arg(nombre, QString::fromStdString(rechazo.motivo)));
}

std::optional<QByteArray> LeerContenido(Programa& programa, QWidget* ventana, const QString& ruta) {
    const QString nombre = QFileInfo(ruta).fileName();
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        AvisarFallo(programa, ventana,
                    QStringLiteral("No se puede abrir el fichero %1.").arg(nombre));
        return std::nullopt;
    }
    QByteArray contenido = fichero.readAll();
    if (fichero.error() != QFileDevice::NoError) {
        AvisarFallo(programa, ventana,
                    QStringLiteral("No se puede leer el fichero %1.").arg(nombre));
        return std::nullopt;
    }
    return contenido;
}

bool EscribirTexto(Programa& programa, QWidget* ventana, const QString& ruta,
                   const std::string& texto) {
    return GuardarContenido(programa.plataforma(), ventana, ruta,
                            QByteArray(texto.data(), static_cast<qsizetype>(texto.size())));
}

}  // namespace cronavel
