// The meshes (3DS) and animated models (MD2) of the free asset set.
#pragma once

#include <string>

namespace assetgen {

// Writes media/*.3ds under `dataDir`: tiles, boxes, vents, signs, diamonds,
// rocks, the volcano, the shot, the brain and sphere, the asteroid.
void WriteMeshes(const std::string& dataDir);

// Writes media/*.md2 under `dataDir`: the alien, the bots, the cuciak, the
// golem, the robot and the saucer.
void WriteModels(const std::string& dataDir);

}  // namespace assetgen
