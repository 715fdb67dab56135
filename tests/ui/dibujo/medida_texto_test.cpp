#include "ui/dibujo/medida_texto.h"

#include <QFontMetricsF>

#include "entorno_qt.h"
#include "ui/base/twips.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {
namespace {

class MedidaTextoTest : public PruebaVentanas {};

// Los números se miden de una tabla; tienen que medir lo mismo que el texto
// compuesto, con los pares que la letra ajusta ("11") y en cualquier letra.
TEST_F(MedidaTextoTest, LosNumerosMidenLoMismoQueElTextoCompuesto) {
    Superficie superficie(nullptr);
    QFont grande = superficie.font();
    grande.setPointSizeF(13.5);
    for (const QFont& letra : {superficie.font(), grande}) {
        const MedidaTexto medida(letra);
        const QFontMetricsF metricas(letra);
        for (const char* texto : {"0", "11", " 111 ", "-1011", " 32767 ", "1 1", "M1", "Cmax = 11",
                                  "F medio = 5,33", ""}) {
            const QString t = QString::fromUtf8(texto);
            EXPECT_NEAR(medida.ancho(t),
                        metricas.horizontalAdvance(t) * 1440.0 / puntosPorPulgada(), 1e-6)
                << texto << " con " << letra.pointSizeF() << " puntos";
        }
    }
}

}  // namespace
}  // namespace cronavel
