#include "ui/dibujo/superficie.h"

#include <gtest/gtest.h>

#include <QImage>

#include "ui/base/twips.h"
#include "ui/dibujo/exportar_dibujo.h"

namespace cronavel {
namespace {

TEST(SuperficieTest, PolilineasYPoligonosSeAnotanYSePintan) {
    Superficie s(nullptr);
    s.fijarLugar(0, 0, 2880, 2880);
    const std::vector<QPointF> ele{{144, 144}, {2736, 144}, {2736, 2736}};
    const std::vector<QPointF> triangulo{{288, 576}, {1440, 576}, {288, 2304}};
    s.polilinea(ele, Qt::red);
    s.poligono(triangulo, Qt::blue);
    ASSERT_EQ(s.primitivas().size(), 2U);
    EXPECT_EQ(s.primitivas()[0].tipo, Primitiva::Tipo::Polilinea);
    EXPECT_EQ(s.primitivas()[0].puntos, ele);
    EXPECT_EQ(s.primitivas()[1].tipo, Primitiva::Tipo::Poligono);
    EXPECT_EQ(s.primitivas()[1].puntos, triangulo);

    const QImage imagen = imagenDibujo(s);
    const auto color = [&](double x, double y) { return imagen.pixelColor(puntoTwips(x, y)); };
    // Los dos tramos de la polilínea, y no el que la cerraría.
    EXPECT_EQ(color(1440, 144), QColor(Qt::red));
    EXPECT_EQ(color(2736, 1440), QColor(Qt::red));
    EXPECT_EQ(color(1440, 1440), QColor(Qt::white));
    // El polígono, relleno por dentro y no fuera de su borde.
    EXPECT_EQ(color(576, 1000), QColor(Qt::blue));
    EXPECT_EQ(color(1200, 2000), QColor(Qt::white));
}

}  // namespace
}  // namespace cronavel
