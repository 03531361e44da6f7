// 3DS writer: one mesh as one triangle object with texture coordinates, one
// material naming its usual texture, in the chunk layout of 3D Studio files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mesh_kit.h"

namespace assetgen::geo {

struct Object3ds {
    std::string name;      // object name, at most 10 characters kept
    std::string material;  // material name, at most 16 characters kept
    std::string texture;   // file name of the texture the game usually puts on it
};

// Encodes `mesh` (file space, image-space texture coordinates). Throws
// std::logic_error when the mesh exceeds the format's 65535 vertices or faces.
std::vector<uint8_t> Encode3ds(const Mesh& mesh, const Object3ds& info);

// Encodes and writes dataDir/media/<file>.
void Write3ds(const std::string& dataDir, const std::string& file, const Mesh& mesh,
              const Object3ds& info);

}  // namespace assetgen::geo
