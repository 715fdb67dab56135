/*
 * Measures each text primitive of a drawing with the given font and reports which text boxes
 * overlap. TextosMedidos turns font metrics from pixels into twips using the primary screen's
 * logical DPI. Solapes sorts the boxes by their left edge and compares each one only with the
 * boxes that start before it ends. Textos lists the strings in their original order.
 */
#include "textos_medidos.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <sstream>

namespace cronavel {

std::vector<TextoMedido> TextosMedidos(const Dibujo& dibujo, const QFont& letra) {
    const QFontMetricsF metricas(letra);
    // Twips per pixel are 1440 twips per inch divided by logical pixels per inch; at 96 DPI one
    // pixel is 15 twips.
    const double twips = 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    std::vector<TextoMedido> r;
    for (const Primitiva& p : dibujo.primitivas)
        if (p.tipo == Primitiva::Tipo::Texto)
            r.push_back({p.texto,
                         QRectF(p.desde, QSizeF(metricas.horizontalAdvance(p.texto) * twips,
                                                metricas.height() * twips)),
                         p.fija});
    return r;
}

std::vector<std::string> Solapes(const std::vector<TextoMedido>& textos) {
    std::vector<const TextoMedido*> orden;
    for (const TextoMedido& t : textos) orden.push_back(&t);
    // Because the boxes are sorted by left edge, the inner loop can stop at the first box that
    // starts at or past the right edge of box i.
    std::sort(orden.begin(), orden.end(), [](const TextoMedido* a, const TextoMedido* b) {
        return a->caja.left() < b->caja.left();
    });
    std::vector<std::string> r;
    for (std::size_t i = 0; i < orden.size(); ++i)
        for (std::size_t j = i + 1;
             j < orden.size() && orden[j]->caja.left() < orden[i]->caja.right(); ++j)
            if (orden[i]->caja.intersects(orden[j]->caja)) {
                std::ostringstream s;
                s << '"' << orden[i]->texto.toStdString() << "\" en (" << orden[i]->caja.x() << ", "
                  << orden[i]->caja.y() << ") y \"" << orden[j]->texto.toStdString() << "\" en ("
                  << orden[j]->caja.x() << ", " << orden[j]->caja.y() << ")";
                r.push_back(s.str());
            }
    return r;
}

std::vector<QString> Textos(const std::vector<TextoMedido>& textos) {
    std::vector<QString> r;
    for (const TextoMedido& t : textos) r.push_back(t.texto);
    return r;
}

}  // namespace cronavel
