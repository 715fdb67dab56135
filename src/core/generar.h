#pragma once
// Generador de instancias aleatorias de una máquina: tiempos de proceso
// uniformes de 1 a 100 y fechas límite uniformes en un intervalo de anchura
// P × RDD centrado en P × (1 − TF), donde P es la suma de los tiempos. Los
// mismos cuatro valores (N, TF, RDD y semilla) dan siempre la misma instancia.
//
// Ningún procedimiento deja una instancia a medias: calcula todo aparte y
// solo lo copia al problema cuando cada valor cabe en 16 bits.

#include "core/problema.h"
#include "core/resultado.h"

namespace cronavel {

// Recrea la tabla A con las mismas NumTrabajos filas, sortea un tiempo de proceso por
// trabajo (un valor del generador por trabajo, en orden) y devuelve su suma P.
// Si NumTrabajos es menor que 1 o P pasa de 32767 lo rechaza y no cambia
// nada, tampoco el generador.
Resultado<Entero> GenerarTiempos(Problema& p);

// Sortea la fecha límite de las filas 1..NumTrabajos de la tabla A, un valor
// del generador por trabajo, en orden. Si alguna queda fuera del rango de 16
// bits lo rechaza y no cambia nada, tampoco el generador.
Resultado<> GenerarLimites(Problema& p, double TF, double RDD, Entero P);

struct ParametrosGeneracion {
    Entero n = 0;
    Entero semilla = 0;
    double TF = 0;
    double RDD = 0;
};

// El rechazo de un número de trabajos que no es de 1 a 32767.
inline const Rechazo kNumTrabajosNoValido{
    "El número de trabajos debe ser un número entero entre 1 y 32767.", Dato::N};

// Reinicia el generador, lo resiembra con la semilla y genera la instancia
// entera: 2N valores, primero los tiempos y después las fechas límite. Solo
// si todo cabe cambia el generador y devuelve la instancia, que carga quien
// llama.
Resultado<ProblemaNuevo> GenerarProblema(Generador& generador,
                                         const ParametrosGeneracion& parametros);

}  // namespace cronavel
