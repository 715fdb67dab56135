#pragma once
// Aplicación Qt compartida por las pruebas de ventanas y un contexto nuevo
// (estado, plataforma guionizada y ventanas) para cada prueba.

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "plataforma_guion.h"
#include "ui/form_principal.h"
#include "ui/programa.h"

namespace cronavel {

class PruebaVentanas : public ::testing::Test {
protected:
    PruebaVentanas();
    ~PruebaVentanas() override;

    // Control hijo de una ventana por su nombre de objeto (falla si no existe).
    template <typename T>
    T* control(QWidget& ventana, const char* nombre) {
        T* c = ventana.findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << "No existe el control " << nombre;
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
