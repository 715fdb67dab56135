#pragma once
// Colocación de rótulos sin que dos se toquen. Cada rótulo prueba sus sitios
// posibles en el orden que se le dan y se queda en el primero que no toca a
// ninguno ya colocado; si todos tocan, se queda fuera. Con el mismo orden de
// llegada sale siempre lo mismo.
//
// Las cajas se reparten en una rejilla de celdas y cada prueba mira solo las
// de las celdas que pisa: como las cajas colocadas no se solapan, cada celda
// tiene pocas y colocar n rótulos cuesta O(n).

#include <QRectF>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace cronavel {

class Colocador {
public:
    // Dos cajas se tocan si les separan menos de `huecoX` twips en horizontal
    // y menos de `huecoY` en vertical.
    Colocador(double huecoX, double huecoY);

    bool libre(const QRectF& caja) const;
    // Anota una caja, libre o no (un obstáculo que los rótulos evitan).
    void ocupar(const QRectF& caja);
    // La primera de las cajas que está libre, ya anotada; o ninguna.
    std::optional<QRectF> colocar(const std::vector<QRectF>& sitios);

private:
    struct Celdas {
        long long x0, x1, y0, y1;
    };
    Celdas celdas(const QRectF& caja) const;
    static std::uint64_t clave(long long x, long long y);

    double huecoX_;
    double huecoY_;
    std::vector<QRectF> cajas_;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> rejilla_;
};

}  // namespace cronavel
