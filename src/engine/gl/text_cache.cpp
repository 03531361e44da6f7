// Finding fonts with fontconfig and rendering strings with SDL2_ttf.
#include "engine/gl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/types.h"

namespace engine {

namespace {
// Strings kept per font before the ones not drawn in the last frames go.
constexpr size_t kKeepStrings = 96;
}  // namespace

// Returns an empty string when nothing is found. Fontconfig matches the nearest font, so the file
// may belong to a face other than the one asked for.
std::string TextCache::FindFontFile(const std::string& face, int* index) {
    if (index) *index = 0;
    if (!FcInit()) return "";
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.empty() ? "sans-serif" : face.c_str()));
    if (!pattern) return "";
    // Both substitutions have to come before FcFontMatch, which relies on the configured aliases
    // and defaults they fill in.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        // The path belongs to the match pattern, so it is copied into the string before that
        // pattern is destroyed below.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        int i = 0;
        // A font collection holds several faces in one file; the index tells which to open.
        if (index && FcPatternGetInteger(match, FC_INDEX, 0, &i) == FcResultMatch) *index = i;
        FcPatternDestroy(match);
    }
    return file;
}

TextCache::TextCache() {
    if (TTF_Init() != 0) throw Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

// Deleting textures needs the GL context still current, and the fonts must be closed before
// TTF_Quit.
TextCache::~TextCache() {
    for (Font& f : fonts_) {
        for (auto& [text, r] : f.strings) glDeleteTextures(1, &r.texture);
        if (f.font) TTF_CloseFont(f.font);
    }
    if (!spareTextures_.empty()) glDeleteTextures(static_cast<GLsizei>(spareTextures_.size()), spareTextures_.data());
    TTF_Quit();
    FcFini();
}

// The returned reference points into the vector, so it holds only until a later call adds a font.
TextCache::Font& TextCache::FontFor(const std::string& face, float points) {
    // Consecutive strings often share a font, so the last one is tried before the search. An index
    // is remembered rather than a pointer because the vector may move its elements when it grows.
    if (lastFont_ < fonts_.size() && fonts_[lastFont_].points == points && fonts_[lastFont_].face == face)
        return fonts_[lastFont_];
    for (size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i].points == points && fonts_[i].face == face) {
            lastFont_ = i;
            return fonts_[i];
        }
    }
    Font f;
    f.face = face;
    f.points = points;
    // Sizes are points on a 96 dpi screen, as the game's window font was:
    // 14.25 points are 19 pixels. SDL_ttf takes whole points, so quarter
    // points are passed at a quarter of the resolution.
    const int quarterPoints = std::max(1, static_cast<int>(std::lround((std::isfinite(points) ? points : 14.25f) * 4)));
    // The generic face is the second try, for when the requested one yields no file or its file
    // does not open.
    for (const std::string& name : {face, std::string("sans-serif")}) {
        int index = 0;
        const std::string file = FindFontFile(name, &index);
        if (file.empty()) continue;
        // 24 dpi is a quarter of 96, which cancels the factor of four: 14.25 points become 57, and
        // 57 * 24 / 72 is 19 pixels.
        f.font = TTF_OpenFontIndexDPI(file.c_str(), quarterPoints, index, 24, 24);
        if (f.font) break;
    }
    // Throwing before the push keeps fonts that failed to open out of the cache.
    if (!f.font) throw Error("no font found for \"" + face + "\" (fontconfig and SDL_ttf found none to open)");
    fonts_.push_back(std::move(f));
    lastFont_ = fonts_.size() - 1;
    return fonts_.back();
}

// Returns null for an empty string or one that could not be rendered. The entry belongs to the
// cache and EndFrame may erase it, so the pointer should be fetched anew each frame.
const TextCache::Rendered* TextCache::Get(const std::string& face, float points, const std::string& utf8) {
    if (utf8.empty()) return nullptr;
    Font& font = FontFor(face, points);
    auto it = font.strings.find(utf8);
    if (it != font.strings.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Rendered r;
    r.lastUsed = frame_;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font.font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface) {
        // RGBA32 means bytes in the order R, G, B, A on any machine, which is what the GL_RGBA
        // upload below reads.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (rgba) {
            r.width = rgba->w;
            r.height = rgba->h;
            // Textures of dropped strings are reused before new ones are made; glTexImage2D gives
            // them fresh storage, so their old size does not matter.
            if (spareTextures_.empty()) {
                glGenTextures(1, &r.texture);
            } else {
                r.texture = spareTextures_.back();
                spareTextures_.pop_back();
            }
            glBindTexture(GL_TEXTURE_2D, r.texture);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            // Surface rows may be padded. GL counts the row length in pixels and SDL the pitch in
            // bytes, hence the division by 4.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, r.width, r.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
            // This is context-wide state, so it is put back for other uploads.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            // No mipmaps are uploaded, and GL's default minifying filter would leave the texture
            // incomplete without them.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            SDL_FreeSurface(rgba);
        }
    }
    // A string that cannot be rendered is remembered too, so it is not tried
    // again every frame.
    auto placed = font.strings.emplace(utf8, r).first;
    return placed->second.texture ? &placed->second : nullptr;
}

void TextCache::EndFrame() {
    for (Font& f : fonts_) {
        // This is a threshold, not a hard limit: a font with 100 strings all in current use keeps
        // all 100.
        if (f.strings.size() <= kKeepStrings) continue;
        for (auto it = f.strings.begin(); it != f.strings.end();) {
            // With frame_ at 10, strings last used in frame 9 or 10 stay, and those from frame 8
            // or earlier go.
            if (it->second.lastUsed + 1 >= frame_) {
                ++it;
                continue;
            }
            // Entries remembered as failures have texture 0, which must not enter the pool.
            if (it->second.texture) spareTextures_.push_back(it->second.texture);
            it = f.strings.erase(it);
        }
    }
    ++frame_;
}

// Strings remembered as failures are counted as well; spare textures are not.
size_t TextCache::CachedStrings() const {
    size_t n = 0;
    for (const Font& f : fonts_) n += f.strings.size();
    return n;
}

}  // namespace engine
