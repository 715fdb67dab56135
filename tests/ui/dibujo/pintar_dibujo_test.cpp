#include "ui/dibujo/pintar_dibujo.h"

#include <QImage>
#include <QPainter>

#include "entorno_qt.h"
#include "ui/base/twips.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {
namespace {

struct CasoBorde {
    const char* nombre;
    double x;  // twips del dibujo
    bool fija;
    bool pintado;
};

class TextoEnElBordeTest : public PruebaVentanas,
                           public ::testing::WithParamInterface<CasoBorde> {};

// Desplazado 1000 twips, con una franja fija de 350 y 3000 visibles: lo que
// se mueve se ve entre 350 y 3000 de la imagen, que es x de 1350 a 4000 del
// dibujo. Un número a medias se leería como otro: o entero o nada.
TEST_P(TextoEnElBordeTest, UnTextoCortadoNoSePinta) {
    const CasoBorde& c = GetParam();
    Dibujo d;
    d.tamano = QSizeF(8000, 600);
    d.franjaFija = 350;
    d.texto({c.x, 200}, QStringLiteral("2950")).fija = c.fija;
    QImage imagen(tamanoTwips(3000, 600), QImage::Format_RGB32);
    {
        QPainter pintor(&imagen);
        PintarDibujo(pintor, d, Superficie(nullptr).font(), Encuadre{{1000, 0}, {3000, 600}, 1});
    }
    bool tinta = false;
    for (int y = 0; y < imagen.height() && !tinta; ++y)
        for (int x = 0; x < imagen.width() && !tinta; ++x)
            tinta = imagen.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_EQ(tinta, c.pintado);
}

INSTANTIATE_TEST_SUITE_P(Casos, TextoEnElBordeTest,
                         ::testing::Values(CasoBorde{"Dentro", 2000, false, true},
                                           CasoBorde{"CortadoPorLaFranjaFija", 1300, false, false},
                                           CasoBorde{"CortadoPorLaDerecha", 3900, false, false},
                                           CasoBorde{"FueraDeLaVista", 6000, false, false},
                                           CasoBorde{"FijoEnLaFranja", 20, true, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cronavel
