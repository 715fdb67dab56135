#pragma once
// Aplicación Qt compartida por las pruebas de ventanas y un contexto nuevo
// (estado, plataforma guionizada y ventanas) para cada prueba.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>

#include "impresion.h"
#include "plataforma_guion.h"
#include "ui/base/programa.h"
#include "ui/principal/form_principal.h"

// gtest escribe los textos de Qt como texto, no byte a byte.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

namespace cronavel {

class PruebaVentanas : public ::testing::Test {
protected:
    PruebaVentanas();
    ~PruebaVentanas() override;

    // Control hijo de una ventana por su nombre de objeto. Si no existe, lanza
    // una excepción que gtest da como fallo de la prueba, con el nombre, en
    // lugar de seguir con un puntero nulo.
    template <typename T>
    T* control(QWidget& ventana, const char* nombre) {
        T* c = ventana.findChild<T*>(QString::fromLatin1(nombre));
        if (!c)
            throw std::runtime_error(std::string("No existe el control ") + nombre + " (" +
                                     T::staticMetaObject.className() + ") en " +
                                     ventana.metaObject()->className());
        return c;
    }

    // Atiende los eventos pendientes (cierres diferidos, repintados).
    static void procesarEventos();

    // La ventana principal, mostrada.
    Form_principal& principal();
    Problema& problema() { return programa->problema(); }

    // Deja cargado un problema de dos trabajos leído de "previo.in", para ver
    // qué cambia y qué no.
    void cargarPrevio();

    // El problema que se obtiene al leer de nuevo un fichero de datos escrito.
    static Problema releer(const QString& ruta);

    PlataformaGuion plataforma;
    std::unique_ptr<Programa> programa;
};

}  // namespace cronavel
