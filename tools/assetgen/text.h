// Text in pictures, rendered with FreeType from a free font (Liberation Sans,
// else DejaVu Sans), found at Debian's font paths or through fontconfig.
// Strings are UTF-8, so Slovak diacritics come out as written.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"

namespace assetgen {

enum class Face { Regular, Bold };

enum class Align { Left, Center, Right };

class TextRenderer {
public:
    // Throws std::runtime_error when no usable font is found.
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Pen advance of the string at a size of `px` pixels per em.
    float Measure(Face face, float px, std::string_view utf8);
    float Ascender(Face face, float px);
    float LineHeight(Face face, float px);

    // Draws one line; `yTop` is the top of the line box (baseline = yTop + ascender).
    // With Align::Center or Right, x is the centre or the right end.
    void Draw(Canvas& c, Face face, float px, float x, float yTop, std::string_view utf8, Col col,
              Align align = Align::Left);
    // The same with a soft dark shadow offset by `offset` pixels.
    void DrawShadowed(Canvas& c, Face face, float px, float x, float yTop, std::string_view utf8,
                      Col col, Col shadow, float offset, Align align = Align::Left);
    // The same ringed by an outline `width` pixels wide.
    void DrawOutlined(Canvas& c, Face face, float px, float x, float yTop, std::string_view utf8,
                      Col col, Col outline, float width, Align align = Align::Left);

    // Breaks a paragraph into lines no wider than maxWidth (at blanks).
    std::vector<std::string> Wrap(Face face, float px, std::string_view utf8, float maxWidth);

    const std::string& FontPath(Face face) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace assetgen
