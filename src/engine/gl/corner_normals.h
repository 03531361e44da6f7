// The normals of a mesh's or a model's corners, worked out here: the file
// formats carry none we could trust.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/types.h"

namespace engine {

// Per-corner normals for triangles (three indices each into `positions`),
// counter-clockwise on screen seen from the front. Corners share a normal with
// the neighbouring faces that meet at less than about 60 degrees, so boxes stay
// crisp and rounded shapes smooth. `weld` maps each position to the first
// position at the same place (see WeldPositions), so seams in the texture
// coordinates do not show as seams in the shading.
void CornerNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                   const std::vector<uint32_t>& weld, std::vector<Vec3>& out);
// The corners at each welded vertex, found once for every frame of a model;
// the other CornerNormals takes it and scratch for the face normals, and
// writes each normal packed as PackedFrameVertex::normal too when given room.
struct CornerAdjacency {
    CornerAdjacency(size_t positionCount, const std::vector<uint32_t>& indices, const std::vector<uint32_t>& weld);
    std::vector<uint32_t> start, around;
};
void CornerNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                   const std::vector<uint32_t>& weld, const CornerAdjacency& adjacency, std::vector<Vec3>& face,
                   std::vector<Vec3>& unit, std::vector<Vec3>& out, uint32_t* packed = nullptr);

}  // namespace engine
