// Welding positions through a hash of grid cells: with no tolerance a cell is
// one exact place, so the one cell of a position holds its match.
#include "engine/gl/position_weld.h"

#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace engine {

namespace {

using Cell = std::array<int64_t, 3>;

struct CellHash {
    size_t operator()(const Cell& c) const {
        const auto mix = [](int64_t v, uint64_t k) { return static_cast<uint64_t>(v) * k; };
        return static_cast<size_t>(mix(c[0], 73856093u) ^ mix(c[1], 19349663u) ^ mix(c[2], 83492791u));
    }
};

// A coordinate's bits; +0.0f folds -0 into 0 so both land on one place.
int64_t Bits(float v) {
    v += 0.0f;
    uint32_t b;
    std::memcpy(&b, &v, 4);
    return b;
}

}  // namespace

std::vector<uint32_t> WeldPositions(const std::vector<Vec3>& positions, float tolerance) {
    const bool exact = tolerance == 0;
    const auto cellOf = [&](float v) { return exact ? Bits(v) : static_cast<int64_t>(std::floor(v / tolerance)); };
    const auto together = [&](const Vec3& p, const Vec3& q) {
        if (exact) return Bits(q.x) == Bits(p.x) && Bits(q.y) == Bits(p.y) && Bits(q.z) == Bits(p.z);
        return std::fabs(q.x - p.x) <= tolerance && std::fabs(q.y - p.y) <= tolerance &&
               std::fabs(q.z - p.z) <= tolerance;
    };
    const int64_t reach = exact ? 0 : 1;  // the neighbouring cells looked into

    // The kept positions of each cell in the order kept: a chain from `first`
    // to `last` through `next`.
    constexpr uint32_t kEnd = UINT32_MAX;
    struct Chain {
        uint32_t first, last;
    };
    std::unordered_map<Cell, Chain, CellHash> cells;
    cells.reserve(positions.size());
    std::vector<uint32_t> next(positions.size(), kEnd);
    std::vector<uint32_t> weld(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vec3& p = positions[i];
        const Cell c{cellOf(p.x), cellOf(p.y), cellOf(p.z)};
        uint32_t found = static_cast<uint32_t>(i);
        for (int64_t dx = -reach; dx <= reach && found == i; ++dx)
            for (int64_t dy = -reach; dy <= reach && found == i; ++dy)
                for (int64_t dz = -reach; dz <= reach && found == i; ++dz) {
                    const auto it = cells.find({c[0] + dx, c[1] + dy, c[2] + dz});
                    if (it == cells.end()) continue;
                    for (uint32_t j = it->second.first; j != kEnd; j = next[j])
                        if (together(p, positions[j])) {
                            found = j;
                            break;
                        }
                }
        weld[i] = found;
        if (found != i) continue;
        const auto [it, added] = cells.try_emplace(c, Chain{found, found});
        if (added) continue;
        next[it->second.last] = found;
        it->second.last = found;
    }
    return weld;
}

}  // namespace engine
