/*
 * Thin wrappers for the graph file: reading hands LeerGrafo to the chunked LeerFichero, which
 * warns on any failure, and writing serializes the graph with TextoGrafo and passes it to
 * EscribirTexto.
 */
#include "ui/ficheros/fichero_grafo_qt.h"

#include "core/fichero_grafo.h"
#include "ui/ficheros/ficheros_texto.h"

namespace cronavel {

std::optional<MatrizArcos> LeerFicheroGrafo(Programa& programa, QWidget* ventana,
                                            const QString& ruta) {
    return LeerFichero(programa, ventana, ruta, &LeerGrafo);
}

bool EscribirFicheroGrafo(Programa& programa, QWidget* ventana, const QString& ruta,
                          const MatrizArcos& grafo) {
    return EscribirTexto(programa, ventana, ruta, TextoGrafo(grafo));
}

}  // namespace cronavel
