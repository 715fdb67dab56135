#include "ui/base/lista_valores.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QApplication>
#include <QScreen>

namespace cronavel {
namespace {

// Cien mil entradas largas que se escriben al pedirlas, contando cuántas veces.
class ModeloLargo : public QAbstractListModel {
public:
    mutable int escritas = 0;
    int rowCount(const QModelIndex& padre = {}) const override {
        return padre.isValid() ? 0 : 100000;
    }
    QVariant data(const QModelIndex& i, int papel) const override {
        if (papel != Qt::DisplayRole) return {};
        ++escritas;
        return QString::number(i.row()) +
               QStringLiteral(" 2 3 4 5 6 7 8 9 10 11 12 13 14 ").repeated(50);
    }
};

TEST(ListaValoresTest, SeAbreSinEscribirTodasLasEntradas) {
    QWidget ventana;
    ventana.resize(400, 300);
    auto* lista = new ListaValores(&ventana);
    lista->setGeometry(10, 10, 150, 21);
    ModeloLargo modelo;
    lista->setModel(&modelo);
    lista->setCurrentIndex(500);
    ventana.show();
    QApplication::processEvents();
    modelo.escritas = 0;
    lista->showPopup();
    QApplication::processEvents();
    ASSERT_TRUE(lista->view()->isVisible());
    EXPECT_LT(modelo.escritas, 200);
    // Tan ancha como sus entradas, que no caben en ninguna pantalla, y no más que la pantalla.
    EXPECT_GT(lista->view()->width(), lista->width());
    EXPECT_LE(lista->view()->window()->width(), lista->screen()->availableGeometry().width());
    lista->hidePopup();
}

}  // namespace
}  // namespace cronavel
