// BMP reader: paletted 1/4/8-bit (also RLE4/RLE8), 16/24/32-bit with or without
// bit fields, bottom-up and top-down, OS/2 and Windows headers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/formats/image.h"
#include "engine/types.h"

namespace engine {

// Decodes a BMP held in memory. `name` is only used in error messages.
// Throws engine::Error naming the file and the fault for anything malformed,
// including a pixel that names an entry past the palette. Pixels an RLE file
// skips take palette entry 0. Alpha comes from a bit-field alpha mask or the
// alpha mask of a V4/V5 header (Image::hasAlpha); a 40-byte header's spare
// fourth byte of a 32-bit pixel is not alpha. The stated file and image sizes
// are not trusted: the decoder checks what it reads against the real size.
Image DecodeBmp(const uint8_t* data, size_t size, const std::string& name);

}  // namespace engine
