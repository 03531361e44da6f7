// Orienting the pieces of a mesh by walking across shared edges.
#include "engine/gl/closed_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// Each position's first position within `tolerance` on every axis (looked
// up in the neighbouring cells of a grid of that size).
std::vector<uint32_t> WeldNear(const std::vector<Vec3>& positions, float tolerance) {
    struct CellHash {
        size_t operator()(const std::array<int64_t, 3>& c) const {
            return static_cast<size_t>(c[0] * 73856093 ^ c[1] * 19349663 ^ c[2] * 83492791);
        }
    };
    std::unordered_map<std::array<int64_t, 3>, std::vector<uint32_t>, CellHash> cells;
    cells.reserve(positions.size());
    std::vector<uint32_t> weld(positions.size());
    const auto cellOf = [&](float v) { return static_cast<int64_t>(std::floor(v / tolerance)); };
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vec3& p = positions[i];
        const std::array<int64_t, 3> c{cellOf(p.x), cellOf(p.y), cellOf(p.z)};
        uint32_t found = static_cast<uint32_t>(i);
        for (int64_t dx = -1; dx <= 1 && found == i; ++dx)
            for (int64_t dy = -1; dy <= 1 && found == i; ++dy)
                for (int64_t dz = -1; dz <= 1 && found == i; ++dz) {
                    const auto it = cells.find({c[0] + dx, c[1] + dy, c[2] + dz});
                    if (it == cells.end()) continue;
                    for (uint32_t j : it->second) {
                        const Vec3& q = positions[j];
                        if (std::fabs(q.x - p.x) <= tolerance && std::fabs(q.y - p.y) <= tolerance &&
                            std::fabs(q.z - p.z) <= tolerance) {
                            found = j;
                            break;
                        }
                    }
                }
        weld[i] = found;
        if (found == i) cells[c].push_back(found);
    }
    return weld;
}

struct EdgeUse {
    uint64_t key;  // lower welded position << 32 | higher
    uint32_t triangle;
    bool forward;  // the triangle runs from the lower position to the higher
    bool operator<(const EdgeUse& o) const { return key != o.key ? key < o.key : triangle < o.triangle; }
};

// a . (b x c) in double: six times the signed volume of the tetrahedron of
// the origin and the triangle.
double Triple(const Vec3& a, const Vec3& b, const Vec3& c) {
    const double bx = b.x, by = b.y, bz = b.z, cx = c.x, cy = c.y, cz = c.z;
    return a.x * (by * cz - bz * cy) + a.y * (bz * cx - bx * cz) + a.z * (bx * cy - by * cx);
}

}  // namespace

bool ClosedSurface(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                   std::vector<bool>& flip) {
    const size_t triangles = indices.size() / 3;
    flip.assign(triangles, false);
    if (positions.empty() || triangles == 0) return false;
    Vec3 lo = positions[0], hi = positions[0];
    for (const Vec3& p : positions) {
        if (!std::isfinite(p.x + p.y + p.z)) return false;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const float size = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
    const float tolerance = size * 1e-5f;
    // The grid's cells are counted in 64 bits: a mesh lying further from the
    // origin than 2^60 of its cells (or with no size to speak of) is not
    // looked into.
    const float reach = std::max({-lo.x, -lo.y, -lo.z, hi.x, hi.y, hi.z});
    if (!(tolerance > 0) || !(reach / tolerance < 0x1p60f)) return false;
    const std::vector<uint32_t> weld = WeldNear(positions, tolerance);

    std::vector<EdgeUse> edges;
    edges.reserve(indices.size());
    std::vector<bool> covers(triangles, false);
    for (size_t t = 0; t < triangles; ++t) {
        const uint32_t c[3] = {weld[indices[3 * t]], weld[indices[3 * t + 1]], weld[indices[3 * t + 2]]};
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) continue;
        covers[t] = true;
        for (int k = 0; k < 3; ++k) {
            const uint32_t from = c[k], to = c[(k + 1) % 3];
            const uint64_t low = std::min(from, to), high = std::max(from, to);
            edges.push_back({low << 32 | high, static_cast<uint32_t>(t), from < to});
        }
    }
    if (edges.empty()) return false;
    std::sort(edges.begin(), edges.end());

    // An edge of exactly two triangles joins them into one piece; an edge
    // where more meet is checked once the pieces are known.
    std::vector<std::vector<std::pair<uint32_t, bool>>> neighbours(triangles);  // (triangle, wound alike if same way)
    std::vector<std::pair<size_t, size_t>> meeting;  // [first, end) of the uses of such an edge
    for (size_t i = 0; i < edges.size();) {
        size_t end = i + 1;
        while (end < edges.size() && edges[end].key == edges[i].key) ++end;
        const size_t uses = end - i;
        if (uses % 2 != 0) return false;  // an open edge
        if (uses == 2) {
            const EdgeUse& a = edges[i];
            const EdgeUse& b = edges[i + 1];
            if (a.triangle == b.triangle) return false;
            // Wound alike, two neighbours run along their shared edge in opposite directions.
            const bool sameWay = a.forward == b.forward;
            neighbours[a.triangle].push_back({b.triangle, sameWay});
            neighbours[b.triangle].push_back({a.triangle, sameWay});
        } else {
            meeting.push_back({i, end});
        }
        i = end;
    }

    // Walk each piece from its first triangle, turning neighbours to match.
    std::vector<uint32_t> pieceOf(triangles, UINT32_MAX);
    std::vector<std::vector<uint32_t>> pieces;
    for (size_t start = 0; start < triangles; ++start) {
        if (!covers[start] || pieceOf[start] != UINT32_MAX) continue;
        const uint32_t id = static_cast<uint32_t>(pieces.size());
        pieces.emplace_back(1, static_cast<uint32_t>(start));
        std::vector<uint32_t>& piece = pieces.back();
        pieceOf[start] = id;
        for (size_t next = 0; next < piece.size(); ++next) {
            const uint32_t t = piece[next];
            for (const auto& [n, sameWay] : neighbours[t]) {
                const bool wanted = flip[t] != sameWay;
                if (pieceOf[n] == UINT32_MAX) {
                    pieceOf[n] = id;
                    flip[n] = wanted;
                    piece.push_back(n);
                } else if (flip[n] != wanted) {
                    return false;  // one-sided, like a Moebius strip
                }
            }
        }
    }

    // Where several triangles meet at an edge, each piece must run along it
    // both ways alike, so that it closes on its own there.
    std::vector<std::pair<uint32_t, int>> balance;
    for (const auto& [first, end] : meeting) {
        balance.clear();
        for (size_t i = first; i < end; ++i) {
            const uint32_t piece = pieceOf[edges[i].triangle];
            const int way = edges[i].forward != flip[edges[i].triangle] ? 1 : -1;
            auto it = std::find_if(balance.begin(), balance.end(), [&](const auto& b) { return b.first == piece; });
            if (it == balance.end()) balance.push_back({piece, way});
            else it->second += way;
        }
        for (const auto& b : balance)
            if (b.second != 0) return false;
    }

    // Outward winding encloses a positive volume, which in the engine's
    // left-handed frame makes the triple products sum below zero. Taken
    // about a corner of the piece, to keep the sum's rounding small.
    for (const std::vector<uint32_t>& piece : pieces) {
        const Vec3 o = positions[indices[3 * piece[0]]];
        const auto rel = [&](uint32_t i) {
            const Vec3& p = positions[i];
            return Vec3{p.x - o.x, p.y - o.y, p.z - o.z};
        };
        double volume = 0;
        Vec3 pieceLo = o, pieceHi = o;
        for (uint32_t t : piece) {
            const Vec3 a = rel(indices[3 * t]), b = rel(indices[3 * t + 1]), c = rel(indices[3 * t + 2]);
            volume += flip[t] ? -Triple(a, b, c) : Triple(a, b, c);
            for (uint32_t i : {indices[3 * t], indices[3 * t + 1], indices[3 * t + 2]}) {
                const Vec3& p = positions[i];
                pieceLo = {std::min(pieceLo.x, p.x), std::min(pieceLo.y, p.y), std::min(pieceLo.z, p.z)};
                pieceHi = {std::max(pieceHi.x, p.x), std::max(pieceHi.y, p.y), std::max(pieceHi.z, p.z)};
            }
        }
        // A flat piece, such as a plane drawn from both sides as two faces
        // back to back, has nothing inside it: its sum is rounding.
        const double dx = pieceHi.x - pieceLo.x, dy = pieceHi.y - pieceLo.y, dz = pieceHi.z - pieceLo.z;
        const double diagonal = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (!(std::fabs(volume) > 1e-6 * diagonal * diagonal * diagonal)) return false;
        if (volume > 0)
            for (uint32_t t : piece) flip[t] = !flip[t];
    }
    return true;
}

}  // namespace engine
