/*
 * Indexes intervals by start for overlap queries. The constructor orders interval indices by
 * start, keeps starts and ends in that order, and records the largest end of each block of kBloque
 * entries. tocan returns the original indices of intervals overlapping [desde, hasta], ends
 * included, in ascending order.
 */
#include "ui/dibujo/indice_x.h"

#include <algorithm>
#include <numeric>

namespace cronavel {

IndiceX::IndiceX(const std::vector<std::pair<double, double>>& intervalos)
    : orden_(intervalos.size()) {
    std::iota(orden_.begin(), orden_.end(), 0u);
    std::stable_sort(orden_.begin(), orden_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return intervalos[a].first < intervalos[b].first;
    });
    comienzos_.reserve(orden_.size());
    finales_.reserve(orden_.size());
    for (const std::uint32_t i : orden_) {
        comienzos_.push_back(intervalos[i].first);
        finales_.push_back(intervalos[i].second);
    }
    // The last block may be shorter than kBloque.
    for (std::size_t b = 0; b < orden_.size(); b += kBloque) {
        const auto fin =
            finales_.begin() + static_cast<std::ptrdiff_t>(std::min(b + kBloque, finales_.size()));
        mayorFinal_.push_back(
            *std::max_element(finales_.begin() + static_cast<std::ptrdiff_t>(b), fin));
    }
}

std::vector<std::uint32_t> IndiceX::tocan(double desde, double hasta) const {
    std::vector<std::uint32_t> r;
    // Intervals past limite start after hasta and cannot overlap.
    const std::size_t limite = static_cast<std::size_t>(
        std::upper_bound(comienzos_.begin(), comienzos_.end(), hasta) - comienzos_.begin());
    for (std::size_t b = 0; b < limite; b += kBloque) {
        // Every end in this block is before desde, so the whole block is skipped.
        if (mayorFinal_[b / kBloque] < desde) continue;
        for (std::size_t k = b; k < std::min(b + kBloque, limite); ++k)
            if (finales_[k] >= desde) r.push_back(orden_[k]);
    }
    // Results are put back in original index order, not start order.
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace cronavel
