/*
 * Reads the four route counts, then the jobs of each route one question at a time. LeerCuentas
 * turns the box texts into CuentasRutas. LectorRutas walks the routes in kTrayectorias order and
 * keeps the pending question in trayectoria_ and posicion_. ruta_ records which route already owns
 * each job, and each accepted number is appended to the matching RutasJ2 list.
 */
#include "solvers/leer_rutas.h"

#include <algorithm>

#include "core/numeros.h"
#include "core/texto_legible.h"

namespace cronavel {

namespace {

std::size_t lugar(Trayectoria t) { return static_cast<std::size_t>(t); }

// La lista de RutasJ2 de cada trayectoria, en el orden de kTrayectorias.
constexpr std::vector<Entero> RutasJ2::*kListas[] = {&RutasJ2::ListaM1, &RutasJ2::ListaM2,
                                                     &RutasJ2::ListaM1M2, &RutasJ2::ListaM2M1};

}  // namespace

std::string NombreTrayectoria(Trayectoria t) {
    static const char* const kNombres[] = {"M1", "M2", "M1-->M2", "M2-->M1"};
    return kNombres[lugar(t)];
}

Resultado<CuentasRutas> LeerCuentas(const std::array<std::string, 4>& textos, int n,
                                    char separadorDecimal) {
    CuentasRutas cuentas{};
    int suma = 0;
    for (std::size_t k = 0; k < textos.size(); ++k) {
        const auto valor = leerEnteroEscrito(textos[k], separadorDecimal);
        const std::string nombre = NombreTrayectoria(kTrayectorias[k]);
        std::string motivo;
        // valor == 0 is true only when a value was read and it is zero, so a zero count is
        // reported like an empty box. Example with n = 5 and boxes 2, 3, 1: the third box brings
        // the sum to 6 and is rejected as box 3.
        if (textos[k].empty() || valor == 0)
            motivo = "No puede haber ninguna casilla vacía";
        else if (!valor)
            motivo =
                "El número de trabajos de la trayectoria " + nombre + " debe ser un número entero.";
        else if (*valor < 0)
            motivo =
                "El número de trabajos de la trayectoria " + nombre + " no puede ser negativo.";
        else if (suma + *valor > n)
            motivo = "Las trayectorias tienen más trabajos que el problema, que tiene " +
                     std::to_string(n) + ".";
        if (!motivo.empty())
            return Rechazo{std::move(motivo), Dato::Trayectoria, static_cast<int>(k) + 1};
        cuentas[k] = *valor;
        suma += *valor;
    }
    return cuentas;
}

LectorRutas::LectorRutas(const CuentasRutas& cuentas, int n, char separadorDecimal)
    : cuentas_(cuentas),
      n_(n),
      separador_(separadorDecimal),
      ruta_(static_cast<std::size_t>(std::max(n, 0)) + 1) {
    // Skips any leading route whose count is 0.
    avanzar();
}

void LectorRutas::avanzar() {
    // Una trayectoria sin trabajos, o ya completa, no pregunta nada más.
    while (trayectoria_ < cuentas_.size() && posicion_ > cuentas_[trayectoria_]) {
        ++trayectoria_;
        posicion_ = 1;
    }
}

std::optional<LectorRutas::Pregunta> LectorRutas::siguiente() const {
    if (trayectoria_ >= cuentas_.size()) return std::nullopt;
    return Pregunta{kTrayectorias[trayectoria_], posicion_};
}

Resultado<> LectorRutas::responder(std::string_view respuesta) {
    const auto pregunta = siguiente();
    if (!pregunta) return Rechazo{"Ya están todos los trabajos de las trayectorias."};
    // Every check comes before any change, so a rejected answer leaves the same question pending.
    const auto valor = leerEnteroEscrito(respuesta, separador_);
    const std::string texto = textoLegible(respuesta);
    const std::string rango = "del 1 al " + std::to_string(n_) + ".";
    if (respuesta.empty())
        return Rechazo{"No se ha escrito el número del trabajo: escriba uno " + rango};
    if (!valor)
        return Rechazo{"\"" + texto + "\" no es un número de trabajo: escriba uno " + rango};
    if (*valor < 1 || *valor > n_)
        return Rechazo{"No existe el trabajo " + texto + ": los trabajos van " + rango};
    const auto j = static_cast<std::size_t>(*valor);
    // A job already taken by any route is refused, and the message names that route.
    if (const auto antes = ruta_[j])
        return Rechazo{"El trabajo " + texto + " ya está en la trayectoria " +
                       NombreTrayectoria(*antes) + ": escriba otro."};
    ruta_[j] = pregunta->trayectoria;
    (rutas_.*kListas[lugar(pregunta->trayectoria)]).push_back(static_cast<Entero>(j));
    ++posicion_;
    avanzar();
    return {};
}

// Example: route M2 at position 3 gives "Trabajo 3 que solo va a la máquina 2".
std::string TextoPregunta(const LectorRutas::Pregunta& pregunta) {
    static const char* const kFinales[] = {" que solo va a la máquina 1",
                                           " que solo va a la máquina 2",
                                           " con trayectoria M1-->M2", " con trayectoria M2-->M1"};
    return "Trabajo " + std::to_string(pregunta.posicion) + kFinales[lugar(pregunta.trayectoria)];
}

}  // namespace cronavel
