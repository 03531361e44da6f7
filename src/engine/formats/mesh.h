// A static triangle mesh in engine coordinates (left-handed, Y up).
//
// Winding: every triangle is counter-clockwise as seen from outside through an
// engine camera, for 3DS meshes and MD2 models alike. The renderer mirrors one
// axis to reach OpenGL's right-handed frame, so there they are counter-clockwise
// front faces too (glFrontFace(GL_CCW), cull GL_BACK). Because our frame is
// left-handed, the plain cross product (b - a) x (c - a) taken in engine
// coordinates points INTO the model; the outward normal is (c - a) x (b - a).
//
// Texture coordinates: (0, 0) is the top-left corner of the picture, i.e. the
// first texel of Image::rgba (whose rows run from the top); v grows downwards.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/types.h"

namespace engine {

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;          // one per position; (0, 0) where the file had none
    std::vector<uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
    Vec3 boundsMin, boundsMax;      // over every position
    size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
