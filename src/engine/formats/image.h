// Decoded pictures and textures: 8-bit RGBA, rows from the top.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;         // the file carried a real alpha channel
    std::vector<uint8_t> rgba;     // width * height * 4 bytes, top row first
};

}  // namespace engine
