/*
 * Exposes a shared, read-only list of steps to Qt views, formatting each line only when a view
 * asks for that row.
 */
#include "ui/dibujo/modelo_pasos.h"

#include <climits>

#include "ui/base/numeros_qt.h"

namespace cronavel {

ModeloPasos::ModeloPasos(QObject* padre) : QAbstractListModel(padre) {}

void ModeloPasos::fijar(std::shared_ptr<const Pasos> pasos) {
    // Resetting around the swap makes attached views discard every cached row and count the rows
    // again.
    beginResetModel();
    pasos_ = std::move(pasos);
    endResetModel();
}

int ModeloPasos::rowCount(const QModelIndex& padre) const {
    if (padre.isValid() || !pasos_) return 0;
    // Una vista de Qt cuenta las filas con int.
    return static_cast<int>(std::min<std::size_t>(pasos_->cuantos(), INT_MAX));
}

QVariant ModeloPasos::data(const QModelIndex& indice, int rol) const {
    // The row check keeps indices past the INT_MAX clamp, or from a null list, away from the
    // steps.
    if (rol != Qt::DisplayRole || !indice.isValid() || indice.row() >= rowCount()) return {};
    return QString::fromStdString(
        pasos_->linea(static_cast<std::size_t>(indice.row()), separadorDecimal()));
}

}  // namespace cronavel
