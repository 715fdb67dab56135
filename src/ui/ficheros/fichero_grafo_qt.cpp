#include "ui/ficheros/fichero_grafo_qt.h"

#include <QFileInfo>

#include "core/fichero_grafo.h"
#include "ui/ficheros/ficheros_texto.h"

namespace cronavel {

std::optional<MatrizArcos> LeerFicheroGrafo(Programa& programa, QWidget* ventana,
                                            const QString& ruta) {
    const auto contenido = LeerContenido(programa, ventana, ruta);
    if (!contenido) return std::nullopt;
    auto grafo = LeerGrafo(Vista(*contenido));
    if (!grafo) {
        AvisarRechazo(programa, ventana, QFileInfo(ruta).fileName(), grafo.rechazo());
        return std::nullopt;
    }
    return std::move(*grafo);
}

bool EscribirFicheroGrafo(Programa& programa, QWidget* ventana, const QString& ruta,
                          const MatrizArcos& grafo) {
    return EscribirTexto(programa, ventana, ruta, TextoGrafo(grafo));
}

}  // namespace cronavel
