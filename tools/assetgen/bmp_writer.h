// BMP files as every reader knows them: 24-bit bottom-up for opaque pictures
// and textures, 32-bit with a BITMAPV4 header and an alpha mask for textures
// with soft see-through parts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

std::vector<uint8_t> EncodeBmp24(const Canvas& c);
std::vector<uint8_t> EncodeBmp32(const Canvas& c);

void WriteBmp24(const std::string& path, const Canvas& c);
void WriteBmp32(const std::string& path, const Canvas& c);

}  // namespace assetgen
