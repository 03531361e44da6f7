// MD2 writer: one triangle list with skin coordinates and any number of
// frames, each compressed to 8 bits per axis with its own scale and offset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mesh_kit.h"

namespace assetgen::geo {

struct Md2Frame {
    std::string name;        // at most 15 characters are kept
    std::vector<V3> points;  // one per vertex of the topology mesh, file space
};

struct Md2Model {
    int skinWidth = 256, skinHeight = 256;
    std::string skinName;    // path stored in the skin table, e.g. "media/alien.bmp"
    Mesh topology;           // triangles and skin coordinates (its positions are unused)
    std::vector<Md2Frame> frames;
};

// Encodes the model. Throws std::logic_error for a model beyond the format's
// limits (2048 vertices, 4096 triangles, 512 frames) or with ragged frames.
std::vector<uint8_t> EncodeMd2(const Md2Model& model);

// Encodes and writes dataDir/media/<file>.
void WriteMd2(const std::string& dataDir, const std::string& file, const Md2Model& model);

}  // namespace assetgen::geo
