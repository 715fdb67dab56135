#include "entorno_qt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>

namespace cronavel {

PruebaVentanas::PruebaVentanas() : programa(std::make_unique<Programa>(plataforma)) {}

PruebaVentanas::~PruebaVentanas() {
    programa.reset();
    procesarEventos();
}

void PruebaVentanas::procesarEventos() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace cronavel
