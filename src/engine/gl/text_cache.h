// Text for the 2D layer: faces found through fontconfig ("Arial" resolves to
// the metric-compatible Liberation Sans), opened with SDL2_ttf at the size in
// points on a 96 dpi screen, and every string rendered once into a texture
// that is kept while it is drawn. Strings not drawn for a while are dropped
// and their textures reused, so changing numbers (the frame rate) do not grow
// the cache.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextCache {
public:
    struct Rendered {
        GLuint texture = 0;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The string in white (the caller tints it); nullptr for an empty string
    // or one the font cannot render. Throws engine::Error when no font at all
    // can be found for `face`.
    const Rendered* Get(const std::string& face, float points, const std::string& utf8);
    void EndFrame();

    size_t CachedStrings() const;

    // The font file fontconfig picks for a face name ("" when none).
    static std::string FindFontFile(const std::string& face, int* index);

private:
    struct Font {
        std::string face;
        float points = 0;
        TTF_Font* font = nullptr;
        std::unordered_map<std::string, Rendered> strings;
    };

    Font& FontFor(const std::string& face, float points);

    std::vector<Font> fonts_;
    std::vector<GLuint> spareTextures_;
    std::vector<uint8_t> pixels_;
    uint64_t frame_ = 1;
    size_t lastFont_ = 0;
};

}  // namespace engine
