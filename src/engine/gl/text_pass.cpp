// The glyph atlases, the layout of a string and the drawing of a frame's text.
#include "engine/gl/text_pass.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <deque>

#include "engine/gl/gl_util.h"
#include "engine/types.h"

namespace engine {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;  // pixels from the top left of the picture
layout(location = 1) in vec4 aColor;
layout(location = 2) in ivec2 aOriginA;  // a glyph's top-left pixel on the screen
layout(location = 3) in uvec4 aRectA;    // and its rectangle in the atlas
layout(location = 4) in ivec2 aOriginB;
layout(location = 5) in uvec4 aRectB;
uniform vec2 uHalfSize;  // half the drawn picture's size in pixels
out vec2 vPos;
out vec4 vColor;
flat out ivec2 vOriginA, vOriginB;
flat out ivec4 vRectA, vRectB;
void main() {
    vPos = aPos;
    vColor = aColor;
    vOriginA = aOriginA;
    vRectA = ivec4(aRectA);
    vOriginB = aOriginB;
    vRectB = ivec4(aRectB);
    gl_Position = vec4(aPos.x / uHalfSize.x - 1.0, 1.0 - aPos.y / uHalfSize.y, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
uniform sampler2D uAtlas;
in vec2 vPos;
in vec4 vColor;
flat in ivec2 vOriginA, vOriginB;
flat in ivec4 vRectA, vRectB;
out vec4 fragColor;
// A glyph's coverage of the pixel: 0 outside its rectangle.
float Coverage(ivec2 pixel, ivec2 origin, ivec4 rect) {
    ivec2 at = pixel - origin;
    if (any(lessThan(at, ivec2(0))) || any(greaterThanEqual(at, rect.zw))) return 0.0;
    return texelFetch(uAtlas, rect.xy + at, 0).r;
}
void main() {
    ivec2 pixel = ivec2(floor(vPos));
    float a = Coverage(pixel, vOriginA, vRectA);
    float b = Coverage(pixel, vOriginB, vRectB);
    // Where glyphs overlap SDL_ttf ors their coverage bytes.
    if (b > 0.0) a = a > 0.0 ? float(uint(a * 255.0 + 0.5) | uint(b * 255.0 + 0.5)) / 255.0 : b;
    if (a == 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Glyphs every font renders when it opens: printable ASCII, the letters and
// signs of ISO 8859-2 (the Slovak texts' Latin-2) and the arrows of the
// options screen's key hints.
constexpr char32_t kLatin2[] = {0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E,
                                0x0164, 0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E,
                                0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154,
                                0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB,
                                0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6,
                                0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1,
                                0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B,
                                0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
                                0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};
constexpr char32_t kArrows[] = {0x2190, 0x2191, 0x2192, 0x2193};

constexpr size_t kFirstQuads = 1024;  // the vertex buffer's first size: a full options screen is about 700
constexpr int kAtlasWidth = 512;

// A 26.6 position as SDL_ttf turns it into pixels: the whole pixel at or below.
int FloorPixels(int v) { return (v & -64) / 64; }

}  // namespace

struct TextPass::Font {
    std::string face;
    float points = 0;
    TTF_Font* ttf = nullptr;  // renders the glyphs
    FT_Face ftFace = nullptr;  // the same file at the same size, for HarfBuzz
    hb_font_t* hb = nullptr;
    int ascent = 0;
    std::vector<int32_t> slotOf;  // per glyph index of the face: its place in `glyphs`, or -1
    std::deque<Glyph> glyphs;  // stays where it is while more are added
    // The atlas: coverage bytes, filled in shelves from the top.
    GLuint texture = 0;
    int width = kAtlasWidth, height = 64, uploadedHeight = 0;
    std::vector<uint8_t> pixels;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool dirty = true;

    // A place for a w x h glyph (the atlas grows down when full); false when
    // the driver's largest texture cannot hold it.
    bool Pack(int w, int h, int& u, int& v) {
        if (w > width) return false;
        if (shelfX + w > width) {
            shelfY += shelfHeight;
            shelfX = shelfHeight = 0;
        }
        GLint maxSize = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
        int grown = height;
        while (shelfY + h > grown) grown *= 2;
        if (grown > maxSize) return false;
        if (grown != height) {
            height = grown;
            pixels.resize(static_cast<size_t>(width) * height, 0);
        }
        u = shelfX;
        v = shelfY;
        shelfX += w;
        shelfHeight = std::max(shelfHeight, h);
        return true;
    }
};

std::string TextPass::FindFontFile(const std::string& face, int* index) {
    if (index) *index = 0;
    if (!FcInit()) return "";
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.empty() ? "sans-serif" : face.c_str()));
    if (!pattern) return "";
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        int i = 0;
        if (index && FcPatternGetInteger(match, FC_INDEX, 0, &i) == FcResultMatch) *index = i;
        FcPatternDestroy(match);
    }
    return file;
}

TextPass::TextPass() {
    if (TTF_Init() != 0) throw Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    if (FT_Init_FreeType(&library_) != 0) {
        TTF_Quit();
        throw Error("cannot start FreeType");
    }
    shaping_ = hb_buffer_create();
    program_ = BuildProgram("text", kVertex, kFragment);
    uAtlas_ = glGetUniformLocation(program_, "uAtlas");
    uHalfSize_ = glGetUniformLocation(program_, "uHalfSize");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const GLsizei stride = sizeof(Vertex);
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribIPointer(2, 2, GL_INT, stride, at(offsetof(Vertex, ax)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 4, GL_UNSIGNED_SHORT, stride, at(offsetof(Vertex, au)));
    glEnableVertexAttribArray(4);
    glVertexAttribIPointer(4, 2, GL_INT, stride, at(offsetof(Vertex, bx)));
    glEnableVertexAttribArray(5);
    glVertexAttribIPointer(5, 4, GL_UNSIGNED_SHORT, stride, at(offsetof(Vertex, bu)));
    glBindVertexArray(0);
    Reserve(kFirstQuads);
    vertices_.reserve(kFirstQuads * 4);
    placed_.reserve(256);
    edges_.reserve(512);
    codepoints_.reserve(256);
    runs_.reserve(64);
}

TextPass::~TextPass() {
    for (const std::unique_ptr<Font>& f : fonts_) {
        glDeleteTextures(1, &f->texture);
        if (f->hb) hb_font_destroy(f->hb);
        if (f->ftFace) FT_Done_Face(f->ftFace);
        if (f->ttf) TTF_CloseFont(f->ttf);
    }
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
    hb_buffer_destroy(shaping_);
    FT_Done_FreeType(library_);
    TTF_Quit();
    FcFini();
}

TextPass::Font& TextPass::FontFor(const std::string& face, float points) {
    if (lastFont_ < fonts_.size() && fonts_[lastFont_]->points == points && fonts_[lastFont_]->face == face)
        return *fonts_[lastFont_];
    for (size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i]->points == points && fonts_[i]->face == face) {
            lastFont_ = i;
            return *fonts_[i];
        }
    }
    auto f = std::make_unique<Font>();
    f->face = face;
    f->points = points;
    // Sizes are points on a 96 dpi screen, as the game's window font was:
    // 14.25 points are 19 pixels. SDL_ttf takes whole points, so quarter
    // points are passed at a quarter of the resolution.
    const int quarterPoints = std::max(1, static_cast<int>(std::lround((std::isfinite(points) ? points : 14.25f) * 4)));
    for (const std::string& name : {face, std::string("sans-serif")}) {
        int index = 0;
        const std::string file = FindFontFile(name, &index);
        if (file.empty()) continue;
        f->ttf = TTF_OpenFontIndexDPI(file.c_str(), quarterPoints, index, 24, 24);
        if (!f->ttf) continue;
        // The face SDL_ttf shapes with, set up as it sets up its own.
        if (FT_New_Face(library_, file.c_str(), index, &f->ftFace) == 0) {
            if (FT_IS_SCALABLE(f->ftFace)) FT_Set_Char_Size(f->ftFace, 0, quarterPoints * 64, 24, 24);
            else if (f->ftFace->num_fixed_sizes > 0)
                FT_Select_Size(f->ftFace, std::clamp(quarterPoints, 0, f->ftFace->num_fixed_sizes - 1));
            f->hb = hb_ft_font_create(f->ftFace, nullptr);
            hb_ft_font_set_load_flags(f->hb, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL);
            break;
        }
        TTF_CloseFont(f->ttf);
        f->ttf = nullptr;
    }
    if (!f->ttf) throw Error("no font found for \"" + face + "\" (fontconfig and SDL_ttf found none to open)");
    f->ascent = TTF_FontAscent(f->ttf);
    f->slotOf.assign(static_cast<size_t>(std::max<FT_Long>(f->ftFace->num_glyphs, 1)), -1);
    // Wide enough for the widest glyph of a large size.
    while (f->width < 2 * TTF_FontHeight(f->ttf)) f->width *= 2;
    f->pixels.assign(static_cast<size_t>(f->width) * f->height, 0);
    glGenTextures(1, &f->texture);
    glBindTexture(GL_TEXTURE_2D, f->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    fonts_.push_back(std::move(f));
    lastFont_ = fonts_.size() - 1;
    Font& font = *fonts_.back();
    auto render = [&](char32_t c) { GlyphFor(font, FT_Get_Char_Index(font.ftFace, c), c); };
    for (char32_t c = 0x20; c < 0x7F; ++c) render(c);
    for (char32_t c : kLatin2) render(c);
    for (char32_t c : kArrows) render(c);
    return font;
}

const TextPass::Glyph& TextPass::GlyphFor(Font& font, uint32_t glyphIndex, uint32_t codepoint) {
    static const Glyph kNone;
    if (glyphIndex >= font.slotOf.size()) return kNone;
    if (font.slotOf[glyphIndex] >= 0) return font.glyphs[static_cast<size_t>(font.slotOf[glyphIndex])];
    // A glyph not met before. SDL_ttf renders characters, not glyph indices,
    // so it is rendered from the character HarfBuzz made it of (the same
    // glyph unless the font substitutes one, which Latin text fonts do not).
    Glyph g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font.ttf, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        g.left = minX;
        g.top = maxY;
        const int w = maxX - minX, h = maxY - minY;
        SDL_Surface* s =
            w > 0 && h > 0 ? TTF_RenderGlyph32_Blended(font.ttf, codepoint, SDL_Color{255, 255, 255, 255}) : nullptr;
        // The glyph stands in its surface where a one-glyph line puts it: at
        // its bearings from the pen, moved in when they point outside.
        const int sx = std::max(minX, 0), sy = std::max(font.ascent - maxY, 0);
        int u = 0, v = 0;
        if (s && s->format->BytesPerPixel == 4 && sx + w <= s->w && sy + h <= s->h && font.Pack(w, h, u, v)) {
            const uint8_t shift = s->format->Ashift;
            for (int y = 0; y < h; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                                    static_cast<size_t>(sy + y) * s->pitch);
                uint8_t* out = &font.pixels[static_cast<size_t>(v + y) * font.width + u];
                for (int x = 0; x < w; ++x) out[x] = static_cast<uint8_t>(row[sx + x] >> shift);
            }
            g.u = static_cast<uint16_t>(u);
            g.v = static_cast<uint16_t>(v);
            g.w = static_cast<uint16_t>(w);
            g.h = static_cast<uint16_t>(h);
            font.dirty = true;
        }
        if (s) SDL_FreeSurface(s);
    }
    font.slotOf[glyphIndex] = static_cast<int32_t>(font.glyphs.size());
    font.glyphs.push_back(g);
    return font.glyphs.back();
}

void TextPass::Layout(Font& font, const TextItem& item, const Frame2D& frame) {
    const char* text = item.text.c_str();
    hb_buffer_clear_contents(shaping_);
    hb_buffer_set_direction(shaping_, HB_DIRECTION_LTR);
    hb_buffer_set_script(shaping_, HB_SCRIPT_UNKNOWN);
    hb_buffer_add_utf8(shaping_, text, -1, 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(shaping_, &count);
    if (count == 0) return;
    // The characters, by the byte they start at (HarfBuzz's clusters).
    codepoints_.resize(std::strlen(text) + 1);
    for (unsigned i = 0; i < count; ++i) codepoints_[info[i].cluster] = info[i].codepoint;
    hb_shape(font.hb, shaping_, nullptr, 0);
    info = hb_buffer_get_glyph_infos(shaping_, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(shaping_, &count);

    // Pen positions in 1/64 pixel; every glyph at the whole pixel below its
    // pen, offset by its bearings, as SDL_ttf puts it into its surface.
    placed_.clear();
    int pen = 0, minX = 0, minY = 0;
    for (unsigned i = 0; i < count; ++i) {
        const Glyph& g = GlyphFor(font, info[i].codepoint, codepoints_[info[i].cluster]);
        const int x = FloorPixels(pen + pos[i].x_offset) + g.left;
        const int y = FloorPixels(font.ascent * 64 - pos[i].y_offset) - g.top;
        pen += pos[i].x_advance;
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        if (g.w > 0 && g.h > 0) placed_.push_back({x, y, &g});
    }
    if (placed_.empty()) return;
    // The line's surface starts at the item's position; a glyph that would
    // stand left of or above it moves the whole line.
    const int originX = static_cast<int>(std::lround(frame.X(item.position.x, item.anchor))) - minX;
    const int originY = static_cast<int>(std::lround(frame.Y(item.position.y))) - minY;
    int left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
    for (Placed& p : placed_) {
        p.x += originX;
        p.y += originY;
        left = std::min(left, p.x);
        right = std::max(right, p.x + p.glyph->w);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y + p.glyph->h);
    }
    if (left >= frame.width || top >= frame.height || right <= 0 || bottom <= 0) return;  // parked off screen

    // Columns between glyph edges: each is drawn once, from the one or two
    // glyphs that cover it, so overlapping glyphs combine as in SDL_ttf.
    edges_.clear();
    for (const Placed& p : placed_) {
        edges_.push_back(p.x);
        edges_.push_back(p.x + p.glyph->w);
    }
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
    const Rgba c = ToRgba(item.color);
    const float rgba[4] = {c.r, c.g, c.b, c.a};
    const Placed* openA = nullptr;
    const Placed* openB = nullptr;
    int openFrom = 0, openTo = 0;
    auto flush = [&] {
        if (openA) AddQuad(openFrom, openTo, openA, openB, rgba);
        openA = openB = nullptr;
    };
    for (size_t e = 0; e + 1 < edges_.size(); ++e) {
        const int x0 = edges_[e], x1 = edges_[e + 1];
        const Placed* cover[2] = {nullptr, nullptr};
        int covering = 0;
        for (const Placed& p : placed_)
            if (p.x <= x0 && p.x + p.glyph->w >= x1 && covering++ < 2) cover[covering - 1] = &p;
        if (covering > 2) {
            // More than two glyphs in one column, which no text of the game
            // has: the third and later are blended over the first two.
            flush();
            AddQuad(x0, x1, cover[0], cover[1], rgba);
            int n = 0;
            for (const Placed& p : placed_)
                if (p.x <= x0 && p.x + p.glyph->w >= x1 && n++ >= 2) AddQuad(x0, x1, &p, nullptr, rgba);
            continue;
        }
        if (openA && (cover[0] != openA || cover[1] != openB || openTo != x0)) flush();
        if (!cover[0]) continue;
        if (!openA) {
            openA = cover[0];
            openB = cover[1];
            openFrom = x0;
        }
        openTo = x1;
    }
    flush();
}

void TextPass::AddQuad(int x0, int x1, const Placed* a, const Placed* b, const float* rgba) {
    int y0 = a->y, y1 = a->y + a->glyph->h;
    if (b) {
        y0 = std::min(y0, b->y);
        y1 = std::max(y1, b->y + b->glyph->h);
    }
    Vertex v{};
    v.r = rgba[0];
    v.g = rgba[1];
    v.b = rgba[2];
    v.a = rgba[3];
    v.ax = a->x;
    v.ay = a->y;
    v.au = a->glyph->u;
    v.av = a->glyph->v;
    v.aw = a->glyph->w;
    v.ah = a->glyph->h;
    if (b) {
        v.bx = b->x;
        v.by = b->y;
        v.bu = b->glyph->u;
        v.bv = b->glyph->v;
        v.bw = b->glyph->w;
        v.bh = b->glyph->h;
    }
    for (int corner = 0; corner < 4; ++corner) {
        v.x = static_cast<float>(corner & 1 ? x1 : x0);
        v.y = static_cast<float>(corner & 2 ? y1 : y0);
        vertices_.push_back(v);
    }
}

void TextPass::Upload(Font& font) {
    glBindTexture(GL_TEXTURE_2D, font.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (font.uploadedHeight != font.height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.width, font.height, 0, GL_RED, GL_UNSIGNED_BYTE, font.pixels.data());
        font.uploadedHeight = font.height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, font.width, font.height, GL_RED, GL_UNSIGNED_BYTE, font.pixels.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    font.dirty = false;
}

void TextPass::Reserve(size_t quads) {
    if (quads <= quadCapacity_) return;
    quadCapacity_ = std::max(quads, 2 * quadCapacity_);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCapacity_ * 4 * sizeof(Vertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    // Two triangles a quad, its corners in the order AddQuad writes them.
    std::vector<uint32_t> indices(quadCapacity_ * 6);
    for (size_t q = 0; q < quadCapacity_; ++q) {
        const uint32_t at = static_cast<uint32_t>(q * 4);
        const uint32_t quad[6] = {at, at + 1, at + 2, at + 2, at + 1, at + 3};
        std::copy(quad, quad + 6, indices.begin() + static_cast<ptrdiff_t>(q * 6));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

bool TextPass::SameAsLastFrame(const std::vector<TextItem>& items, const Frame2D& frame) const {
    if (items.size() != last_.size() || frame.width != lastFrame_.width || frame.height != lastFrame_.height ||
        frame.unit != lastFrame_.unit || frame.boxX != lastFrame_.boxX || frame.boxed != lastFrame_.boxed)
        return false;
    for (size_t i = 0; i < items.size(); ++i) {
        const TextItem& a = items[i];
        const TextItem& b = last_[i];
        if (a.text != b.text || a.position.x != b.position.x || a.position.y != b.position.y || a.points != b.points ||
            a.anchor != b.anchor || a.font != b.font || a.color.r != b.color.r || a.color.g != b.color.g ||
            a.color.b != b.color.b || a.color.a != b.color.a)
            return false;
    }
    return true;
}

void TextPass::Draw(const std::vector<TextItem>& items, const Frame2D& frame) {
    // The status bar's numbers stay the same for most frames: the same text
    // as the last frame draws the quads already in the buffer again, without
    // shaping and uploading them anew.
    const bool same = uploaded_ && SameAsLastFrame(items, frame);
    if (!same) Build(items, frame);
    if (runs_.empty()) return;
    glBindVertexArray(vao_);
    if (!same) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                        vertices_.data());
        uploaded_ = true;
    }
    Begin2dState();
    glUseProgram(program_);
    glUniform1i(uAtlas_, 0);
    glUniform2f(uHalfSize_, static_cast<float>(frame.width) / 2.0f, static_cast<float>(frame.height) / 2.0f);
    glActiveTexture(GL_TEXTURE0);
    for (const Run& r : runs_) {
        glBindTexture(GL_TEXTURE_2D, r.font->texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(r.first * 6 * sizeof(uint32_t)));
    }
    glBindVertexArray(0);
}

void TextPass::Build(const std::vector<TextItem>& items, const Frame2D& frame) {
    vertices_.clear();
    runs_.clear();
    uploaded_ = false;
    // What this frame drew, kept to compare the next one with (the strings
    // keep their room, so once they are long enough nothing is allocated).
    last_.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        last_[i].text.assign(items[i].text);
        last_[i].font.assign(items[i].font);
        last_[i].position = items[i].position;
        last_[i].color = items[i].color;
        last_[i].points = items[i].points;
        last_[i].anchor = items[i].anchor;
    }
    lastFrame_ = frame;
    for (const TextItem& t : items) {
        // Far off the view, or not a number: nothing to draw.
        if (t.text.empty() || !(std::abs(t.position.x) < 1e6f && std::abs(t.position.y) < 1e6f)) continue;
        // Rendered at the size it is shown, not scaled from the 800 x 600 size.
        Font& font = FontFor(t.font, t.points * frame.unit);
        const size_t first = vertices_.size() / 4;
        Layout(font, t, frame);
        const size_t quads = vertices_.size() / 4 - first;
        if (quads == 0) continue;
        if (!runs_.empty() && runs_.back().font == &font) runs_.back().count += quads;
        else runs_.push_back({&font, first, quads});
    }
    if (runs_.empty()) return;
    for (const std::unique_ptr<Font>& f : fonts_)
        if (f->dirty) Upload(*f);
    Reserve(vertices_.size() / 4);
}

size_t TextPass::CachedGlyphs() const {
    size_t n = 0;
    for (const std::unique_ptr<Font>& f : fonts_) n += f->glyphs.size();
    return n;
}

}  // namespace engine
