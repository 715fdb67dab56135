#pragma once
// Modelo de la rejilla de trabajos: una copia de las filas de la tabla A
// tomada al abrir la ventana, para que abrirla con miles de trabajos sea
// inmediato. La columna 0 (el número del trabajo) es también la cabecera
// vertical, que la rejilla muestra como su columna fija.

#include <QAbstractTableModel>
#include <vector>

#include "core/trabajo.h"

namespace cronavel {

class ModeloTrabajos : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void rellenar(const TablaTrabajos& tabla, int filas);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

private:
    std::vector<Trabajo> filas_;
};

}  // namespace cronavel
