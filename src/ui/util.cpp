#include "ui/util.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/fichero_datos.h"
#include "ui/form_principal.h"
#include "ui/programa.h"

namespace cronavel {

namespace {

void avisarFallo(Programa& programa, QWidget* ventana, const QString& descripcion) {
    programa.plataforma().avisar(ventana, descripcion, Icono::Ninguno);
}

}  // namespace

void AbrirFichero(Programa& programa, QWidget* ventana, DialogoFichero& dialogo) {
    Problema& p = programa.problema();
    dialogo.debeExistir = true;
    dialogo.filtro = kFiltroDatos;
    dialogo.indiceFiltro = 3;
    const auto ruta = programa.plataforma().ficheroAbrir(ventana, dialogo);
    if (!ruta) {
        p.HayDatos = false;
        return;
    }
    const QString nombre = QFileInfo(*ruta).fileName();
    p.NombreFichero = nombre.toStdString();
    p.HayDatos = false;
    QFile fichero(*ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        avisarFallo(programa, ventana,
                    QStringLiteral("No se puede abrir el fichero %1.").arg(nombre));
        return;
    }
    const QByteArray contenido = fichero.readAll();
    if (fichero.error() != QFileDevice::NoError) {
        avisarFallo(programa, ventana,
                    QStringLiteral("No se puede leer el fichero %1.").arg(nombre));
        return;
    }
    const auto datos = LeerDatos(
        std::string_view(contenido.constData(), static_cast<std::size_t>(contenido.size())));
    if (!datos) {
        avisarFallo(programa, ventana,
                    QStringLiteral("Error en el fichero %1: %2")
                        .arg(nombre, QString::fromStdString(datos.rechazo().motivo)));
        return;
    }
    CargarTrabajos(p, *datos);
    p.HayDatos = true;
    programa.cambios().notificar();
}

bool GuardarFichero(Programa& programa, QWidget* ventana, DialogoFichero& dialogo) {
    Problema& p = programa.problema();
    dialogo.filtro = kFiltroDatos;
    dialogo.indiceFiltro = 3;
    const auto ruta = programa.plataforma().ficheroGuardar(ventana, dialogo);
    if (!ruta) return false;
    const QString nombre = QFileInfo(*ruta).fileName();
    p.NombreFichero = nombre.toStdString();
    QSaveFile fichero(*ruta);
    const std::string texto = TextoDatos(p);
    const bool escrito = fichero.open(QIODevice::WriteOnly) &&
                         fichero.write(texto.data(), static_cast<qint64>(texto.size())) ==
                             static_cast<qint64>(texto.size()) &&
                         fichero.commit();
    if (!escrito) {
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
