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
    if (ruta) {
        const QString nombre = QFileInfo(*ruta).fileName();
        p.NombreFichero = nombre.toStdString();
        if (const auto datos = LeerFichero(programa, ventana, *ruta, &LeerDatos)) {
            programa.cargarProblema(ProblemaDeDatos(*datos), nombre);
            return;
        }
    }
    // Las tablas siguen como estaban, pero ya no cuentan como problema cargado.
    p.HayDatos = false;
    MostrarFichero(programa, QString::fromStdString(p.NombreFichero));
}

bool AbrirTresColumnas(Programa& programa, QWidget* ventana, DialogoFichero& dialogo) {
    Problema& p = programa.problema();
    dialogo.debeExistir = false;
    dialogo.filtro = kFiltroDatos;
    dialogo.indiceFiltro = 3;
    const auto ruta = programa.plataforma().ficheroAbrir(ventana, dialogo);
    if (!ruta) return false;
    const QString nombre = QFileInfo(*ruta).fileName();
    const auto tiempos = LeerFichero(programa, ventana, *ruta, &LeerTresColumnas);
    if (!tiempos) return false;
    p.NombreFichero = nombre.toStdString();
    // La tabla A ya no es la del fichero que nombraba la principal, que pasa
    // a nombrar este. Con HayDatos falso sigue diciendo que no hay archivo.
    programa.cargarProblema(ProblemaDeTresColumnas(*tiempos), nombre);
    return true;
}

bool GuardarFichero(Programa& programa, QWidget* ventana, DialogoFichero& dialogo,
                    const TablaTrabajos& tabla) {
    Problema& p = programa.problema();
    dialogo.filtro = kFiltroDatos;
    dialogo.indiceFiltro = 3;
    const auto ruta = programa.plataforma().ficheroGuardar(ventana, dialogo);
    if (!ruta) return false;
    // Un nombre cuyo fichero no llegó a escribirse no nombra nada.
    if (!EscribirTexto(programa, ventana, *ruta, TextoDatos(tabla))) return false;
    p.NombreFichero = QFileInfo(*ruta).fileName().toStdString();
    return true;
}

void MostrarFichero(Programa& programa, const QString& texto) {
    programa.cambios().mostrarArchivo(texto);
}

}  // namespace cronavel
