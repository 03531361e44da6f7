// Orienting the pieces of a mesh by walking across shared edges.
#include "engine/gl/closed_surface.h"

#include "engine/gl/position_weld.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

struct EdgeUse {
    uint64_t key;  // lower welded position << 32 | higher
    uint32_t triangle;
    bool forward;  // the triangle runs from the lower position to the higher
    bool operator<(const EdgeUse& o) const { return key != o.key ? key < o.key : triangle < o.triangle; }
};

}  // namespace

bool EnclosesVolume(double tripleSum, const Vec3& lo, const Vec3& hi) {
    // A flat piece, such as a plane drawn from both sides as two faces back
    // to back, has nothing inside it: its sum is rounding.
    const double dx = hi.x - lo.x, dy = hi.y - lo.y, dz = hi.z - lo.z;
    const double diagonal = std::sqrt(dx * dx + dy * dy + dz * dz);
    return std::fabs(tripleSum) > 1e-6 * diagonal * diagonal * diagonal;
}

void PieceVolumes(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices, const SurfacePieces& pieces,
                  const std::vector<uint8_t>& wanted, std::vector<double>& volume, std::vector<Vec3>* lo,
                  std::vector<Vec3>* hi) {
    for (size_t p = 0; p < pieces.first.size(); ++p) {
        volume[p] = 0;
        if (lo) (*lo)[p] = (*hi)[p] = positions[indices[3 * pieces.first[p]]];
    }
    for (size_t t = 0; t < pieces.pieceOf.size(); ++t) {
        const uint32_t p = pieces.pieceOf[t];
        if (p == SurfacePieces::kNone || !wanted[p]) continue;
        const Vec3& o = positions[indices[3 * pieces.first[p]]];
        Vec3 c[3];
        for (int k = 0; k < 3; ++k) {
            const Vec3& q = positions[indices[3 * t + k]];
            c[k] = {q.x - o.x, q.y - o.y, q.z - o.z};
            if (lo) {
                (*lo)[p] = {std::min((*lo)[p].x, q.x), std::min((*lo)[p].y, q.y), std::min((*lo)[p].z, q.z)};
                (*hi)[p] = {std::max((*hi)[p].x, q.x), std::max((*hi)[p].y, q.y), std::max((*hi)[p].z, q.z)};
            }
        }
        const double triple = Triple(c[0], c[1], c[2]);
        volume[p] += pieces.flip[t] ? -triple : triple;
    }
}

SurfacePieces FindPieces(const std::vector<uint32_t>& place, const std::vector<uint32_t>& indices) {
    const size_t triangles = indices.size() / 3;
    SurfacePieces out;
    out.pieceOf.assign(triangles, SurfacePieces::kNone);
    out.flip.assign(triangles, false);
    std::vector<EdgeUse> edges;
    edges.reserve(indices.size());
    std::vector<bool> covers(triangles, false);
    for (size_t t = 0; t < triangles; ++t) {
        const uint32_t c[3] = {place[indices[3 * t]], place[indices[3 * t + 1]], place[indices[3 * t + 2]]};
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) continue;
        covers[t] = true;
        for (int k = 0; k < 3; ++k) {
            const uint32_t from = c[k], to = c[(k + 1) % 3];
            const uint64_t low = std::min(from, to), high = std::max(from, to);
            edges.push_back({low << 32 | high, static_cast<uint32_t>(t), from < to});
        }
    }
    std::sort(edges.begin(), edges.end());

    // An edge of exactly two triangles joins them into one piece; an edge
    // where more meet is checked once the pieces are known, and an edge of an
    // odd number of triangles leaves theirs open.
    // At most one across each of a triangle's three edges: (triangle, wound
    // alike if same way).
    struct Neighbours {
        std::pair<uint32_t, bool> across[3];
        uint8_t count = 0;
        void Add(uint32_t t, bool sameWay) { across[count++] = {t, sameWay}; }
    };
    std::vector<Neighbours> neighbours(triangles);
    std::vector<std::pair<size_t, size_t>> meeting;  // [first, end) of the uses of such an edge
    std::vector<bool> onOpenEdge(triangles, false);
    for (size_t i = 0; i < edges.size();) {
        size_t end = i + 1;
        while (end < edges.size() && edges[end].key == edges[i].key) ++end;
        const size_t uses = end - i;
        if (uses % 2 != 0 || (uses == 2 && edges[i].triangle == edges[i + 1].triangle)) {
            for (size_t k = i; k < end; ++k) onOpenEdge[edges[k].triangle] = true;
        } else if (uses == 2) {
            const EdgeUse& a = edges[i];
            const EdgeUse& b = edges[i + 1];
            // Wound alike, two neighbours run along their shared edge in opposite directions.
            const bool sameWay = a.forward == b.forward;
            neighbours[a.triangle].Add(b.triangle, sameWay);
            neighbours[b.triangle].Add(a.triangle, sameWay);
        } else {
            meeting.push_back({i, end});
        }
        i = end;
    }

    // Walk each piece from its first triangle, turning neighbours to match.
    std::vector<uint32_t> walk;
    for (size_t start = 0; start < triangles; ++start) {
        if (!covers[start] || out.pieceOf[start] != SurfacePieces::kNone) continue;
        const uint32_t id = static_cast<uint32_t>(out.first.size());
        out.first.push_back(static_cast<uint32_t>(start));
        bool closed = true;
        walk.assign(1, static_cast<uint32_t>(start));
        out.pieceOf[start] = id;
        for (size_t next = 0; next < walk.size(); ++next) {
            const uint32_t t = walk[next];
            closed = closed && !onOpenEdge[t];
            for (uint8_t k = 0; k < neighbours[t].count; ++k) {
                const auto [n, sameWay] = neighbours[t].across[k];
                const bool wanted = out.flip[t] != sameWay;
                if (out.pieceOf[n] == SurfacePieces::kNone) {
                    out.pieceOf[n] = id;
                    out.flip[n] = wanted;
                    walk.push_back(n);
                } else if (out.flip[n] != wanted) {
                    closed = false;  // one-sided, like a Moebius strip
                }
            }
        }
        out.closed.push_back(closed);
    }

    // Where several triangles meet at an edge, each piece must run along it
    // both ways alike, so that it closes on its own there.
    std::vector<std::pair<uint32_t, int>> balance;
    for (const auto& [first, end] : meeting) {
        balance.clear();
        for (size_t i = first; i < end; ++i) {
            const uint32_t piece = out.pieceOf[edges[i].triangle];
            const int way = edges[i].forward != out.flip[edges[i].triangle] ? 1 : -1;
            auto it = std::find_if(balance.begin(), balance.end(), [&](const auto& b) { return b.first == piece; });
            if (it == balance.end()) balance.push_back({piece, way});
            else it->second += way;
        }
        for (const auto& b : balance)
            if (b.second != 0) out.closed[b.first] = false;
    }
    return out;
}

bool ClosedPieces(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                  std::vector<bool>& closed, std::vector<bool>& flip) {
    const size_t triangles = indices.size() / 3;
    closed.assign(triangles, false);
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
    const SurfacePieces pieces = FindPieces(WeldPositions(positions, tolerance), indices);

    // Outward winding encloses a positive volume, which in the engine's
    // left-handed frame makes the triple products sum below zero.
    const size_t count = pieces.first.size();
    std::vector<double> volume(count);
    std::vector<Vec3> pieceLo(count), pieceHi(count);
    const std::vector<uint8_t> wanted(pieces.closed.begin(), pieces.closed.end());
    PieceVolumes(positions, indices, pieces, wanted, volume, &pieceLo, &pieceHi);
    std::vector<bool> solid(count);
    for (size_t p = 0; p < count; ++p) solid[p] = pieces.closed[p] && EnclosesVolume(volume[p], pieceLo[p], pieceHi[p]);
    bool any = false;
    for (size_t t = 0; t < triangles; ++t) {
        const uint32_t p = pieces.pieceOf[t];
        if (p == SurfacePieces::kNone) {
            closed[t] = true;  // covers nothing: either way
            continue;
        }
        if (!solid[p]) continue;
        closed[t] = any = true;
        flip[t] = pieces.flip[t] != (volume[p] > 0);
    }
    return any;
}

}  // namespace engine
