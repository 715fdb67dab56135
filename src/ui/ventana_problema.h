#pragma once
// Base de las ventanas de los ocho problemas. Se abren centradas, con borde
// redimensionable y sin botón de maximizar, y Esc pulsa "&Cancelar". Cerrarlas
// por la barra de título hace lo mismo que "&Cancelar", de modo que la ventana
// principal nunca se queda oculta.

#include "ui/ventana.h"

class QPushButton;

namespace cronavel {

class VentanaProblema : public Ventana {
    Q_OBJECT
public:
    VentanaProblema(Programa& programa, const QString& nombre, const QString& titulo);

    // Muestra la ventana centrada en pantalla.
    void abrir();

public Q_SLOTS:
    void CmdCancelar_Click();

protected:
    // Botón "&Cancelar" en su lugar; responde a Esc.
    QPushButton* crearCancelar(QRect lugar);
    // Lo que hace cada problema al cancelar, antes de volver a la principal.
    // Por defecto la ventana de datos recupera la cabecera "Datos del problema".
    virtual void alCancelar();
    // Otro problema se ha cargado mientras la ventana estaba abierta: los
    // resultados mostrados ya no corresponden a los datos. Por defecto nada.
    virtual void problemaCambiado() {}

    void closeEvent(QCloseEvent* e) override;
};

}  // namespace cronavel
