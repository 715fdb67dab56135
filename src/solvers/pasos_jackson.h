#pragma once
// El paso a paso del taller de dos máquinas con trayectorias (problema 8):
// los cuatro grupos de trabajos por trayectoria; los pasos de Johnson del
// bloque M1-->M2 (la máquina 1 primero) y los del bloque M2-->M1 (la
// máquina 2 primero), uno por trabajo colocado; y después, máquina por
// máquina, el orden en que se ensambla y cada operación que se le añade
// tras su bloque. ReglaJackson lo llena si se le pasa.
//
// En el diagrama, un trabajo colocado en un bloque muestra solo su primera
// operación, que ya es definitiva (el bloque ocupa su máquina desde 0); las
// demás operaciones aparecen al ensamblar su máquina.

#include <vector>

#include "solvers/jackson.h"
#include "solvers/pasos.h"
#include "solvers/pasos_dos_extremos.h"

namespace cronavel {

class PasosJackson final : public Pasos {
public:
    // Una operación que el ensamblaje de una máquina coloca tras su bloque.
    struct Colocacion {
        int trabajo = 0;
        bool segunda = false;  // la segunda operación de un trabajo de dos
        long long libre = 0;   // la máquina queda libre en
        long long listo = 0;   // el trabajo sale de la otra máquina en (si es la segunda)
        long long inicio = 0;
        long long fin = 0;
    };

    // Lo que anota ReglaJackson.
    std::vector<TiemposF2> tiempos;  // los del trabajo j en la posición j - 1
    // Los números de cada trayectoria tal como se dieron: solo M1, solo M2,
    // M1-->M2 y M2-->M1.
    std::vector<int> soloM1, soloM2, M1M2, M2M1;
    std::vector<PasoJohnson> bloqueM1M2;  // sobre ListaM1M2: pares (p1, p2)
    std::vector<PasoJohnson> bloqueM2M1;  // sobre ListaM2M1: pares (p2, p1)
    std::vector<Colocacion> ensamblaje1;  // máquina 1: solo M1 y después M2-->M1
    std::vector<Colocacion> ensamblaje2;  // máquina 2: solo M2 y después M1-->M2
    ProgramaTaller programa;              // el programa resuelto

    std::size_t cuantos() const override;
    std::string linea(std::size_t k, char separadorDecimal) const override;
    std::string explicacion(std::size_t k, char separadorDecimal) const override;
    VistaPaso vista(std::size_t k) const override;

private:
    // Dónde cae el paso k: en qué parte de la lista de pasos y en qué paso de ella.
    enum class Parte {
        Grupos,
        BloqueM1M2,
        BloqueM2M1,
        Maquina1,
        Ensamblaje1,
        Maquina2,
        Ensamblaje2
    };
    struct Lugar {
        Parte parte;
        std::size_t i;
    };
    Lugar lugar(std::size_t k) const;
};

}  // namespace cronavel
