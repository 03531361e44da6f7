// Uploading an image as a texture, with the mipmap levels averaged on the CPU.
#include "engine/gl/texture_upload.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/file_cache.h"
#include "engine/formats/bmp.h"

namespace engine {

namespace {

// The image's pixels: its own, or, once a renderer has released them, the
// file's again.
const std::vector<uint8_t>& PixelsOf(const Image& image, size_t texels, Image& reread) {
    if (image.rgba.size() >= texels * 4 || image.source.empty()) return image.rgba;
    const std::string bytes = ReadWholeFile(image.source);
    reread = DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image.source);
    if (reread.width != image.width || reread.height != image.height || reread.hasAlpha != image.hasAlpha)
        throw Error(image.source + ": the file changed while the game was running");
    return reread.rgba;
}

// The alpha a texel gets: the file's where the texture is see-through and
// the file has an alpha channel; else opaque, or, see-through, clear where
// the texel is pure black.
uint8_t AlphaOf(const uint8_t* p, bool seeThrough, bool hasAlpha) {
    if (!seeThrough) return 255;
    if (hasAlpha) return p[3];
    return (p[0] == 0 && p[1] == 0 && p[2] == 0) ? 0 : 255;
}

// Levels 1 and on of the bound texture, whose level 0 is w x h texels at
// `data`, each texel the average of 2 x 2 of the level above. They are made
// here: the driver's own mipmap generation costs a software rasteriser a
// shader build and a pass per level.
void UploadSmallerLevels(const uint8_t* data, int w, int h) {
    std::vector<uint8_t> levels[2];
    const uint8_t* src = data;
    int lw = w, lh = h;
    for (GLint level = 1; lw > 1 || lh > 1; ++level) {
        const int nw = std::max(lw / 2, 1), nh = std::max(lh / 2, 1);
        std::vector<uint8_t>& dst = levels[level & 1];
        dst.resize(static_cast<size_t>(nw) * nh * 4);
        for (int y = 0; y < nh; ++y) {
            const int y0 = std::min(2 * y, lh - 1), y1 = std::min(2 * y + 1, lh - 1);
            for (int x = 0; x < nw; ++x) {
                const int x0 = std::min(2 * x, lw - 1), x1 = std::min(2 * x + 1, lw - 1);
                const uint8_t* p00 = src + (static_cast<size_t>(y0) * lw + x0) * 4;
                const uint8_t* p01 = src + (static_cast<size_t>(y0) * lw + x1) * 4;
                const uint8_t* p10 = src + (static_cast<size_t>(y1) * lw + x0) * 4;
                const uint8_t* p11 = src + (static_cast<size_t>(y1) * lw + x1) * 4;
                uint8_t* q = &dst[(static_cast<size_t>(y) * nw + x) * 4];
                for (int c = 0; c < 4; ++c) q[c] = static_cast<uint8_t>((p00[c] + p01[c] + p10[c] + p11[c] + 2) / 4);
            }
        }
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, dst.data());
        src = dst.data();
        lw = nw;
        lh = nh;
    }
}

}  // namespace

GLuint UploadTexture(const Image& image, bool seeThrough, bool mipmapped, const TextureFilter& filter) {
    // An image with nothing usable in it becomes one white texel.
    static const uint8_t kWhite[4] = {255, 255, 255, 255};
    const uint8_t* data = kWhite;
    int w = 1, h = 1;
    const size_t texels =
        static_cast<size_t>(std::max(image.width, 0)) * static_cast<size_t>(std::max(image.height, 0));
    Image reread;
    std::vector<uint8_t> adjusted;  // the pixels with the alpha this texture gives them, where that differs
    const std::vector<uint8_t>& rgba = texels > 0 ? PixelsOf(image, texels, reread) : image.rgba;
    if (texels > 0 && rgba.size() >= texels * 4) {
        data = rgba.data();
        for (size_t i = 0; i < texels; ++i) {
            const uint8_t a = AlphaOf(&rgba[4 * i], seeThrough, image.hasAlpha);
            if (a == rgba[4 * i + 3]) continue;
            if (adjusted.empty()) adjusted.assign(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(texels * 4));
            adjusted[4 * i + 3] = a;
        }
        if (!adjusted.empty()) data = adjusted.data();
        w = image.width;
        h = image.height;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Filters first: a driver sizes the texture's storage by them, and a
    // picture needs no room for smaller levels.
    if (mipmapped) {
        // Between two mipmap levels on graphics hardware; from the nearest
        // one on a software rasteriser, where the second lookup is most of
        // the texturing's cost.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        filter.software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        if (filter.anisotropy > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, filter.anisotropy);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    if (mipmapped) UploadSmallerLevels(data, w, h);
    return id;
}

}  // namespace engine
