// Hand-made closed and open shapes for the tests of back-face skipping:
// quads and cubes wound as the file readers wind them, or not.
#pragma once

#include <cstdint>
#include <algorithm>
#include <utility>

#include "engine/formats/mesh.h"

namespace cube {

using engine::MeshData;
using engine::Vec3;

inline Vec3 Sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A triangle with corners of its own, its bounds grown to hold it.
inline void Triangle(MeshData& m, Vec3 a, Vec3 b, Vec3 c) {
    const uint32_t first = static_cast<uint32_t>(m.positions.size());
    if (m.positions.empty()) m.boundsMin = m.boundsMax = a;
    for (const Vec3& p : {a, b, c}) {
        m.positions.push_back(p);
        m.uvs.push_back({0.5f, 0.5f});
        m.boundsMin = {std::min(m.boundsMin.x, p.x), std::min(m.boundsMin.y, p.y), std::min(m.boundsMin.z, p.z)};
        m.boundsMax = {std::max(m.boundsMax.x, p.x), std::max(m.boundsMax.y, p.y), std::max(m.boundsMax.z, p.z)};
    }
    m.indices.insert(m.indices.end(), {first, first + 1, first + 2});
}

// A quad of two triangles, counter-clockwise seen from the side `outward`
// points to (in the engine's left-handed frame the outward normal of
// (a, b, c) is (c - a) x (b - a)), or the other way round when `inwards`.
inline void Quad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, bool inwards = false) {
    if ((Dot(Cross(Sub(c, a), Sub(b, a)), outward) < 0) != inwards) std::swap(b, d);
    Triangle(m, a, b, c);
    Triangle(m, a, c, d);
}

struct CubeOptions {
    bool inwardTop = false;  // the top (+Y) face wound inwards
    bool noTop = false;
    bool insideOut = false;  // every face wound inwards
};

// A cube's six faces, the top (+Y) last, each face with corners of its own.
inline void Cube(MeshData& m, Vec3 lo, float size, CubeOptions o = {}) {
    const float x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = lo.x + size, y1 = lo.y + size, z1 = lo.z + size;
    const bool io = o.insideOut;
    Quad(m, {x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, {0, 0, -1}, io);
    Quad(m, {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {0, 0, 1}, io);
    Quad(m, {x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, {-1, 0, 0}, io);
    Quad(m, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {1, 0, 0}, io);
    Quad(m, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, {0, -1, 0}, io);
    if (!o.noTop) Quad(m, {x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {0, 1, 0}, io != o.inwardTop);
}

}  // namespace cube
