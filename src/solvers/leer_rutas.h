#pragma once
// Lectura de las trayectorias del problema 8 tal como las escribe el
// usuario: cuántos trabajos sigue cada una (las cuatro cajas de la ventana)
// y cuáles son (una pregunta por trabajo). Los textos llegan sin los blancos
// de los extremos; un número se escribe con el separador decimal del sistema
// o con punto, y debe ser entero tal como se escribió (leerEnteroEscrito):
// "2,0" vale 2, pero ni "2,5" ni "2.0000000000000000001" cuentan trabajos ni
// nombran a uno.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resultado.h"
#include "solvers/jackson.h"

namespace cronavel {

// Las cuatro trayectorias, en el orden de sus cajas y de sus preguntas.
enum class Trayectoria { M1, M2, M1M2, M2M1 };
inline constexpr std::array<Trayectoria, 4> kTrayectorias{Trayectoria::M1, Trayectoria::M2,
                                                          Trayectoria::M1M2, Trayectoria::M2M1};

// Como la nombra la ventana: "M1", "M2", "M1-->M2" o "M2-->M1".
std::string NombreTrayectoria(Trayectoria t);

// Trabajos de cada trayectoria, en el orden de kTrayectorias.
using CuentasRutas = std::array<int, 4>;

// Los textos de las cuatro cajas, en orden, para un problema de n trabajos.
// Rechaza la primera caja que está vacía o en cero, que no es un número
// entero o es negativo, o con la que las trayectorias suman más de n
// trabajos; el rechazo nombra la caja (Dato::Trayectoria, desde 1).
Resultado<CuentasRutas> LeerCuentas(const std::array<std::string, 4>& textos, int n,
                                    char separadorDecimal);

// Los trabajos de cada trayectoria, preguntados uno a uno: primero los de
// M1, después los de M2, los de M1-->M2 y los de M2-->M1. Cada respuesta se
// comprueba con las ya aceptadas, así que quien pregunta decide qué hacer
// con una que no vale (dejar de preguntar o repetir la pregunta).
class LectorRutas {
public:
    // `cuentas` como las da LeerCuentas para un problema de n trabajos.
    LectorRutas(const CuentasRutas& cuentas, int n, char separadorDecimal);

    struct Pregunta {
        Trayectoria trayectoria;
        int posicion;  // desde 1 dentro de su trayectoria
    };
    // La pregunta pendiente, o nada si ya están todas respondidas.
    std::optional<Pregunta> siguiente() const;

    // Acepta la respuesta a la pregunta pendiente si nombra un trabajo de
    // 1..n que no está ya en ninguna trayectoria, y pasa a la siguiente. Si
    // no la acepta, la rechaza con el motivo, que dice qué escribir, y la
    // pregunta sigue pendiente.
    Resultado<> responder(std::string_view respuesta);

    // Las respuestas aceptadas hasta ahora; todas, cuando siguiente() no da
    // ninguna pregunta.
    const RutasJ2& rutas() const { return rutas_; }

private:
    // Deja pendiente la próxima pregunta, saltando lo ya completo.
    void avanzar();

    CuentasRutas cuentas_;
    int n_;
    char separador_;
    std::size_t trayectoria_ = 0;  // la de la pregunta pendiente
    int posicion_ = 1;
    // Trayectoria en que ya está cada trabajo, 1..n (la 0 no se usa).
    std::vector<std::optional<Trayectoria>> ruta_;
    RutasJ2 rutas_;
};

// El texto de la pregunta: "Trabajo 1 que solo va a la máquina 1",
// "Trabajo 2 con trayectoria M1-->M2"...
std::string TextoPregunta(const LectorRutas::Pregunta& pregunta);

}  // namespace cronavel
