// 3DS reader: every object's vertices, faces and texture coordinates merged into
// one mesh; unknown chunks (materials, lights, cameras, keyframes) are skipped.
// A file's (x, y, z) becomes the engine's (x, z, y). 3DS faces are
// counter-clockwise seen from outside in the file's right-handed frame; the
// axis swap mirrors the model and our frame is left-handed, so on screen they
// stay counter-clockwise and the file's vertex order is kept (see mesh.h).
// A 3DS v coordinate counts from the bottom of the picture; it is flipped to
// ours (from the top). Vertices are taken as stored (3DS keeps them in world
// space; the object's local matrix is not applied again).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/formats/mesh.h"

namespace engine {

// `name` is only used in error messages. Throws engine::Error naming the file
// and the fault for anything malformed, and for a file without triangles.
MeshData Decode3ds(const uint8_t* data, size_t size, const std::string& name);

}  // namespace engine
