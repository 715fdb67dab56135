#include "ui/dibujo/grafico_puntos.h"

#include <algorithm>

#include "ui/base/numeros_qt.h"
#include "ui/dibujo/superficie.h"

namespace cronavel {

namespace {

// Márgenes en twips: el eje de Tmax a 500 del borde izquierdo, el de F medio
// a 500 del inferior; 250 libres a la derecha y 100 arriba.
constexpr float kIzquierda = 500;
constexpr float kAbajo = 500;
constexpr float kDerecha = 250;
constexpr float kArriba = 100;
constexpr float kRadio = 40;

// Distancia desde el eje de un valor de [menor, mayor] en un eje de
// `largo` twips, con la mitad central del eje para el recorrido.
float aEje(float valor, float menor, float mayor, float largo) {
    if (mayor == menor) return largo / 2;
    const float escala = largo / (2 * mayor - 2 * menor);
    return escala * ((valor - menor) + (mayor - menor) / 2);
}

}  // namespace

void DibujarPuntos(Superficie& superficie, const std::vector<PuntoEficiente>& puntos) {
    const auto W = static_cast<float>(superficie.anchoTwips());
    const auto H = static_cast<float>(superficie.altoTwips());
    superficie.limpiar();
    superficie.linea({kIzquierda, H - kAbajo}, {W - kDerecha, H - kAbajo});
    superficie.linea({kIzquierda, kArriba}, {kIzquierda, H - kAbajo});
    superficie.texto({0, kArriba}, QStringLiteral("Tmax"));
    superficie.texto({W / 2 - 150, H - 275}, QStringLiteral("F medio"));
    if (puntos.empty()) return;

    const auto [menorT, mayorT] = std::minmax_element(
        puntos.begin(), puntos.end(),
        [](const PuntoEficiente& a, const PuntoEficiente& b) { return a.tmax < b.tmax; });
    const auto [menorF, mayorF] = std::minmax_element(
        puntos.begin(), puntos.end(),
        [](const PuntoEficiente& a, const PuntoEficiente& b) { return a.fmedio < b.fmedio; });
    const float anchoEje = W - kIzquierda - kDerecha;
    const float altoEje = H - kAbajo - kArriba;
    const char separador = separadorDecimal();
    for (const PuntoEficiente& punto : puntos) {
        const float x = kIzquierda + aEje(punto.fmedio, menorF->fmedio, mayorF->fmedio, anchoEje);
        const float y = H - (kAbajo + aEje(punto.tmax, menorT->tmax, mayorT->tmax, altoEje));
        superficie.circulo({x, y}, kRadio);
        superficie.texto({x - 100, H - 425},
                         QString::fromStdString(formatoCentesimas(punto.fmedio, separador)));
        superficie.linea({x, H - kAbajo}, {x, H - 450});
        superficie.texto({kIzquierda / 3, y - 75}, QString::number(punto.tmax));
        superficie.linea({450, y}, {kIzquierda, y});
    }
}

}  // namespace cronavel
