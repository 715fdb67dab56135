#pragma once
// Lectura de las cajas de la principal con que se crea un problema sin
// fichero: los cuatro valores de la generación y el número de trabajos que
// se introducen a mano. Los textos llegan tal como se escribieron.

#include <string>
#include <string_view>

#include "core/generar.h"
#include "core/resultado.h"

namespace cronavel {

// Lo escrito en las cajas de la generación.
struct TextosGeneracion {
    std::string n;
    std::string TF;
    std::string RDD;
    std::string semilla;
};

// Los valores con que se genera. Rechaza, por este orden, la primera caja
// vacía (N, TF, RDD, semilla), un N que no es un número de 1 a 32767 una vez
// redondeado (kNumTrabajosNoValido) y una semilla que no es un número de 16
// bits una vez redondeado; el rechazo nombra la caja (Dato::N, TF, RDD o
// Semilla). N y la semilla se leen con leerEntero; TF y RDD, por el número
// con que empiezan (leerNumeroInicial), así que no se rechazan.
Resultado<ParametrosGeneracion> LeerGeneracion(const TextosGeneracion& textos,
                                               char separadorDecimal);

// El aviso de N vacío al introducir a mano: el único de la principal que
// lleva su propio título ("Error").
inline const Rechazo kFaltaNIntroducir{"Introduzca un valor para N", Dato::N};

// El número de trabajos que se introducen a mano, leído con leerEntero. Rechaza
// con Dato::N una caja vacía (kFaltaNIntroducir) y lo que no es un número de 1
// a `maximo` una vez redondeado.
Resultado<Entero> LeerNIntroducir(std::string_view texto, char separadorDecimal, int maximo);

}  // namespace cronavel
