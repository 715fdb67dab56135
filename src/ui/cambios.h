#pragma once
// Aviso de que el problema cargado cambió (se abrió, generó o introdujo otro).
// Las ventanas de problema lo escuchan para no mostrar resultados de unos
// datos que ya no están: la ventana de entrada manual sigue usable mientras
// hay un problema abierto.

#include <QObject>

namespace cronavel {

class Cambios : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void notificar() { Q_EMIT problemaCambiado(); }

Q_SIGNALS:
    void problemaCambiado();
};

}  // namespace cronavel
