/*
 * Stores the table's rows 1-based and bounds-checked: row i lives at filas_[i - 1], and any index
 * outside 1..filas() throws std::out_of_range.
 */
#include "core/trabajo.h"

#include <stdexcept>
#include <string>

namespace cronavel {

void TablaTrabajos::recrear(int filas) {
    if (filas < 0) throw std::out_of_range("número de filas negativo");
    filas_.assign(static_cast<std::size_t>(filas), Trabajo{});
}

Trabajo& TablaTrabajos::operator[](int i) {
    if (i < 1 || i > filas()) throw std::out_of_range("fila " + std::to_string(i) + " inexistente");
    return filas_[static_cast<std::size_t>(i - 1)];
}

const Trabajo& TablaTrabajos::operator[](int i) const {
    // The const access reuses the checked non-const one, so both share a single bounds check.
    return const_cast<TablaTrabajos&>(*this)[i];
}

}  // namespace cronavel
