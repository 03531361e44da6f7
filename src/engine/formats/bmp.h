// BMP reader: paletted 1/4/8-bit (also RLE4/RLE8), 16/24/32-bit with or without
// bit fields, bottom-up and top-down, OS/2 and Windows headers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/formats/image.h"

namespace engine {

// Decodes a BMP held in memory. `name` is only used in error messages.
// Throws engine::Error naming the file and the fault for anything malformed.
Image DecodeBmp(const uint8_t* data, size_t size, const std::string& name);

}  // namespace engine
