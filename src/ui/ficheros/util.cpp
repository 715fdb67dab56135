#include "ui/ficheros/util.h"

#include <QFileInfo>

#include "core/fichero_datos.h"
#include "core/fichero_tres.h"
#include "ui/base/programa.h"
#include "ui/ficheros/ficheros_texto.h"

namespace cronavel {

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
    const auto contenido = LeerContenido(programa, ventana, *ruta);
    if (!contenido) return;
    const auto datos = LeerDatos(Vista(*contenido));
    if (!datos) {
        AvisarRechazo(programa, ventana, nombre, datos.rechazo());
        return;
    }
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
    const auto contenido = LeerContenido(programa, ventana, *ruta);
    if (!contenido) return false;
    const auto tiempos = LeerTresColumnas(Vista(*contenido));
    if (!tiempos) {
        AvisarRechazo(programa, ventana, nombre, tiempos.rechazo());
        return false;
    }
    CargarTresColumnas(p, *tiempos);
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
    // Un nombre cuyo fichero no llegó a escribirse no nombra nada.
    if (!EscribirTexto(programa, ventana, *ruta, TextoDatos(p))) return false;
    p.NombreFichero = QFileInfo(*ruta).fileName().toStdString();
    return true;
}

void MostrarFichero(Programa& programa, const QString& texto) {
    programa.cambios().mostrarArchivo(texto);
}

}  // namespace cronavel
