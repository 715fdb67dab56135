#pragma once
// Menú contextual de un dibujo, con los atajos de siempre: "Guardar imagen..."
// (Ctrl+S, PDF con vectores, PNG u otro formato de imagen según la
// extensión), "Copiar" (Ctrl+C, imagen al portapapeles) e "Imprimir..."
// (Ctrl+P). Vale para cualquier superficie; el menú sale al pulsar con el
// botón derecho sobre ella o, con el foco en ella, con la tecla de menú o
// Mayús+F10. Los atajos funcionan en toda la ventana o, con `alcance`
// Qt::WidgetShortcut, solo con el foco en la superficie (en una ventana
// donde Ctrl+C ya copia otras cosas).

#include <QObject>
#include <functional>

#include "ui/plataforma/plataforma.h"

namespace cronavel {

class Superficie;

class MenuDibujo : public QObject {
    Q_OBJECT
public:
    // Queda como hijo de la superficie y desaparece con ella.
    MenuDibujo(Superficie& superficie, Plataforma& plataforma,
               Qt::ShortcutContext alcance = Qt::WindowShortcut);

    void guardar();
    void copiar();
    void imprimir();

    // El texto que un PDF o la impresión llevan tras el dibujo (vacío: nada).
    void fijarAnexo(std::function<QString()> anexo) { anexo_ = std::move(anexo); }

private:
    QWidget* ventana() const;
    QString anexo() const;

    Superficie& superficie_;
    Plataforma& plataforma_;
    // El diálogo común de este dibujo, que se conserva de un uso al siguiente.
    DialogoFichero dialogo_;
    std::function<QString()> anexo_;
};

}  // namespace cronavel
