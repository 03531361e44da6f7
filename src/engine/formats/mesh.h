// A static triangle mesh in engine coordinates (left-handed, Y up).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/types.h"

namespace engine {

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;          // one per position; (0, 0) where the file had none
    std::vector<uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
    Vec3 boundsMin, boundsMax;
    size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
