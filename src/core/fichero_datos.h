#pragma once
// Formato del fichero de datos: primero N, después el tiempo de proceso y la
// fecha límite de cada trabajo. Al leer, blancos, tabuladores, comas y saltos
// de línea separan los números (core/fichas.h) y se leen exactamente 1 + 2N;
// lo que siga no se lee. Al escribir, cada número lleva un blanco delante (o
// su signo menos) y otro detrás, y cada línea termina en CR LF.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fichas.h"
#include "core/problema.h"
#include "core/resultado.h"

namespace cronavel {

// Los trabajos del fichero, el trabajo k en la posición k - 1, o el rechazo
// que dice qué falla y dónde.
Resultado<std::vector<Trabajo>> LeerDatos(FuenteTexto& fuente);
Resultado<std::vector<Trabajo>> LeerDatos(std::string_view texto);

// El problema de los trabajos leídos: en la fila i de la tabla A, el número
// i, el tiempo de proceso y la fecha límite del trabajo i y lo demás a 0.
ProblemaNuevo ProblemaDeDatos(const std::vector<Trabajo>& trabajos);

// Contenido del fichero para todas las filas de `tabla`.
std::string TextoDatos(const TablaTrabajos& tabla);

// Otro fichero de trabajos con la misma sintaxis: N, que debe ser al menos
// 1, y después `columnas` números por trabajo. `nombre(k, c)` nombra en los
// rechazos el dato c (desde 1) del trabajo k. Devuelve los números de cada
// trabajo, el trabajo k en la posición k - 1.
using NombreDato = std::function<std::string(int trabajo, int columna)>;
Resultado<std::vector<std::vector<Entero>>> LeerFilas(FuenteTexto& fuente, int columnas,
                                                      const NombreDato& nombre);

}  // namespace cronavel
