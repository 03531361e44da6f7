// BMP files as every reader knows them: 24-bit bottom-up for opaque pictures
// and textures, 32-bit with a BITMAPV4 header and an alpha mask for textures
// with soft see-through parts, and 16-bit 5-6-5 bit fields (ordered dither)
// for the full-screen pictures, which keeps the data folder small.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

std::vector<uint8_t> EncodeBmp24(const Canvas& c);
std::vector<uint8_t> EncodeBmp32(const Canvas& c);
std::vector<uint8_t> EncodeBmp16(const Canvas& c);

// Rounds every pixel to the 5-6-5 colour the 16-bit writer will store (with the
// same dither, which depends on the pixel's place), so pictures cut from this
// one and written at 24 bits match it exactly. (x0, y0): the canvas' place on
// screen, which keeps the dither pattern aligned between a picture and its cuts.
void DitherTo565(Canvas& c, int x0 = 0, int y0 = 0);

void WriteBmp24(const std::string& path, const Canvas& c);
void WriteBmp32(const std::string& path, const Canvas& c);
void WriteBmp16(const std::string& path, const Canvas& c);

}  // namespace assetgen
