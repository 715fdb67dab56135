#pragma once
// La lista de pasos de una regla como modelo de Qt: cada fila pide su línea
// al anotador cuando la vista la va a pintar, de modo que una lista de miles
// de pasos no se escribe entera para enseñar las pocas que se ven.

#include <QAbstractListModel>
#include <memory>

#include "solvers/pasos.h"

namespace cronavel {

class ModeloPasos : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModeloPasos(QObject* padre);

    // Sustituye los pasos (nulo: ninguno).
    void fijar(std::shared_ptr<const Pasos> pasos);
    const Pasos* pasos() const { return pasos_.get(); }

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const Pasos> pasos_;
};

}  // namespace cronavel
