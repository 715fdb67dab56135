/*
 * Gives each window test a fresh Programa built on the scripted platform, with its main window
 * already created. Teardown destroys the program and flushes pending deletions. Helpers load a
 * small prepared problem and read back a written data file.
 */
#include "entorno_qt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFont>

#include "core/fichero_datos.h"
#include "ui/ficheros/util.h"

namespace cronavel {

// plataforma is declared before programa, so it is built first and destroyed last, outliving the
// program that uses it.
PruebaVentanas::PruebaVentanas() : programa(std::make_unique<Programa>(plataforma)) {
    // Como al arrancar el programa: la principal existe, oculta, desde el principio.
    programa->ventana<Form_principal>();
}

PruebaVentanas::~PruebaVentanas() {
    // The program is released and deferred deletions are run inside the destructor body, while
    // plataforma still exists. Only then does plataforma's destructor check for unused answers.
    programa.reset();
    procesarEventos();
}

void PruebaVentanas::procesarEventos() {
    // processEvents on its own does not run deleteLater deletions, so these are sent explicitly
    // first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

Form_principal& PruebaVentanas::principal() {
    Form_principal& f = programa->ventana<Form_principal>();
    f.show();
    return f;
}

void PruebaVentanas::cargarPrevio() {
    Problema& p = programa->problema();
    // The problem is filled in directly and marked as loaded under the name previo.in, with no
    // file dialog involved.
    CargarProblema(p, ProblemaDeDatos({{1, 4, 10}, {2, 2, 5}}));
    p.HayDatos = true;
    p.NombreFichero = "previo.in";
    MostrarFichero(*programa, QStringLiteral("previo.in"));
}

Problema PruebaVentanas::releer(const QString& ruta) {
    Problema releido;
    QFile fichero(ruta);
    // A file that cannot be opened is recorded as a failure, and an empty problem is returned so
    // the test keeps going.
    if (!fichero.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "No se puede leer " << ruta.toStdString();
        return releido;
    }
    const QByteArray contenido = fichero.readAll();
    const auto leidos = LeerDatos(
        std::string_view(contenido.constData(), static_cast<std::size_t>(contenido.size())));
    if (!leidos)
        ADD_FAILURE() << leidos.rechazo().motivo;
    else
        CargarProblema(releido, ProblemaDeDatos(*leidos));
    return releido;
}

}  // namespace cronavel
