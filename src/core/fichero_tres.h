#pragma once
// Fichero de tres columnas del taller de tres máquinas: primero N y después,
// por cada trabajo, sus tiempos de proceso en las máquinas 1, 2 y 3. Se lee
// como el fichero de datos (mismos separadores, exactamente 1 + 3N números,
// lo que siga no se lee); el programa no lo escribe, lo escribe el usuario
// en el editor de textos.

#include <string_view>
#include <vector>

#include "core/fichas.h"
#include "core/problema.h"
#include "core/resultado.h"

namespace cronavel {

struct TiemposTres {
    Entero maquina1 = 0;
    Entero maquina2 = 0;
    Entero maquina3 = 0;
    friend bool operator==(const TiemposTres&, const TiemposTres&) = default;
};

// Los tiempos de cada trabajo del fichero, el trabajo k en la posición
// k - 1, o el rechazo que dice qué falla y dónde.
Resultado<std::vector<TiemposTres>> LeerTresColumnas(FuenteTexto& fuente);
Resultado<std::vector<TiemposTres>> LeerTresColumnas(std::string_view texto);

// El problema leído: las tablas A, B y C, una por máquina, con el trabajo i
// en la fila i, su tiempo en `proceso` y los demás campos a 0. No da el
// problema por cargado: HayDatos queda como estaba.
ProblemaNuevo ProblemaDeTresColumnas(const std::vector<TiemposTres>& tiempos);

}  // namespace cronavel
