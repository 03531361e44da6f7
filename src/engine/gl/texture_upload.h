// Images made into GL textures: the alpha a texture gives them, and the
// smaller mipmap levels averaged here.
#pragma once

#include <epoxy/gl.h>

#include "engine/formats/image.h"

namespace engine {

// How the scene's textures are sampled on this machine.
struct TextureFilter {
    bool software = false;  // a software rasteriser draws the frames
    float anisotropy = 0;  // the most the driver allows, up to 8; 0 or 1: none
};

// A new texture of `image` (bound when this returns). `seeThrough`: alpha
// from the file where it has an alpha channel, otherwise pure black texels
// are transparent. Mipmapped, it repeats and is filtered as `filter` says;
// otherwise (a picture for the 2D layer) it has one level and is clamped at
// the edges. An image whose pixels a renderer has dropped is read from its
// file again; one with nothing usable in it becomes one white texel.
GLuint UploadTexture(const Image& image, bool seeThrough, bool mipmapped, const TextureFilter& filter);

}  // namespace engine
