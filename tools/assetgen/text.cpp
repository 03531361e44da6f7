// FreeType text rendering for the generated pictures.
#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace assetgen {

namespace {

// Finds and opens a regular and a bold font, then turns UTF-8 strings into grey coverage blended
// onto a canvas. Measure and Draw decode the string and walk it with the same kerning and unhinted
// advances, so alignment and wrapping agree with what is drawn. Sizing goes through Impl::Get,
// which changes the shared FreeType face; its size, transform and glyph slot hold only the latest
// setting, so each call sets the size before reading metrics or loading glyphs, and one renderer
// must not be used from two threads at once.
std::vector<uint32_t> DecodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            // The lead byte keeps its low 5 bits and each following byte adds 6. For "á", bytes C3
            // A1, that is 3, then 3 * 64 + 33 = 225, or U+00E1.
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            throw std::runtime_error("text is not valid UTF-8: " + std::string(s));
        }
        // Stops a sequence cut off by the end of the string before the loop below reads past it.
        if (i + extra >= s.size() && extra > 0)
            throw std::runtime_error("text is not valid UTF-8: " + std::string(s));
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) throw std::runtime_error("text is not valid UTF-8: " + std::string(s));
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

// A font file: Debian's known places first, so every build picks the same file.
std::string FindFont(bool bold) {
    const char* known[] = {
        bold ? "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
             : "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        bold ? "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
             : "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
             : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    for (const char* p : known) {
        // The error_code form reports a missing or unreadable path as false instead of throwing,
        // so the search goes on.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    std::string found;
    if (FcInit()) {
        for (const char* family : {"Liberation Sans", "DejaVu Sans"}) {
            FcPattern* pat = FcPatternCreate();
            FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
            FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
            // Both substitutions fill in the pattern and have to come before FcFontMatch.
            FcConfigSubstitute(nullptr, pat, FcMatchPattern);
            FcDefaultSubstitute(pat);
            FcResult res;
            FcPattern* match = FcFontMatch(nullptr, pat, &res);
            FcChar8* file = nullptr;
            FcChar8* fam = nullptr;
            // Fontconfig returns its nearest font even when the family is not installed, so the
            // name is compared to turn down a substitute.
            if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch &&
                std::string(reinterpret_cast<char*>(fam)) == family)
                found = reinterpret_cast<char*>(file);
            // The file name belongs to the match, so it is copied into `found` before the pattern
            // is destroyed.
            if (match) FcPatternDestroy(match);
            FcPatternDestroy(pat);
            if (!found.empty()) break;
        }
    }
    if (found.empty())
        throw std::runtime_error(
            "no free font found: install fonts-liberation or fonts-dejavu-core "
            "(looked in /usr/share/fonts/truetype/liberation and .../dejavu, then fontconfig)");
    return found;
}

}  // namespace

// Index 0 is the regular face and index 1 the bold one, in both arrays.
struct TextRenderer::Impl {
    FT_Library lib = nullptr;
    FT_Face faces[2] = {nullptr, nullptr};
    std::string paths[2];

    FT_Face Get(Face f, float px) {
        FT_Face face = faces[f == Face::Bold ? 1 : 0];
        // FreeType takes sizes in 1/64 point, and at 72 dpi a point is a pixel: 12.5 px becomes
        // 800. The size stays on the face until the next call, so metrics read later belong to the
        // latest px.
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(px * 64)), 72, 72);
        return face;
    }
};

TextRenderer::TextRenderer() : impl_(new Impl) {
    if (FT_Init_FreeType(&impl_->lib)) throw std::runtime_error("FreeType failed to start");
    for (int i = 0; i < 2; ++i) {
        impl_->paths[i] = FindFont(i == 1);
        if (FT_New_Face(impl_->lib, impl_->paths[i].c_str(), 0, &impl_->faces[i]))
            throw std::runtime_error("cannot open the font " + impl_->paths[i]);
    }
}

TextRenderer::~TextRenderer() {
    // Faces go before the library that owns them; a face that was never opened is null and
    // skipped.
    for (FT_Face f : impl_->faces)
        if (f) FT_Done_Face(f);
    if (impl_->lib) FT_Done_FreeType(impl_->lib);
}

const std::string& TextRenderer::FontPath(Face face) const {
    return impl_->paths[face == Face::Bold ? 1 : 0];
}

float TextRenderer::Measure(Face f, float px, std::string_view utf8) {
    FT_Face face = impl_->Get(f, px);
    FT_Set_Transform(face, nullptr, nullptr);
    float pen = 0;
    FT_UInt prev = 0;
    for (uint32_t cp : DecodeUtf8(utf8)) {
        FT_UInt gi = FT_Get_Char_Index(face, cp);
        // Kerning needs two real glyphs; index 0 stands for a missing glyph and breaks the pair.
        if (prev && gi && FT_HAS_KERNING(face)) {
            FT_Vector k;
            FT_Get_Kerning(face, prev, gi, FT_KERNING_UNFITTED, &k);
            pen += k.x / 64.0f;
        }
        if (FT_Load_Glyph(face, gi, FT_LOAD_NO_HINTING)) continue;
        // The linear advance is in 1/65536 pixel and is not rounded to whole pixels, so no error
        // builds up along a line.
        pen += face->glyph->linearHoriAdvance / 65536.0f;
        prev = gi;
    }
    return pen;
}

float TextRenderer::Ascender(Face f, float px) {
    FT_Face face = impl_->Get(f, px);
    return face->size->metrics.ascender / 64.0f;
}

float TextRenderer::LineHeight(Face f, float px) {
    FT_Face face = impl_->Get(f, px);
    return face->size->metrics.height / 64.0f;
}

void TextRenderer::Draw(Canvas& c, Face f, float px, float x, float yTop, std::string_view utf8,
                        Col col, Align align) {
    // Both alignments become a left start: at x = 100 with a width of 40, Center starts at 80 and
    // Right at 60.
    if (align != Align::Left) {
        float w = Measure(f, px, utf8);
        x -= align == Align::Center ? w * 0.5f : w;
    }
    FT_Face face = impl_->Get(f, px);
    float baseline = yTop + face->size->metrics.ascender / 64.0f;
    float pen = x;
    FT_UInt prev = 0;
    for (uint32_t cp : DecodeUtf8(utf8)) {
        FT_UInt gi = FT_Get_Char_Index(face, cp);
        // Blanks and control characters may lack a glyph, but any other missing character stops
        // the run rather than drawing an empty box.
        if (!gi && cp > 0x20)
            throw std::runtime_error("the font " + FontPath(f) + " has no glyph for U+" +
                                     std::to_string(cp));
        if (prev && gi && FT_HAS_KERNING(face)) {
            FT_Vector k;
            FT_Get_Kerning(face, prev, gi, FT_KERNING_UNFITTED, &k);
            pen += k.x / 64.0f;
        }
        // Sub-pixel placement: the fraction of the pen goes into the outline.
        float ipen = std::floor(pen);
        // A pen at 10.3 gives a whole part of 10 and a shift of 19/64 pixel. Using floor keeps the
        // shift positive left of the canvas too: -0.25 gives -1 and 48/64.
        FT_Vector delta{static_cast<FT_Pos>(std::lround((pen - ipen) * 64)), 0};
        FT_Set_Transform(face, nullptr, &delta);
        // The transform applies while the glyph loads, so it has to be set before this call.
        if (FT_Load_Glyph(face, gi, FT_LOAD_NO_HINTING | FT_LOAD_RENDER)) continue;
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        int ox = static_cast<int>(ipen) + g->bitmap_left;
        // bitmap_top counts upwards from the baseline while canvas rows count downwards, hence the
        // subtraction. The baseline is rounded, so only horizontal placement is sub-pixel.
        int oy = static_cast<int>(std::lround(baseline)) - g->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned colx = 0; colx < bm.width; ++colx) {
                // Rows lie `pitch` bytes apart, which can be more than the width; each byte is
                // coverage from 0 to 255.
                uint8_t v = bm.buffer[row * bm.pitch + colx];
                if (v) c.Blend(ox + static_cast<int>(colx), oy + static_cast<int>(row), col, v / 255.0f);
            }
        pen += g->linearHoriAdvance / 65536.0f;
        prev = gi;
    }
    // Clears the shift so that it does not carry over to later loads from this face.
    FT_Set_Transform(face, nullptr, nullptr);
}

void TextRenderer::DrawShadowed(Canvas& c, Face f, float px, float x, float yTop,
                                std::string_view utf8, Col col, Col shadow, float offset,
                                Align align) {
    Col s = shadow;
    // The shadow is drawn twice at half alpha, at the full and at half the offset, which softens
    // its edge; the text comes last to lie on top.
    s.a *= 0.5f;
    Draw(c, f, px, x + offset, yTop + offset, utf8, s, align);
    Draw(c, f, px, x + offset * 0.5f, yTop + offset * 0.5f, utf8, s, align);
    Draw(c, f, px, x, yTop, utf8, col, align);
}

void TextRenderer::DrawOutlined(Canvas& c, Face f, float px, float x, float yTop,
                                std::string_view utf8, Col col, Col outline, float width,
                                Align align) {
    const int steps = 12;
    for (int i = 0; i < steps; ++i) {
        // Twelve copies stand 30 degrees apart on a circle. Neighbours are about 0.52 * width
        // apart, roughly 2 pixels at width 4, so a much wider ring would show gaps without more
        // steps.
        float a = 6.2831853f * i / steps;
        Draw(c, f, px, x + std::cos(a) * width, yTop + std::sin(a) * width, utf8, outline, align);
    }
    Draw(c, f, px, x, yTop, utf8, col, align);
}

std::vector<std::string> TextRenderer::Wrap(Face f, float px, std::string_view utf8,
                                            float maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    // The `<=` allows a last round with an empty word after a trailing blank; i then becomes size
    // + 1 and ends the loop.
    while (i <= utf8.size()) {
        size_t j = utf8.find(' ', i);
        if (j == std::string_view::npos) j = utf8.size();
        std::string word(utf8.substr(i, j - i));
        std::string trial = line.empty() ? word : line + " " + word;
        // Fills each line greedily and measures the whole trial line, so blanks and kerning count.
        // A word wider than maxWidth gets a line of its own and is not split.
        if (!line.empty() && Measure(f, px, trial) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = trial;
        }
        i = j + 1;
    }
    // Empty input leaves nothing to push and returns no lines.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace assetgen
