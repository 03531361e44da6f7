// A mesh's triangles worked out for the GPU on the CPU, and the pieces of
// that work a model's packing shares: the bounds and the drawing order of
// closed pieces first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/formats/mesh.h"
#include "engine/gl/gpu_objects.h"
#include "engine/types.h"

namespace engine {

// Floats per mesh vertex: position, normal, texture coordinate.
constexpr size_t kMeshVertexFloats = 8;

// Works out a mesh's vertices and indices: drops the triangles whose indices
// point past the vertices, gives every corner its normal, turns round the
// faces of closed pieces that are wound inwards and puts those pieces'
// triangles first, and makes corners alike in everything one vertex. Fills
// g's counts and bounds, not its GL names.
void PrepareMesh(const MeshData& m, GpuMesh& g, std::vector<float>& vertices, std::vector<uint32_t>& indices);

// Widens the box from lo to hi to hold p.
void Grow(Vec3& lo, Vec3& hi, const Vec3& p);
// The sphere around the box from lo to hi.
void BoundingSphere(const Vec3& lo, const Vec3& hi, Vec3& center, float& radius);

// The corners of `triangles` triangles (3t, 3t + 1, 3t + 2) in drawing order:
// those of the triangles `closed(t)` takes first, then the others, each in
// their own order; `closedCorners` tells how many come first.
template <typename Closed>
std::vector<uint32_t> ClosedFirst(size_t triangles, const Closed& closed, size_t& closedCorners) {
    std::vector<uint32_t> order;
    order.reserve(3 * triangles);
    for (const bool first : {true, false}) {
        for (uint32_t t = 0; t < triangles; ++t)
            if (closed(t) == first) order.insert(order.end(), {3 * t, 3 * t + 1, 3 * t + 2});
        if (first) closedCorners = order.size();
    }
    return order;
}

}  // namespace engine
