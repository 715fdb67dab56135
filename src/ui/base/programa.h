#pragma once
// Contexto de la aplicación: el estado del problema, la plataforma inyectada,
// el color común, los colores de los trabajos en los diagramas y las ventanas
// abiertas. Cada ventana existe a lo sumo una
// vez; se crea al primer uso y se destruye al cerrarse, salvo la principal,
// que solo se oculta.

#include <QPointer>
#include <QString>
#include <map>
#include <typeindex>

#include "core/colores_trabajos.h"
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
    // Un color por trabajo para todos los diagramas, mientras dura el programa.
    ColoresTrabajos& colores() { return colores_; }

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

    // Sustituye el problema cargado, y es lo único que lo hace al abrir,
    // generar o introducir un problema o al leer el fichero de tres columnas
    // del problema 7: pone sus tablas y HayDatos (CargarProblema), avisa a las
    // ventanas del cambio y muestra `archivo` ("Archivo actual:") en la
    // principal.
    void cargarProblema(ProblemaNuevo nuevo, const QString& archivo);

private:
    Problema problema_;
    Plataforma& plataforma_;
    Apariencia apariencia_;
    Cambios cambios_;
    ColoresTrabajos colores_;
    std::map<std::type_index, QPointer<QWidget>> ventanas_;
};

}  // namespace cronavel
