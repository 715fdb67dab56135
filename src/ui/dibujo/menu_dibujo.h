#pragma once
// Menú contextual de un dibujo, con los atajos de siempre: "Guardar imagen..."
// (Ctrl+S, PNG o PDF con vectores), "Copiar" (Ctrl+C, imagen al
// portapapeles) e "Imprimir..." (Ctrl+P). Vale para cualquier superficie; el
// menú sale al pulsar con el botón derecho sobre ella y los atajos funcionan
// en toda su ventana.

#include <QObject>

#include "ui/plataforma/plataforma.h"

namespace cronavel {

class Superficie;

class MenuDibujo : public QObject {
    Q_OBJECT
public:
    // Queda como hijo de la superficie y desaparece con ella.
    MenuDibujo(Superficie& superficie, Plataforma& plataforma);

    void guardar();
    void copiar();
    void imprimir();

private:
    QWidget* ventana() const;

    Superficie& superficie_;
    Plataforma& plataforma_;
    // El diálogo común de este dibujo, que se conserva de un uso al siguiente.
    DialogoFichero dialogo_;
};

}  // namespace cronavel
