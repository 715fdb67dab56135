#pragma once
// Las medidas de una planificación: Cmax, los tiempos medios de finalización,
// flujo, espera y demora, la demora y el retraso máximos, el retraso total y
// los trabajos retrasados. Son las definiciones de las ventanas de los
// problemas: todos los trabajos llegan en el instante 0, así que el flujo es
// el fin; la espera es el fin menos el tiempo de proceso (en una máquina, el
// inicio); L medio es la demora media, subida a 0 si sale negativa; Tmax es
// el mayor retraso, 0 si nadie llega tarde; un trabajo va retrasado si acaba
// después de su fecha límite.
//
// Las medias se calculan en la precisión del problema: doble, como las del
// problema 3, o simple, como las de los problemas 4 y 5, sumando en orden de
// fin como sus resolutores, para que una misma planificación dé el mismo
// número que ellos. Las sumas exactas se guardan aparte para comparar.

#include <string>
#include <vector>

#include "core/resultado.h"

namespace cronavel {

enum class Precision { Doble, Simple };

// Un trabajo programado tal como lo miden las medidas.
struct TrabajoTerminado {
    int numero = 0;
    int proceso = 0;  // la suma de sus tiempos de proceso en todas sus máquinas
    int limite = 0;   // fecha límite; 0 en los talleres, que no la tienen
    int fin = 0;      // fin de su última operación
};

enum class Criterio { Cmax, CMedio, FMedio, WMedio, LMedio, Lmax, Tmax, RetrasoTotal, Retrasados };

struct Medidas {
    Precision precision = Precision::Doble;
    int trabajos = 0;
    int cmax = 0;
    // Medias en la precisión del problema (un valor simple cabe exacto en
    // un double).
    double cMedio = 0;
    double fMedio = 0;
    double wMedio = 0;
    double lMedio = 0;
    int lmax = 0;
    int tmax = 0;
    long long retrasoTotal = 0;
    int retrasados = 0;
    long long sumaFin = 0;  // exacta
};

// Mide los trabajos, dados en orden de fin. Rechaza una lista vacía y una
// demora máxima que no cabe en 16 bits (con fechas límite muy negativas);
// las sumas no tienen ese límite: son las de las medias, que el programa
// siempre ha llevado en reales, y el retraso total, que se da exacto. O(N).
Resultado<Medidas> Medir(const std::vector<TrabajoTerminado>& enOrdenDeFin, Precision precision);

// Las medidas que tienen sentido en el problema 1..8: todas en los de una
// máquina; en los talleres, donde la segunda columna del fichero no es una
// fecha límite, las que no la usan.
std::vector<Criterio> CriteriosDelProblema(int problema);

// "Cmax", "C medio", ..., "Retraso total", "Trabajos retrasados".
std::string NombreCriterio(Criterio criterio);

// El valor de una medida como lo muestra el programa: los enteros en
// decimal, las medias en el formato general de su precisión.
std::string TextoCriterio(const Medidas& m, Criterio criterio, char separadorDecimal);

}  // namespace cronavel
