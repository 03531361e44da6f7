// Text for the 2D layer, drawn from one glyph atlas per font. Faces are found
// through fontconfig ("Arial" resolves to the metric-compatible Liberation
// Sans) and opened with SDL2_ttf at the size in points on a 96 dpi screen.
//
// Each glyph is rendered once by SDL2_ttf into its font's atlas texture:
// printable ASCII, the Latin-2 letters and the options screen's arrows when
// the font opens, any other glyph the first time a string needs it. A string
// is laid out as SDL2_ttf lays out a whole string: shaped by HarfBuzz on a
// FreeType face of the same file and size (hinted advances, the font's
// kerning in 1/64 pixel), each glyph at the whole pixel below its pen, the
// line moved right or down when a glyph would stand left of or above its
// origin. Where two glyphs overlap, their coverage is combined as SDL2_ttf
// combines it (a bitwise or), so the text is what TTF_RenderUTF8_Blended drew.
//
// A frame's text is one vertex upload into a buffer sized once and a draw per
// run of items in one font, none when the text is the last frame's; once the
// fonts are open nothing is allocated.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gl/picture_layout.h"
#include "engine/scene.h"

typedef struct _TTF_Font TTF_Font;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;
typedef struct hb_buffer_t hb_buffer_t;

namespace engine {

class TextPass {
public:
    // Throws engine::Error when SDL_ttf or FreeType cannot start.
    TextPass();
    ~TextPass();
    TextPass(const TextPass&) = delete;
    TextPass& operator=(const TextPass&) = delete;

    // Draws the items in order over what is in the view (blended, no depth).
    // Throws engine::Error when no font at all can be found for an item's face.
    // Positions and sizes are the game's 800 x 600 screen's, placed and scaled
    // by `frame`: a font opens at the size it is shown.
    void Draw(const std::vector<TextItem>& items, const Frame2D& frame);

    // Glyphs rendered into the atlases of every font opened so far.
    size_t CachedGlyphs() const;

    // The font file fontconfig picks for a face name ("" when none).
    static std::string FindFontFile(const std::string& face, int* index);

private:
    struct Font;
    // A glyph as drawn: its rectangle in the atlas and where that stands from
    // the pen (right of it, up from the baseline), as SDL_ttf places it.
    struct Glyph {
        uint16_t u = 0, v = 0, w = 0, h = 0;
        int left = 0, top = 0;
    };
    // A glyph of the string being laid out: its top-left on the screen.
    struct Placed {
        int x, y;
        const Glyph* glyph;
    };
    // One corner of a quad: the pixel, the colour, and the one or two glyphs
    // whose coverage the fragment combines (top-left on the screen and
    // rectangle in the atlas; a width of 0 means none).
    struct Vertex {
        float x, y;
        float r, g, b, a;
        int32_t ax, ay;
        uint16_t au, av, aw, ah;
        int32_t bx, by;
        uint16_t bu, bv, bw, bh;
    };
    // Consecutive quads drawn from one font's atlas.
    struct Run {
        const Font* font;
        size_t first, count;
    };

    Font& FontFor(const std::string& face, float points);
    const Glyph& GlyphFor(Font& font, uint32_t glyphIndex, uint32_t codepoint);
    void Layout(Font& font, const TextItem& item, const Frame2D& frame);
    void AddQuad(int x0, int x1, const Placed* a, const Placed* b, const float* rgba);
    void Upload(Font& font);
    void Reserve(size_t quads);
    bool SameAsLastFrame(const std::vector<TextItem>& items, const Frame2D& frame) const;
    // Lays out this frame's items into vertices_ and runs_.
    void Build(const std::vector<TextItem>& items, const Frame2D& frame);

    FT_Library library_ = nullptr;
    hb_buffer_t* shaping_ = nullptr;  // reused by every string
    std::vector<std::unique_ptr<Font>> fonts_;
    size_t lastFont_ = 0;
    GLuint program_ = 0, vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    GLint uAtlas_ = -1, uHalfSize_ = -1;
    size_t quadCapacity_ = 0;
    // This frame's work, kept between frames so they do not allocate.
    std::vector<uint32_t> codepoints_;  // per byte of the string: the character starting there
    std::vector<Placed> placed_;
    std::vector<int> edges_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    std::vector<TextItem> last_;  // the items vertices_ was built from
    Frame2D lastFrame_;
    bool uploaded_ = false;  // the vertex buffer holds vertices_
};

}  // namespace engine
