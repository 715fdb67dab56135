#pragma once
// Las entradas de la lista de planificaciones del problema 5: una por punto
// eficiente, con el texto de su planificación ("4 3 2 1 "). El texto de una
// entrada se escribe cuando la lista lo pide, al mostrarla, y no se guarda:
// con miles de trabajos y de puntos, guardarlos todos costaba cientos de
// megabytes. Solo se recuerda el último escrito, que la caja de la lista
// pide una y otra vez mientras esa entrada está elegida.

#include <QAbstractListModel>
#include <QString>
#include <optional>

#include "solvers/puntos_eficientes.h"

namespace cronavel {

class ModeloPlanificaciones : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Muestra los puntos de `puntos`, que deben durar y no cambiar mientras
    // se muestran.
    void mostrar(const PuntosEficientes& puntos);
    // Deja la lista vacía.
    void vaciar();

    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;

private:
    std::optional<PlanificacionesEficientes> planificaciones_;
    mutable int filaEscrita_ = -1;
    mutable QString textoEscrito_;
};

}  // namespace cronavel
