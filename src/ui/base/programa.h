#pragma once
// Contexto de la aplicación: el estado del problema, la plataforma inyectada,
// el color común y las ventanas abiertas. Cada ventana existe a lo sumo una
// vez; se crea al primer uso y se destruye al cerrarse, salvo la principal,
// que solo se oculta.

#include <QPointer>
#include <QString>
#include <map>
#include <typeindex>

#include "core/problema.h"
#include "ui/base/apariencia.h"
#include "ui/base/cambios.h"

class QWidget;

namespace cronavel {

class Plataforma;

class Programa {
public:
    explicit Programa(Plataforma& plataforma);
    ~Programa();
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    Problema& problema() { return problema_; }
    Plataforma& plataforma() { return plataforma_; }
    Apariencia& apariencia() { return apariencia_; }
    Cambios& cambios() { return cambios_; }

    // La ventana de tipo T si existe, o nullptr.
    template <typename T>
    T* abierta() const {
        const auto it = ventanas_.find(typeid(T));
        return it == ventanas_.end() ? nullptr : dynamic_cast<T*>(it->second.data());
    }

    // La ventana de tipo T, creada oculta si aún no existe.
    template <typename T>
    T& ventana() {
        if (T* v = abierta<T>()) return *v;
        auto* v = new T(*this);
        ventanas_[typeid(T)] = v;
        return *v;
    }

    // Cabecera de la ventana de datos y su apertura (rellena la rejilla con la
    // tabla A tal como está en este momento).
    void fijarCabeceraDatos(const QString& cabecera);
    void abrirDatos();

private:
    Problema problema_;
    Plataforma& plataforma_;
    Apariencia apariencia_;
    Cambios cambios_;
    std::map<std::type_index, QPointer<QWidget>> ventanas_;
};

}  // namespace cronavel
