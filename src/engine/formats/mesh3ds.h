// 3DS reader: every object's vertices, faces and texture coordinates merged into
// one mesh; unknown chunks are skipped. A file's (x, y, z) becomes the engine's
// (x, z, y), which also turns its right-handed winding into ours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/formats/mesh.h"

namespace engine {

MeshData Decode3ds(const uint8_t* data, size_t size, const std::string& name);

}  // namespace engine
