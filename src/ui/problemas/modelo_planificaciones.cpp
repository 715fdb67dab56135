#include "ui/problemas/modelo_planificaciones.h"

namespace cronavel {

void ModeloPlanificaciones::mostrar(const PuntosEficientes& puntos) {
    beginResetModel();
    planificaciones_.emplace(puntos);
    filaEscrita_ = -1;
    endResetModel();
}

void ModeloPlanificaciones::vaciar() {
    beginResetModel();
    planificaciones_.reset();
    filaEscrita_ = -1;
    textoEscrito_.clear();
    endResetModel();
}

int ModeloPlanificaciones::rowCount(const QModelIndex& padre) const {
    if (padre.isValid() || !planificaciones_) return 0;
    return static_cast<int>(planificaciones_->size());
}

QVariant ModeloPlanificaciones::data(const QModelIndex& indice, int papel) const {
    if (papel != Qt::DisplayRole || !indice.isValid() || indice.row() >= rowCount()) return {};
    if (indice.row() == filaEscrita_) return textoEscrito_;
    // La lista pide sus textos desde el bucle de eventos, que no debe ver una
    // excepción; la planificación de un punto de la lista siempre se rehace.
    try {
        textoEscrito_ =
            QString::fromLatin1(planificaciones_->texto(static_cast<std::size_t>(indice.row())));
        filaEscrita_ = indice.row();
        return textoEscrito_;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace cronavel
