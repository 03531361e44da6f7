// Preparing a static mesh: normals, closed pieces turned outwards and put
// first, and the corners made into as few vertices as give the same picture.
#include "engine/gl/mesh_prep.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "engine/gl/closed_surface.h"
#include "engine/gl/corner_normals.h"
#include "engine/gl/position_weld.h"

namespace engine {

void Grow(Vec3& lo, Vec3& hi, const Vec3& p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
}

void BoundingSphere(const Vec3& lo, const Vec3& hi, Vec3& center, float& radius) {
    center = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (lo.z + hi.z) * 0.5f};
    const Vec3 half{hi.x - center.x, hi.y - center.y, hi.z - center.z};
    radius = std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z);
}

void PrepareMesh(const MeshData& m, GpuMesh& g, std::vector<float>& vertices, std::vector<uint32_t>& drawn) {
    // Indices that point past the vertices are dropped with their triangle.
    std::vector<uint32_t> indices;
    indices.reserve(m.indices.size());
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        if (m.indices[t] >= m.positions.size() || m.indices[t + 1] >= m.positions.size() ||
            m.indices[t + 2] >= m.positions.size())
            continue;
        indices.insert(indices.end(), {m.indices[t], m.indices[t + 1], m.indices[t + 2]});
    }
    std::vector<Vec3> normals;
    const std::vector<uint32_t> weld = WeldPositions(m.positions);
    CornerNormals(m.positions, indices, weld, normals);
    // Closed pieces have the faces wound inwards turned round, with their
    // normals, so that the faces turned away from the eye can be skipped: a
    // face seen from its other side is lit by the other side's light, which
    // is the turned normal's own light, so nothing seen changes. Their
    // triangles go first, in their order, then the others in theirs.
    std::vector<bool> closed, flip;
    ClosedPieces(m.positions, indices, closed, flip);
    for (size_t t = 0; t < flip.size(); ++t) {
        if (!flip[t]) continue;
        std::swap(indices[3 * t + 1], indices[3 * t + 2]);
        std::swap(normals[3 * t + 1], normals[3 * t + 2]);
        for (size_t k = 3 * t; k < 3 * t + 3; ++k) normals[k] = {-normals[k].x, -normals[k].y, -normals[k].z};
    }
    size_t closedCorners = 0;
    const std::vector<uint32_t> order = ClosedFirst(
        closed.size(), [&](size_t t) { return closed[t]; }, closedCorners);

    // Corners with the same position, normal and texture coordinate become
    // one vertex: a software rasteriser shades each vertex of an indexed draw
    // once per batch instead of once for every corner. The corners keep their
    // exact values, so the picture is the same.
    struct Corner {
        float v[kMeshVertexFloats];
        bool operator==(const Corner& o) const { return std::memcmp(v, o.v, sizeof v) == 0; }
    };
    struct CornerHash {
        size_t operator()(const Corner& c) const {
            uint32_t w[kMeshVertexFloats];
            std::memcpy(w, c.v, sizeof w);
            uint64_t h = 1469598103934665603ull;
            for (uint32_t x : w) h = (h ^ x) * 1099511628211ull;
            return static_cast<size_t>(h);
        }
    };
    std::unordered_map<Corner, uint32_t, CornerHash> unique;
    unique.reserve(indices.size());
    vertices.clear();
    drawn.assign(indices.size(), 0);
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (size_t k = 0; k < order.size(); ++k) {
        const uint32_t i = order[k];
        const Vec3& p = m.positions[indices[i]];
        const Vec2 uv = indices[i] < m.uvs.size() ? m.uvs[indices[i]] : Vec2{};
        const Corner c{{p.x, p.y, p.z, normals[i].x, normals[i].y, normals[i].z, uv.x, uv.y}};
        const auto [at, added] = unique.emplace(c, static_cast<uint32_t>(unique.size()));
        if (added) vertices.insert(vertices.end(), std::begin(c.v), std::end(c.v));
        drawn[k] = at->second;
        Grow(lo, hi, p);
    }
    g.indexCount = static_cast<GLsizei>(drawn.size());
    g.closedIndexCount = static_cast<GLsizei>(closedCorners);
    if (!indices.empty()) {
        BoundingSphere(lo, hi, g.center, g.radius);
        g.boundsMin = lo;
        g.boundsMax = hi;
    }
}

}  // namespace engine
