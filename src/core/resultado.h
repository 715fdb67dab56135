#pragma once
// Cómo dicen los procedimientos del programa que no pudieron hacer algo: un
// Resultado lleva el valor obtenido o un Rechazo, con el motivo en castellano
// tal como lo lee el usuario. Quien rechaza no ha cambiado nada.

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace cronavel {

// Qué tiene la culpa de un rechazo, cuando es un dato concreto o el sistema:
// la ventana deja el foco en su caja o elige con él el icono del aviso.
enum class Dato {
    Ninguno,
    N,                  // el número de trabajos que se genera o se introduce a mano
    TF,                 // TF de la generación (vacío, o fechas límite fuera de rango)
    RDD,                // RDD de la generación
    Semilla,            // la semilla de la generación
    Proceso,            // el tiempo de proceso escrito a mano del trabajo `numero`
    Limite,             // la fecha límite escrita a mano del trabajo `numero`
    NumNodos,           // el número de nodos del grafo que genera el problema 1
    Delta,              // el Delta del problema 4
    NodosGrafo,         // el grafo del problema 1 no tiene un nodo por trabajo
    CicloGrafo,         // el grafo del problema 1 tiene un ciclo
    MaquinaIntermedia,  // la máquina 2 del problema 7 no está dominada
    NumCadenas,         // el número de cadenas del problema 2, que se pregunta al elegirlo
    Cadena,             // la caja de la cadena `numero` del problema 2
    Trayectoria,        // la caja de la trayectoria `numero` del problema 8
    Secuencia,          // la caja `numero` de una secuencia que se practica
    Sistema,            // el sistema no dejó escribir: `numero` es su código (errno)
};

struct Rechazo {
    std::string motivo;
    Dato dato = Dato::Ninguno;
    // Cuál de las cajas de una serie (Cadena, Trayectoria, Secuencia) o de
    // qué trabajo (Proceso, Limite), desde 1, o el código del sistema
    // (Sistema, 0 si no se conoce).
    int numero = 0;
};

template <typename T = void>
class [[nodiscard]] Resultado {
public:
    Resultado(T valor) : v_(std::move(valor)) {}
    Resultado(Rechazo r) : v_(std::move(r)) {}

    explicit operator bool() const { return v_.index() == 0; }

    T& operator*() {
        assert(*this);
        return std::get<0>(v_);
    }
    const T& operator*() const {
        assert(*this);
        return std::get<0>(v_);
    }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const Rechazo& rechazo() const {
        assert(!*this);
        return std::get<1>(v_);
    }

private:
    std::variant<T, Rechazo> v_;
};

template <>
class [[nodiscard]] Resultado<void> {
public:
    Resultado() = default;
    Resultado(Rechazo r) : r_(std::move(r)) {}

    explicit operator bool() const { return !r_; }

    const Rechazo& rechazo() const {
        assert(r_);
        return *r_;
    }

private:
    std::optional<Rechazo> r_;
};

}  // namespace cronavel
