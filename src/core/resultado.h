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

struct Rechazo {
    std::string motivo;
    // Qué dato tiene la culpa, cuando es uno concreto, para que la ventana
    // deje el foco en su caja. Cada procedimiento dice qué significa; 0 es
    // ninguno en particular.
    int dato = 0;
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
