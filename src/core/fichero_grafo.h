#pragma once
// Fichero del grafo de precedencia: primero el número de nodos n, después
// uno o más pares "a b", cada uno un arco del nodo a al b. Al leer, blancos,
// tabuladores, comas y saltos de línea separan los números (core/fichas.h),
// se leen pares hasta el final (un fichero que pasa de kMaxBytesFichero se
// rechaza) y un arco repetido es un solo arco. Al escribir, n va en la
// primera línea y cada arco en la suya, cada número con un blanco delante y
// otro detrás, y cada línea termina en CR LF.

#include <string>
#include <string_view>

#include "core/fichas.h"
#include "core/matriz_arcos.h"
#include "core/problema.h"
#include "core/resultado.h"

namespace cronavel {

// El grafo del fichero, o el rechazo que dice qué falla y dónde (qué par,
// qué número).
Resultado<MatrizArcos> LeerGrafo(FuenteTexto& fuente);
Resultado<MatrizArcos> LeerGrafo(std::string_view texto);

// Contenido del fichero: los arcos por nodo de origen y, dentro, por destino.
std::string TextoGrafo(const MatrizArcos& grafo);

// Reemplaza el grafo del problema, y con él NumNodos().
void CargarGrafo(Problema& p, MatrizArcos grafo);

}  // namespace cronavel
