/*
 * Measures text width in twips for label layout. For each font it builds a table once: the advance
 * of each digit, the space and the minus sign, plus the kerning adjustment of every neighbouring
 * pair. Numeric labels are then summed from that table, and any other text falls back to the font
 * metrics.
 */
#include "ui/dibujo/medida_texto.h"

#include "ui/base/twips.h"

namespace cronavel {

MedidaTexto::MedidaTexto(const QFont& letra)
    : metricas_(letra),
      twipsPorPixel_(1440.0 / puntosPorPulgada()),
      alto_((metricas_.ascent() + metricas_.descent()) * twipsPorPixel_),
      anchoMaximo_(metricas_.maxWidth() * twipsPorPixel_) {
    for (std::size_t i = 0; i < kCifras.size(); ++i)
        avances_[i] = metricas_.horizontalAdvance(QChar(kCifras[i]));
    // Each adjustment is what a pair measures beyond its two lone advances. So ancho("11") is
    // twice the advance of '1' plus ajustes_[1][1], which equals the font's own advance for "11".
    for (std::size_t i = 0; i < kCifras.size(); ++i)
        for (std::size_t j = 0; j < kCifras.size(); ++j)
            ajustes_[i][j] =
                metricas_.horizontalAdvance(QString(QChar(kCifras[i])) + QChar(kCifras[j])) -
                avances_[i] - avances_[j];
}

namespace {

// El lugar de un carácter en la tabla de cifras, o -1.
int lugarCifra(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u == u' ') return 10;
    if (u == u'-') return 11;
    return -1;
}

}  // namespace

double MedidaTexto::ancho(const QString& texto) const {
    double suma = 0;
    int anterior = -1;
    for (const QChar c : texto) {
        const int i = lugarCifra(c);
        // One character outside the table sends the whole text to the font metrics; an empty text
        // sums to 0.
        if (i < 0) return metricas_.horizontalAdvance(texto) * twipsPorPixel_;
        suma += avances_[static_cast<std::size_t>(i)];
        if (anterior >= 0)
            suma += ajustes_[static_cast<std::size_t>(anterior)][static_cast<std::size_t>(i)];
        anterior = i;
    }
    return suma * twipsPorPixel_;
}

}  // namespace cronavel
