// Decoded pictures and textures: 8-bit RGBA, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;  // the file carried a real alpha channel
    // width * height * 4 bytes, top row first. An image the file cache read
    // names its file in `source`; once a renderer has it in a texture it
    // empties rgba (the texture is the copy) and reads the file again should
    // it need the pixels once more. A texture the game registers empties it
    // as soon as the file is read and checked (TextureLibService::LoadTexture).
    // Images made in code keep their pixels.
    mutable std::vector<uint8_t> rgba;
    std::string source;

    // Empties rgba of an image read from a file (whoever wants the pixels
    // reads the file again); an image made in code keeps them.
    void DropPixels() const {
        if (source.empty()) return;
        rgba.clear();
        rgba.shrink_to_fit();
    }
};

}  // namespace engine
