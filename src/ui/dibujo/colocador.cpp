#include "ui/dibujo/colocador.h"

#include <cmath>

namespace cronavel {

namespace {

// Una celda del tamaño de un número corto: las cajas colocadas, que no se
// solapan, caben pocas en cada una.
constexpr double kAnchoCelda = 720;
constexpr double kAltoCelda = 240;

}  // namespace

Colocador::Colocador(double huecoX, double huecoY) : huecoX_(huecoX), huecoY_(huecoY) {}

Colocador::Celdas Colocador::celdas(const QRectF& caja) const {
    // La caja con su hueco: toca a las que están en las celdas que pisa así.
    return {static_cast<long long>(std::floor((caja.left() - huecoX_) / kAnchoCelda)),
            static_cast<long long>(std::floor((caja.right() + huecoX_) / kAnchoCelda)),
            static_cast<long long>(std::floor((caja.top() - huecoY_) / kAltoCelda)),
            static_cast<long long>(std::floor((caja.bottom() + huecoY_) / kAltoCelda))};
}

std::uint64_t Colocador::clave(long long x, long long y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
           static_cast<std::uint32_t>(y);
}

bool Colocador::libre(const QRectF& caja) const {
    const Celdas c = celdas(caja);
    for (long long x = c.x0; x <= c.x1; ++x)
        for (long long y = c.y0; y <= c.y1; ++y) {
            const auto it = rejilla_.find(clave(x, y));
            if (it == rejilla_.end()) continue;
            for (const std::uint32_t i : it->second) {
                const QRectF& o = cajas_[i];
                if (caja.left() < o.right() + huecoX_ && o.left() < caja.right() + huecoX_ &&
                    caja.top() < o.bottom() + huecoY_ && o.top() < caja.bottom() + huecoY_)
                    return false;
            }
        }
    return true;
}

void Colocador::ocupar(const QRectF& caja) {
    const auto i = static_cast<std::uint32_t>(cajas_.size());
    cajas_.push_back(caja);
    // Se anota en las celdas que pisa sin hueco; quien busca añade el suyo.
    const Celdas c{static_cast<long long>(std::floor(caja.left() / kAnchoCelda)),
                   static_cast<long long>(std::floor(caja.right() / kAnchoCelda)),
                   static_cast<long long>(std::floor(caja.top() / kAltoCelda)),
                   static_cast<long long>(std::floor(caja.bottom() / kAltoCelda))};
    for (long long x = c.x0; x <= c.x1; ++x)
        for (long long y = c.y0; y <= c.y1; ++y) rejilla_[clave(x, y)].push_back(i);
}

std::optional<QRectF> Colocador::colocar(const std::vector<QRectF>& sitios) {
    for (const QRectF& sitio : sitios)
        if (libre(sitio)) {
            ocupar(sitio);
            return sitio;
        }
    return std::nullopt;
}

}  // namespace cronavel
