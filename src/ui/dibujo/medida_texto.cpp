#include "ui/dibujo/medida_texto.h"

#include "ui/base/twips.h"

namespace cronavel {

MedidaTexto::MedidaTexto(const QFont& letra)
    : metricas_(letra),
      twipsPorPixel_(1440.0 / puntosPorPulgada()),
      alto_((metricas_.ascent() + metricas_.descent()) * twipsPorPixel_),
      anchoMaximo_(metricas_.maxWidth() * twipsPorPixel_) {}

double MedidaTexto::ancho(const QString& texto) const {
    return metricas_.horizontalAdvance(texto) * twipsPorPixel_;
}

}  // namespace cronavel
