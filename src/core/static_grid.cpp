#include "core/static_grid.h"

#include <algorithm>
#include <cmath>

#include "core/game_state.h"

namespace {

// Squares are entered one unit wider than the widest test: a test that is
// written as |x - X| < h rounds its difference, and the slack keeps every point
// it can pass inside a cell of the square.
constexpr float kSlack = 1;

}  // namespace

void StaticGrid::Build(const ObjRec* objects, int16_t last, float reach) {
    builtFor_ = last;
    reach_ = reach;
    cells_.clear();
    items_.clear();
    nx_ = nz_ = 0;
    if (last < 0) return;
    const float r = reach + kSlack;
    float x1 = objects[0].X, z1 = objects[0].Z;
    for (int i = 0; i <= last; ++i) {
        x1 = std::min(x1, objects[i].X);
        z1 = std::min(z1, objects[i].Z);
    }
    x0_ = x1 - r - kCell;
    z0_ = z1 - r - kCell;
    struct Span {
        int x1, x2, z1, z2;
    };
    auto span = [&](const ObjRec& o) {
        return Span{static_cast<int>((o.X - r - x0_) * kPerCell),
                    static_cast<int>((o.X + r - x0_) * kPerCell),
                    static_cast<int>((o.Z - r - z0_) * kPerCell),
                    static_cast<int>((o.Z + r - z0_) * kPerCell)};
    };
    for (int i = 0; i <= last; ++i) {
        const Span s = span(objects[i]);
        nx_ = std::max(nx_, s.x2 + 1);
        nz_ = std::max(nz_, s.z2 + 1);
    }
    // Each object goes into every cell its square touches: counted first, then
    // filled in index order, `end` serving as the cell's cursor.
    cells_.assign(static_cast<size_t>(nx_) * static_cast<size_t>(nz_), Cell{});
    auto forCells = [&](const Span& s, auto&& act) {
        for (int cz = s.z1; cz <= s.z2; ++cz)
            for (int cx = s.x1; cx <= s.x2; ++cx) act(cells_[CellAt(cx, cz)]);
    };
    for (int i = 0; i <= last; ++i) forCells(span(objects[i]), [](Cell& c) { ++c.end; });
    uint32_t total = 0;
    for (Cell& c : cells_) {
        c.first = total;
        total += c.end;
        c.end = c.first;
    }
    items_.resize(total);
    for (int i = 0; i <= last; ++i) {
        const float y = objects[i].Y;
        forCells(span(objects[i]), [&](Cell& c) {
            items_[c.end++] = static_cast<int16_t>(i);
            // A Y that is not a number fails every test of height; it is left out.
            if (y < c.yMin) c.yMin = y;
            if (y > c.yMax) c.yMax = y;
        });
    }
}

StaticGrid::Range StaticGrid::Near(float x, float z) const {
    const float fx = (x - x0_) * kPerCell, fz = (z - z0_) * kPerCell;
    // Outside the grid (or not a number) nothing can hold the point.
    if (!(fx >= 0 && fx < static_cast<float>(nx_) && fz >= 0 && fz < static_cast<float>(nz_)))
        return {nullptr, nullptr};
    const Cell& c = cells_[CellAt(static_cast<int>(fx), static_cast<int>(fz))];
    return {items_.data() + c.first, items_.data() + c.end, c.yMin, c.yMax};
}
