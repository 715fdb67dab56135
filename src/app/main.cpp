#include <QApplication>
#include <csignal>

#include "ui/base/fuentes.h"
#include "ui/base/idioma.h"
#include "ui/base/programa.h"
#include "ui/base/version.h"
#include "ui/plataforma/plataforma_qt.h"
#include "ui/principal/form_principal.h"
#include "ui/ventanas/frmSplash.h"

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cronavel"));
    QApplication::setApplicationVersion(cronavel::numeroVersion());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/cronavel/icono.png")));
    // El escritorio une así las ventanas con la entrada del menú instalada.
    QGuiApplication::setDesktopFileName(QStringLiteral(CRONAVEL_ID));

    cronavel::prepararIdioma(aplicacion);
    cronavel::prepararFuentes();
    // Sin esto, escribir más allá del tamaño de fichero que permite el
    // sistema (ulimit -f) mataría el programa; así la escritura falla y se
    // avisa como cualquier otro fallo del disco.
    std::signal(SIGXFSZ, SIG_IGN);

    cronavel::PlataformaQt plataforma;
    cronavel::Programa programa(plataforma);
    // La principal existe desde el principio, oculta hasta que se despide la presentación.
    programa.ventana<cronavel::Form_principal>();
    programa.ventana<cronavel::frmSplash>().abrir();
    return QApplication::exec();
}
