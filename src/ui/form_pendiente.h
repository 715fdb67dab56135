#pragma once
// Ventana de un problema cuya resolución aún no está disponible: solo
// permite volver a la ventana principal.

#include <QLabel>
#include <QPushButton>

#include "ui/ventana_problema.h"

namespace cronavel {

template <int N>
class FormPendiente : public VentanaProblema {
public:
    explicit FormPendiente(Programa& programa)
        : VentanaProblema(programa, QStringLiteral("Form%1").arg(N),
                          QStringLiteral("Problema %1").arg(N)) {
        auto* aviso = crear<QLabel>(area(), "Label1", rectTwips(240, 240, 5500, 600),
                                    QStringLiteral("Este problema todavía no se puede resolver."));
        aviso->setWordWrap(true);
        crearCancelar(rectTwips(2400, 1200, 1215, 495));
        fijarTamanoCliente(6045, 2000);
    }
};

}  // namespace cronavel
