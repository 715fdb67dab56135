#pragma once
// Lectura y escritura del fichero del grafo de precedencia en disco. Los
// fallos se avisan con su descripción y el nombre del fichero.

#include <QString>
#include <optional>

#include "core/matriz_arcos.h"

class QWidget;

namespace cronavel {

class Programa;

// El grafo del fichero `ruta`, o std::nullopt tras avisar del fallo.
std::optional<MatrizArcos> LeerFicheroGrafo(Programa& programa, QWidget* ventana,
                                            const QString& ruta);

// Escribe el grafo de una vez (un fallo nunca deja un fichero a medias);
// devuelve false tras avisar del fallo.
bool EscribirFicheroGrafo(Programa& programa, QWidget* ventana, const QString& ruta,
                          const MatrizArcos& grafo);

}  // namespace cronavel
