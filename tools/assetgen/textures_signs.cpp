// Sign faces (256 x 256, the whole picture on each side of the board; the rim
// takes the top rows, so every face has a border there) and the sign post.
#include <cmath>
#include <vector>

#include "texture_kit.h"
#include "textures.h"

namespace assetgen {

namespace {

// Paints the sign faces and the post's steel as pictures in memory and returns them by value.
// PaintSign compares the name and calls one painter; that painter starts from Board, which lays
// down rim, plate and screws, and then draws its symbol over it in fixed pixel positions. Shapes
// cover what was drawn before them, so the order of calls inside a painter is part of the picture.
// PaintSignPost stands apart: it computes its smaller picture pixel by pixel and uses none of the
// shape helpers.
constexpr int kSize = 256;

// Board: a painted metal plate with a rim, a little weathered.
Canvas Board(Col face, Col rim) {
    // The canvas starts filled with the rim colour, and the plate is inset by 12 pixels, so what
    // stays uncovered is the rim.
    Canvas c(kSize, kSize, rim);
    c.FillRoundRect(12, 12, kSize - 12, kSize - 12, 14, face);
    // Weathering runs before the screws and the symbol are drawn, so those keep their flat
    // colours. Noise from 0 to 1 gives a brightness factor from 0.9 to 1.04.
    c.Modulate([&](int x, int y) {
        float n = TileFbm(x * 0.04f, y * 0.04f, 16, 4, 700);
        return 0.9f + 0.14f * n;
    });
    // screws in the corners
    for (float x : {24.0f, kSize - 24.0f})
        for (float y : {24.0f, kSize - 24.0f}) {
            c.FillCircle(x, y, 5, Rgb(150, 150, 150));
            c.Line(x - 3, y - 3, x + 3, y + 3, 1.5f, Rgb(70, 70, 70));
        }
    return c;
}

// An equilateral triangle of side `size`: its height is 0.866 of the side, split 62 to 38 above
// and below cy. With size 210 and cy 138 the tip is at about y 25 and the base at about 207.
void Triangle(Canvas& c, float cx, float cy, float size, Col col) {
    float h = size * 0.866f;
    c.FillPolygon({cx, cy - h * 0.62f, cx + size / 2, cy + h * 0.38f, cx - size / 2, cy + h * 0.38f}, col);
}

// The bar narrows to 55% of its top width and ends at 68% of the height; the dot is centred at
// 88%. For top 86 and height 100 the bar ends at y 154 and the dot reaches about 188, still inside
// the yellow triangle, whose base is near 197.
void Exclamation(Canvas& c, float cx, float top, float height, Col col) {
    float w = height * 0.16f;
    c.FillPolygon({cx - w, top, cx + w, top, cx + w * 0.55f, top + height * 0.68f, cx - w * 0.55f,
                   top + height * 0.68f},
                  col);
    c.FillCircle(cx, top + height * 0.88f, w * 0.85f, col);
}

Canvas Danger() {
    Canvas c = Board(Rgb(245, 245, 240), Rgb(200, 40, 30));
    Triangle(c, 128, 138, 210, Rgb(30, 30, 30));
    // The smaller yellow triangle shares the black one's centre, so a black band is left around
    // it.
    Triangle(c, 128, 138, 178, Rgb(250, 200, 30));
    Exclamation(c, 128, 86, 100, Rgb(30, 30, 30));
    return c;
}

Canvas Hand() {
    Canvas c = Board(Rgb(40, 90, 180), Rgb(240, 240, 240));
    const Col w = Rgb(250, 250, 250);
    c.FillRoundRect(82, 110, 176, 200, 26, w);  // palm
    // x, tip and root of a finger. The roots at 112 and 116 lie below the palm's top edge at 110,
    // so no gap opens between them.
    const float fingers[4][3] = {{92, 58, 112}, {116, 44, 112}, {140, 48, 112}, {163, 64, 116}};
    for (const auto& f : fingers) c.Line(f[0], f[1], f[0], f[2], 21, w);
    c.Line(84, 176, 52, 126, 22, w);  // thumb
    c.FillRoundRect(92, 196, 166, 222, 8, w);  // wrist
    return c;
}

Canvas Radiation() {
    Canvas c = Board(Rgb(250, 206, 30), Rgb(40, 40, 40));
    const float cx = 128, cy = 128;
    const Col k = Rgb(28, 28, 28);
    c.FillCircle(cx, cy, 92, k);
    // Covering the dark disc with a face-coloured one 4 pixels smaller leaves a thin ring.
    c.FillCircle(cx, cy, 88, Rgb(250, 206, 30));
    // three blades between radii 26 and 80, 60 degrees wide, one pointing up
    for (int b = 0; b < 3; ++b) {
        // y grows downwards, so minus a quarter turn points up; the other blades follow at 120
        // degree steps.
        float mid = -1.5707963f + b * 2.0943951f;
        std::vector<float> poly;
        const int steps = 12;
        for (int i = 0; i <= steps; ++i) {
            float a = mid - 0.5235988f + 1.0471976f * i / steps;
            poly.push_back(cx + 80 * std::cos(a));
            poly.push_back(cy + 80 * std::sin(a));
        }
        // The inner arc is walked backwards, which makes the outline one closed loop that does not
        // cross itself.
        for (int i = steps; i >= 0; --i) {
            float a = mid - 0.5235988f + 1.0471976f * i / steps;
            poly.push_back(cx + 26 * std::cos(a));
            poly.push_back(cy + 26 * std::sin(a));
        }
        c.FillPolygon(poly, k);
    }
    c.FillCircle(cx, cy, 17, k);
    return c;
}

// The figure hangs from `top`, the top of its head, and its legs end 104 pixels lower. Legs start
// at 70, above the lower edge of either body shape (74 or 76), so they join it without a gap.
void Person(Canvas& c, float cx, float top, bool skirt, Col col) {
    c.FillCircle(cx, top + 12, 12, col);
    if (skirt)
        c.FillPolygon({cx - 10, top + 28, cx + 10, top + 28, cx + 24, top + 76, cx - 24, top + 76}, col);
    else
        c.FillRoundRect(cx - 16, top + 28, cx + 16, top + 74, 6, col);
    c.Line(cx - 7, top + 70, cx - 7, top + 104, 11, col);
    c.Line(cx + 7, top + 70, cx + 7, top + 104, 11, col);
    c.Line(cx - 17, top + 34, cx - 26, top + 66, 9, col);
    c.Line(cx + 17, top + 34, cx + 26, top + 66, 9, col);
}

Canvas Toilet(TextRenderer& text) {
    Canvas c = Board(Rgb(30, 110, 190), Rgb(235, 235, 235));
    const Col w = Rgb(250, 250, 250);
    text.Draw(c, Face::Bold, 96, 128, 26, "WC", w, Align::Center);
    Person(c, 88, 124, false, w);
    Person(c, 168, 124, true, w);
    // The divider ends at y 228, level with the feet: 124 + 104.
    c.Line(128, 128, 128, 228, 4, w);
    return c;
}

Canvas Arrow() {
    Canvas c = Board(Rgb(30, 140, 70), Rgb(240, 240, 240));
    const Col w = Rgb(250, 250, 250);
    c.FillPolygon({44, 104, 140, 104, 140, 62, 216, 128, 140, 194, 140, 152, 44, 152}, w);
    return c;
}

Canvas AlienSign() {
    Canvas c = Board(Rgb(60, 30, 90), Rgb(120, 230, 90));
    const Col g = Rgb(120, 230, 90), k = Rgb(16, 20, 16);
    c.FillEllipse(128, 118, 70, 80, g);                                    // head
    c.FillPolygon({78, 150, 178, 150, 150, 210, 106, 210}, g);             // jaw
    // s is -1 for the left eye and 1 for the right; it mirrors both the offset and the tilt, so
    // the outer corners hang lower than the inner ones by about 23 pixels.
    for (int s = -1; s <= 1; s += 2) {
        std::vector<float> eye;
        for (int i = 0; i < 24; ++i) {
            float a = i * 6.2831853f / 24;
            float ex = 26 * std::cos(a), ey = 14 * std::sin(a);
            float tilt = s * 0.45f;
            eye.push_back(128 + s * 34 + ex * std::cos(tilt) - ey * std::sin(tilt));
            eye.push_back(130 + ex * std::sin(tilt) + ey * std::cos(tilt));
        }
        c.FillPolygon(eye, k);
        c.FillCircle(128 + s * 38, 124, 4, Rgb(230, 240, 230));
    }
    c.Line(118, 184, 138, 184, 3, k);
    return c;
}

}  // namespace

// Names must match exactly, including letter case; a name that matches none of them gets the alien
// face.
Canvas PaintSign(const std::string& name, TextRenderer& text) {
    if (name == "sigdanger") return Danger();
    if (name == "sigruka") return Hand();
    if (name == "sigrad") return Radiation();
    if (name == "sigwc") return Toilet(text);
    if (name == "sigsipka") return Arrow();
    return AlienSign();
}

Canvas PaintSignPost() {
    // Galvanised steel (u runs round the post, v down it); the foot plate takes
    // the bottom tenth, kept darker and dirty.
    const int n = 128;
    Canvas c(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Three whole cosine waves fit the width, so the shading meets itself where the left
            // and right edges join. The factor runs from 0.7 to 1.0.
            float around = 0.85f + 0.15f * std::cos((x + 0.5f) / n * 6.2831853f * 3);
            // The noise is sampled over 8 units across but 1 unit down, which stretches it into
            // streaks along the post.
            float streak = TileFbm(x * 8.0f / n, y * 1.0f / n, 8, 3, 710);
            Col col = Mix(Rgb(150, 156, 162), Rgb(196, 200, 206), streak);
            // Pixel centres are used, so with 128 rows the foot plate begins at row 115. Above it,
            // brown grime grows in from 70% of the height to a share of 40%.
            float v = (y + 0.5f) / n;
            if (v > 0.9f) col = Mix(Rgb(80, 76, 70), Rgb(110, 104, 96), streak);
            else col = Mix(col, Rgb(120, 96, 70), SmoothStep(0.7f, 0.9f, v) * 0.4f);
            c.At(x, y) = Scale(col, around);
        }
    return c;
}

}  // namespace assetgen
