#pragma once
// Practicar con un problema: el alumno escribe una secuencia y el programa la
// lee, la comprueba, la planifica y la mide (EvaluarSecuencia); después la
// compara con la de la regla del problema (CompararConRegla, comparar.h).
// Es todo lo que la ventana de práctica necesita sin Qt: la ventana lee sus
// cajas, llama a estas funciones y muestra lo que devuelven.
//
// Qué se escribe en cada problema:
// - 1, 3, 4 y 5: una caja "Secuencia" con cada trabajo una vez; en el 1,
//   además, cada arco del grafo de precedencia con su origen delante.
// - 2: una caja "Secuencia" con un orden de cadenas o de trabajos
//   (LeerSecuenciaCadenas): las cadenas van enteras y en su orden.
// - 6 y 7: una caja "Secuencia", el orden común de todas las máquinas.
// - 8: dos cajas, "Máquina 1" y "Máquina 2", con el orden de cada máquina;
//   cada una nombra los trabajos de las rutas que pasan por ella.

#include <string>
#include <vector>

#include "core/leer_cadenas.h"
#include "core/leer_secuencia.h"
#include "core/matriz_arcos.h"
#include "core/problema.h"
#include "core/resultado.h"
#include "solvers/con_delta.h"
#include "solvers/evaluar.h"
#include "solvers/jackson.h"
#include "solvers/lawler.h"

namespace cronavel {

// Lo que la ventana elige o escribe además de la secuencia.
struct Practica {
    int problema = 1;                         // 1..8, en el orden de la ventana principal
    FuncionCoste coste = FuncionCoste::Tmax;  // problema 1
    DeltaEscrito delta{};                     // problema 4 (LeerDelta)
    CadenasEscritas cadenas{};                // problema 2 (LeerCadenas o CadenasDeLaTabla)
    RutasJ2 rutas{};                          // problema 8
};

// Lo que la práctica toma del problema cargado, por número de trabajo.
struct DatosPractica {
    std::vector<TrabajoUnaMaquina> trabajos;  // problemas 1 a 5
    const MatrizArcos* grafo = nullptr;       // problema 1; debe vivir lo que estos datos
    std::vector<TiemposF2> tiemposF2;         // problemas 6 y 8
    std::vector<TiemposTres> tiemposF3;       // problema 7, de las tablas A, B y C
};

// Toma los datos del problema cargado para la práctica. Rechaza un número de
// problema fuera de 1..8, unas tablas que no tienen cada
// trabajo 1..N una vez (también las B y C del problema 7, que solo llena su
// fichero de tres columnas), el problema 1 sin un grafo de N nodos, el 2 sin
// cadenas que nombren cada trabajo una vez y el 8 con rutas que nombran un
// trabajo que no existe o dos veces; y, con Dato::Delta, un Delta negativo o
// que no cabe en 16 bits, como ResolverConDelta. Que haya datos cargados
// (HayDatos) lo mira la ventana, con el aviso de la ventana del problema.
Resultado<DatosPractica> TomarDatos(const Problema& p, const Practica& practica);

// Las cajas donde se escribe la secuencia: "Secuencia", o "Máquina 1" y
// "Máquina 2" en el problema 8, numeradas desde 1.
std::vector<Caja> CajasDelProblema(int problema);

struct Evaluacion {
    int problema = 0;
    // Los trabajos de cada caja en el orden en que se procesan (en el
    // problema 2, aunque se escribieran cadenas).
    std::vector<std::vector<int>> ordenes;
    Planificacion planificacion;
    // Problemas 3 y 4: por qué la secuencia no cumple el límite de Tmax (0 o
    // Delta), con el primer trabajo que se pasa; vacío si lo cumple. Una
    // secuencia no permitida se mide y se compara igual.
    std::string noPermitida;
};

// Lee cada caja (textos[i] es el de CajasDelProblema(problema)[i]), la
// comprueba y planifica la secuencia. Un rechazo de lo escrito, o de lo que
// otro orden evitaría (un fin que pasa de 32767), nombra (Dato::Secuencia) la
// caja que debe recibir el foco; uno de los datos del problema que ningún
// orden arregla (un tiempo negativo, una suma de tiempos que no cabe),
// ninguna. No cambia nada.
Resultado<Evaluacion> EvaluarSecuencia(const DatosPractica& datos, const Practica& practica,
                                       const std::vector<std::string>& textos);

// TomarDatos y EvaluarSecuencia sobre el problema cargado.
Resultado<Evaluacion> EvaluarSecuencia(const Problema& p, const Practica& practica,
                                       const std::vector<std::string>& textos);

// Las cadenas que dejó en la tabla A la última resolución del problema 2
// (extra2 la cadena, extra1 la posición), o un rechazo si no las hay: sin
// resolver el problema 2 con estos trabajos, o tras cargar otros.
Resultado<CadenasEscritas> CadenasDeLaTabla(const Problema& p);

// Las trayectorias de la última resolución del problema 8 con estos trabajos
// (p.Rutas), o un rechazo si no las hay.
Resultado<RutasJ2> RutasDelProblema(const Problema& p);

}  // namespace cronavel
