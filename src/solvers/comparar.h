#pragma once
// La secuencia del alumno frente a la regla del problema: se resuelve el
// problema con su propio resolutor (la función pura, sin tocar las tablas
// del programa), se toma la secuencia de la regla de su programa y se
// planifica y mide como la del alumno, de modo que las dos planificaciones
// se muestran y se miden igual. Y el texto de una secuencia evaluada para la
// lista de la ventana.
//
// El objetivo de cada problema: en el 1, el mayor coste de la función
// elegida (Tmax, Lmax, Cmax; Fmax es Cmax, todos llegan en 0); en el 2, 3 y
// 4, F medio; en el 5, el par (F medio, Tmax); en el 6, 7 y 8, Cmax.
//
// Problema 5: no hay una sola planificación de la regla sino la lista de
// puntos eficientes. Con la Tmax T de la secuencia del alumno, la regla con
// Delta = T da la menor suma de fines entre las planificaciones con Tmax <= T
// y, entre ellas, la de menor Tmax: un punto eficiente. Si tiene la misma
// suma y la misma Tmax que la del alumno, la del alumno es eficiente; si
// no, ese punto la domina. Cualquier orden de los trabajos es una
// planificación del problema 5, que no tiene restricciones, así que una
// secuencia leída nunca es infactible: infactible solo es lo que no llega a
// ser una planificación (un trabajo que falta o sobra, unos tiempos que no
// caben en 16 bits), y eso ya lo rechaza EvaluarSecuencia.

#include <optional>
#include <string>
#include <vector>

#include "core/medidas.h"
#include "core/problema.h"
#include "core/resultado.h"
#include "solvers/practica.h"

namespace cronavel {

// El objetivo del problema: las medidas que lo forman (dos en el problema 5)
// y su nombre en los textos ("Fmax" en el problema 1 con esa función, que
// se mide como Cmax).
struct Objetivo {
    std::vector<Criterio> criterios;
    std::string nombre;
};
Objetivo ObjetivoDe(const Practica& practica);

enum class Eficiencia { Eficiente, Dominada };

struct Comparacion {
    // La planificación de la regla, evaluada como la del alumno; sus
    // ordenes son la secuencia de la regla (en el 5, la del punto eficiente
    // que la iguala o la domina).
    Evaluacion regla;
    // La diferencia del objetivo del alumno respecto del de la regla: en
    // tanto por ciento ("+4,3 %") si el de la regla es positivo; si no, la
    // diferencia sin más, con su signo ("+3", "0"). Vacía en el problema 5.
    std::string diferencia;
    std::optional<Eficiencia> eficiencia;  // solo en el problema 5
    // Todo en una línea: "Tu secuencia: Cmax 72 · Regla: Cmax 69 (+4,3 %)".
    std::string linea;
};

// Compara la evaluación del alumno (de EvaluarSecuencia con los mismos datos)
// con la regla. Rechaza, sin dato culpable y sin cambiar nada, cuando la regla no
// da planificación: el grafo del problema 1 con un ciclo, el problema 3 sin
// planificación sin retrasos, el 4 con Delta menor que el retraso del orden
// por fecha límite, el 7 sin máquina intermedia dominada, y los datos que el
// resolutor no admite (tiempos de 30000 o más en los talleres).
Resultado<Comparacion> CompararConRegla(const DatosPractica& datos, const Practica& practica,
                                        const Evaluacion& tuya, char separadorDecimal);

// TomarDatos y CompararConRegla sobre el problema cargado.
Resultado<Comparacion> CompararConRegla(const Problema& p, const Practica& practica,
                                        const Evaluacion& tuya, char separadorDecimal);

// Una línea para la lista de secuencias evaluadas: la secuencia y todas las
// medidas del problema, "3 1 2 · Cmax 12 · C medio 7,5 · ...", con
// "Máquina 1: ... · Máquina 2: ..." en el problema 8 y la marca "no
// permitida" cuando toca.
std::string TextoEvaluacion(const Evaluacion& e, char separadorDecimal);

}  // namespace cronavel
