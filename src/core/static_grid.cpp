#include "core/static_grid.h"

#include <algorithm>
#include <cmath>

#include "core/game_state.h"

void StaticGrid::Build(const ObjRec* objects, int16_t last, float reach) {
    builtFor_ = last;
    reach_ = reach;
    start_.clear();
    items_.clear();
    nx_ = nz_ = 0;
    if (last < 0) return;
    float x1 = objects[0].X, x2 = x1, z1 = objects[0].Z, z2 = z1;
    for (int i = 0; i <= last; ++i) {
        x1 = std::min(x1, objects[i].X);
        x2 = std::max(x2, objects[i].X);
        z1 = std::min(z1, objects[i].Z);
        z2 = std::max(z2, objects[i].Z);
    }
    x0_ = x1 - reach - kCell;
    z0_ = z1 - reach - kCell;
    nx_ = static_cast<int>((x2 - x1 + 2 * (reach + kCell)) / kCell) + 1;
    nz_ = static_cast<int>((z2 - z1 + 2 * (reach + kCell)) / kCell) + 1;
    // Each object goes into every cell its square (X ± reach, Z ± reach) touches,
    // counted first, then filled in index order.
    start_.assign(static_cast<size_t>(nx_) * nz_ + 1, 0);
    auto span = [&](const ObjRec& o, int& cx1, int& cx2, int& cz1, int& cz2) {
        cx1 = static_cast<int>((o.X - reach - x0_) / kCell);
        cx2 = static_cast<int>((o.X + reach - x0_) / kCell);
        cz1 = static_cast<int>((o.Z - reach - z0_) / kCell);
        cz2 = static_cast<int>((o.Z + reach - z0_) / kCell);
    };
    for (int i = 0; i <= last; ++i) {
        int cx1, cx2, cz1, cz2;
        span(objects[i], cx1, cx2, cz1, cz2);
        for (int cz = cz1; cz <= cz2; ++cz)
            for (int cx = cx1; cx <= cx2; ++cx) ++start_[static_cast<size_t>(cz) * nx_ + cx + 1];
    }
    for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    items_.resize(start_.back());
    std::vector<uint32_t>& fill = start_;  // advanced per cell below, then restored
    for (int i = 0; i <= last; ++i) {
        int cx1, cx2, cz1, cz2;
        span(objects[i], cx1, cx2, cz1, cz2);
        for (int cz = cz1; cz <= cz2; ++cz)
            for (int cx = cx1; cx <= cx2; ++cx) items_[fill[static_cast<size_t>(cz) * nx_ + cx]++] = static_cast<int16_t>(i);
    }
    // Every cell's start moved to where the next cell starts: shift them back.
    for (size_t c = start_.size() - 1; c > 0; --c) start_[c] = start_[c - 1];
    start_[0] = 0;
}

StaticGrid::Range StaticGrid::Near(float x, float z) const {
    const float fx = (x - x0_) / kCell, fz = (z - z0_) / kCell;
    // Outside the grid (or not a number) nothing can hold the point.
    if (!(fx >= 0 && fx < static_cast<float>(nx_) && fz >= 0 && fz < static_cast<float>(nz_)))
        return {nullptr, nullptr};
    const size_t cell = static_cast<size_t>(static_cast<int>(fz)) * nx_ + static_cast<size_t>(static_cast<int>(fx));
    return {items_.data() + start_[cell], items_.data() + start_[cell + 1]};
}
