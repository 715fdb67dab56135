/*
 * Serves a snapshot of the first rows of a TablaTrabajos to Qt views as a read-only table with
 * five columns. rellenar copies the rows between reset notifications, so attached views drop their
 * old layout. rowCount, data and headerData then answer only from that copy, never from the source
 * table.
 */
#include "ui/ventanas/modelo_trabajos.h"

namespace cronavel {

namespace {
// These texts are marked for translation under the model's context so that tr() in headerData can
// find them. Their order must match the field order used in data.
const char* const kCabeceras[] = {
    QT_TRANSLATE_NOOP("cronavel::ModeloTrabajos", "Trabajo"),
    QT_TRANSLATE_NOOP("cronavel::ModeloTrabajos", "Tiempo de proceso"),
    QT_TRANSLATE_NOOP("cronavel::ModeloTrabajos", "Fecha límite"),
    QT_TRANSLATE_NOOP("cronavel::ModeloTrabajos", "Tiempo de inicio"),
    QT_TRANSLATE_NOOP("cronavel::ModeloTrabajos", "Tiempo de finalización"),
};
}

// Copies rows 1..filas of the 1-based table and stops early if the table is shorter. For example,
// filas 5 on a 3-row table gives 3 rows, and filas 0 gives an empty model.
void ModeloTrabajos::rellenar(const TablaTrabajos& tabla, int filas) {
    beginResetModel();
    filas_.clear();
    filas_.reserve(static_cast<std::size_t>(filas));
    for (int i = 1; i <= filas && i <= tabla.filas(); ++i) filas_.push_back(tabla[i]);
    endResetModel();
}

int ModeloTrabajos::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloTrabajos::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : 5; }

QVariant ModeloTrabajos::data(const QModelIndex& indice, int rol) const {
    // Rejects invalid indexes and rows past the copy before filas_ is indexed.
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    // Only columns 1 to 4 are forced to the top left; column 0 keeps the view's default alignment.
    if (rol == Qt::TextAlignmentRole && indice.column() > 0)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
    if (rol != Qt::DisplayRole) return {};
    const Trabajo& t = filas_[static_cast<std::size_t>(indice.row())];
    // The column index picks the field, in the same order as kCabeceras.
    const Entero campos[] = {t.numero, t.proceso, t.limite, t.inicio, t.fin};
    return QString::number(campos[indice.column()]);
}

QVariant ModeloTrabajos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (rol != Qt::DisplayRole) return {};
    if (orientacion == Qt::Horizontal && seccion >= 0 && seccion < 5)
        return tr(kCabeceras[seccion]);
    // La columna fija: el número de cada trabajo.
    if (orientacion == Qt::Vertical && seccion >= 0 && seccion < rowCount())
        return QString::number(filas_[static_cast<std::size_t>(seccion)].numero);
    return {};
}

}  // namespace cronavel
