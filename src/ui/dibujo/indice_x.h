#pragma once
// Índice de intervalos horizontales para pintar solo lo que se ve: de un
// dibujo con cientos de miles de primitivas, la parte visible de un dibujo
// acercado tiene unas pocas. Los intervalos se ordenan por su comienzo en
// bloques que guardan el mayor final de los suyos; una consulta salta por
// búsqueda binaria los que empiezan después y, de bloque en bloque, los que
// acaban antes. Construirlo cuesta O(n log n); consultar, O(n / 64 + k log k)
// para k resultados.

#include <cstdint>
#include <utility>
#include <vector>

namespace cronavel {

class IndiceX {
public:
    IndiceX() = default;
    // intervalos[i] = (comienzo, final) del elemento i.
    explicit IndiceX(const std::vector<std::pair<double, double>>& intervalos);

    // Los elementos cuyo intervalo toca [desde, hasta], en orden creciente.
    std::vector<std::uint32_t> tocan(double desde, double hasta) const;

private:
    static constexpr std::size_t kBloque = 64;
    std::vector<std::uint32_t> orden_;  // elementos por comienzo
    std::vector<double> comienzos_;     // el comienzo de orden_[k]
    std::vector<double> finales_;       // el final de orden_[k]
    std::vector<double> mayorFinal_;    // el mayor final de cada bloque
};

}  // namespace cronavel
