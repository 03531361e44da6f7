// Corner normals from the faces around each welded vertex: a pass over every
// vertex's corners that tests each pair of faces once.
#include "engine/gl/corner_normals.h"

#include <bit>
#include <cmath>

#include "engine/gl/packed_vertex.h"

namespace engine {

namespace {

Vec3 Sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// `v` at unit length, or `fallback` where v is too short to have a direction;
// `directed` tells which.
Vec3 Normalized(const Vec3& v, const Vec3& fallback, bool& directed) {
    const float len = std::sqrt(Dot(v, v));
    directed = len > 1e-20f;
    if (!directed) return fallback;
    return {v.x / len, v.y / len, v.z / len};
}
Vec3 Normalized(const Vec3& v, const Vec3& fallback) {
    bool directed;
    return Normalized(v, fallback, directed);
}

// Faces meeting at less than this angle share their corner normals (cos 60).
constexpr float kSmoothCos = 0.5f;

}  // namespace

CornerAdjacency::CornerAdjacency(size_t positionCount, const std::vector<uint32_t>& indices,
                                 const std::vector<uint32_t>& weld)
    : start(positionCount + 1, 0), around(indices.size()) {
    // The corners at each welded vertex, in corner order.
    for (uint32_t i : indices) ++start[weld[i] + 1];
    for (size_t v = 0; v < positionCount; ++v) start[v + 1] += start[v];
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (size_t i = 0; i < indices.size(); ++i) around[fill[weld[indices[i]]]++] = static_cast<uint32_t>(i);
}

void CornerNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                   const std::vector<uint32_t>& weld, const CornerAdjacency& adjacency, std::vector<Vec3>& face,
                   std::vector<Vec3>& unit, std::vector<Vec3>& out, uint32_t* packed) {
    const size_t triangles = indices.size() / 3;
    face.resize(triangles);
    unit.resize(triangles);
    for (size_t t = 0; t < triangles; ++t) {
        const Vec3& a = positions[indices[3 * t]];
        const Vec3& b = positions[indices[3 * t + 1]];
        const Vec3& c = positions[indices[3 * t + 2]];
        // Counter-clockwise on screen in our left-handed frame: the outward
        // normal is (c - a) x (b - a).
        face[t] = Cross(Sub(c, a), Sub(b, a));
        unit[t] = Normalized(face[t], {0, 0, 0});
    }
    out.resize(indices.size());
    // A corner's normal sums the faces around its vertex that meet its own
    // at less than 60 degrees, in the order of the corners there. The test
    // is the same both ways round, so each vertex tests each pair once, and
    // corners that take the same faces share one sum.
    constexpr size_t kMaxMasked = 64;
    for (size_t v = 0; v + 1 < adjacency.start.size(); ++v) {
        const uint32_t* at = &adjacency.around[adjacency.start[v]];
        const size_t n = adjacency.start[v + 1] - adjacency.start[v];
        auto fallback = [&](size_t t) {
            return unit[t].x == 0 && unit[t].y == 0 && unit[t].z == 0 ? Vec3{0, 1, 0} : unit[t];
        };
        if (n > kMaxMasked) {
            for (size_t j = 0; j < n; ++j) {
                const size_t t = at[j] / 3;
                Vec3 sum{0, 0, 0};
                for (size_t k = 0; k < n; ++k) {
                    const size_t u = at[k] / 3;
                    if (u == t || Dot(unit[u], unit[t]) > kSmoothCos)
                        sum = {sum.x + face[u].x, sum.y + face[u].y, sum.z + face[u].z};
                }
                out[at[j]] = Normalized(sum, fallback(t));
                if (packed) packed[at[j]] = PackNormal(out[at[j]]);
            }
            continue;
        }
        struct Face {
            float x, y, z;
            uint32_t t;
        } faces[kMaxMasked];  // the corners' own faces, left unset past n
        for (size_t j = 0; j < n; ++j) {
            const uint32_t t = at[j] / 3;
            faces[j] = {unit[t].x, unit[t].y, unit[t].z, t};
        }
        uint64_t takes[kMaxMasked];
        for (size_t j = 0; j < n; ++j) takes[j] = uint64_t{1} << j;
        for (size_t j = 0; j < n; ++j) {
            const Face a = faces[j];
            uint64_t row = takes[j];
            for (size_t k = j + 1; k < n; ++k) {
                const Face& b = faces[k];
                const uint64_t take = (b.t == a.t) | (b.x * a.x + b.y * a.y + b.z * a.z > kSmoothCos);
                row |= take << k;
                takes[k] |= take << j;
            }
            takes[j] = row;
        }
        struct Sum {
            float x, y, z;
            bool directed;  // long enough to give the normal
        } sums[kMaxMasked];  // left unset until used
        for (size_t j = 0; j < n; ++j) {
            size_t same = 0;
            while (same < j && takes[same] != takes[j]) ++same;
            if (same < j) {
                // The same faces in the same order: the same sum.
                sums[j] = sums[same];
                if (sums[j].directed) {
                    out[at[j]] = out[at[same]];
                    if (packed) packed[at[j]] = packed[at[same]];
                    continue;
                }
            } else {
                Vec3 sum{0, 0, 0};
                for (uint64_t bits = takes[j]; bits != 0; bits &= bits - 1) {
                    const size_t u = at[std::countr_zero(bits)] / 3;
                    sum = {sum.x + face[u].x, sum.y + face[u].y, sum.z + face[u].z};
                }
                sums[j] = {sum.x, sum.y, sum.z, false};
            }
            out[at[j]] = Normalized({sums[j].x, sums[j].y, sums[j].z}, fallback(at[j] / 3), sums[j].directed);
            if (packed) packed[at[j]] = PackNormal(out[at[j]]);
        }
    }
}

void CornerNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                   const std::vector<uint32_t>& weld, std::vector<Vec3>& out) {
    const CornerAdjacency adjacency(positions.size(), indices, weld);
    std::vector<Vec3> face, unit;
    CornerNormals(positions, indices, weld, adjacency, face, unit, out);
}

}  // namespace engine
