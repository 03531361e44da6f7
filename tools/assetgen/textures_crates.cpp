// Crate faces (kam1-kam8): a frame of border planks round every face (the
// crate mesh wraps its frame beams in the picture's top rows), and inside it
// planks, braces or metal ribs. 256 x 256.
#include <cmath>
#include <string>

#include "texture_kit.h"
#include "textures.h"

namespace assetgen {

namespace {

constexpr int kSize = 256;
constexpr float kFrame = 31;  // border plank width, 12 % of the face

enum class Style { Wood, Metal, SciFi };

struct CrateSpec {
    Style style;
    Col light, dark;  // the material's two tones
    int braces;       // wood: 0 none, 1 one diagonal, 2 a cross; metal: rib count
    bool horizontal;  // wood: inner planks run across instead of up
};

// Which piece of a wooden face a pixel lies on, with coordinates along and
// across that piece's grain, and the distance to the piece's edge.
struct Piece {
    int id;
    float along, across, edge;
};

float SegDist(float px, float py, float ax, float ay, float bx, float by, float& along) {
    float dx = bx - ax, dy = by - ay, len = std::sqrt(dx * dx + dy * dy);
    float t = ((px - ax) * dx + (py - ay) * dy) / len;
    along = t;
    return std::fabs((px - ax) * dy - (py - ay) * dx) / len;
}

Piece WoodPiece(float x, float y, const CrateSpec& s) {
    float top = y, bottom = kSize - y, left = x, right = kSize - x;
    // frame: top and bottom planks run across, sides run up; the corners belong
    // to the top and bottom planks
    if (top < kFrame) return {0, x, y, std::fmin(std::fmin(top, kFrame - top), std::fmin(left, right))};
    if (bottom < kFrame)
        return {1, x, y, std::fmin(std::fmin(bottom, kFrame - bottom), std::fmin(left, right))};
    if (left < kFrame) return {2, y, x, std::fmin(std::fmin(left, kFrame - left), std::fmin(top - kFrame, bottom - kFrame))};
    if (right < kFrame)
        return {3, y, x, std::fmin(std::fmin(right, kFrame - right), std::fmin(top - kFrame, bottom - kFrame))};
    const float half = 15;
    for (int b = 0; b < s.braces; ++b) {
        float along;
        float d = b == 0 ? SegDist(x, y, kFrame, kSize - kFrame, kSize - kFrame, kFrame, along)
                         : SegDist(x, y, kFrame, kFrame, kSize - kFrame, kSize - kFrame, along);
        if (d < half) return {4 + b, along, d, half - d};
    }
    const float inner = kSize - 2 * kFrame, plank = inner / 4;
    float c = (s.horizontal ? y : x) - kFrame;
    int k = static_cast<int>(c / plank);
    float local = c - k * plank;
    return {6 + k, s.horizontal ? x : y, c, std::fmin(local, plank - local)};
}

Col WoodColour(const Piece& p, const CrateSpec& s) {
    uint32_t seed = 500 + p.id * 17;
    float ring = std::sin(p.across * 0.45f + TileFbm(p.along * 0.02f, p.across * 0.08f, 64, 3, seed) * 9);
    float streak = TileFbm(p.along * 0.012f, p.across * 0.25f, 64, 3, seed + 1);
    float t = Clamp01(0.5f + 0.25f * ring + 0.5f * (streak - 0.5f));
    Col c = Mix(s.dark, s.light, t);
    return Scale(c, 0.92f + 0.16f * Hash2(p.id, 0, 77));
}

Canvas WoodCrate(const CrateSpec& s) {
    HeightField hf(kSize, [&](int x, int y) {
        Piece p = WoodPiece(x + 0.5f, y + 0.5f, s);
        float raised = p.id <= 5 ? 3.0f : 0.0f;  // frame and braces lie on top
        return raised + SmoothStep(0.0f, 3.0f, p.edge) * 3.0f;
    });
    Canvas c = ShadeRelief(hf, [&](int x, int y) {
        Piece p = WoodPiece(x + 0.5f, y + 0.5f, s);
        Col col = WoodColour(p, s);
        if (p.edge < 1.0f) col = Scale(col, 0.45f);
        return col;
    }, 1.0f, 0.4f);
    // nails at the frame's corners and ends of the braces
    for (float nx : {kFrame * 0.5f, kSize - kFrame * 0.5f})
        for (float ny : {kFrame * 0.5f, kSize - kFrame * 0.5f, kSize * 0.5f}) {
            c.FillCircle(nx, ny, 3.2f, Rgb(60, 56, 52));
            c.FillCircle(nx - 0.8f, ny - 0.8f, 1.4f, Rgb(170, 166, 160));
        }
    return c;
}

Canvas MetalCrate(const CrateSpec& s) {
    const int ribs = s.braces;
    HeightField hf(kSize, [&](int x, int y) {
        float fx = x + 0.5f, fy = y + 0.5f;
        float e = std::fmin(std::fmin(fx, kSize - fx), std::fmin(fy, kSize - fy));
        if (e < kFrame) return 4.0f + SmoothStep(0.0f, 3.0f, e) * 2.0f + SmoothStep(kFrame - 3, kFrame, e) * -2.0f;
        float rib = std::sin((fx - kFrame) / (kSize - 2 * kFrame) * ribs * 6.2831853f);
        return rib * 2.0f;
    });
    Canvas c = ShadeRelief(hf, [&](int x, int y) {
        float n = TileFbm(x * 0.03f, y * 0.03f, 8, 4, 600);
        Col col = Mix(s.dark, s.light, n);
        float fx = x + 0.5f, fy = y + 0.5f;
        float e = std::fmin(std::fmin(fx, kSize - fx), std::fmin(fy, kSize - fy));
        if (s.style == Style::SciFi && e < kFrame - 4 && e > 4) {
            bool stripe = static_cast<int>(std::floor((fx + fy) / 18.0f)) % 2 == 0;
            col = stripe ? Rgb(232, 190, 40) : Rgb(40, 40, 44);
        }
        // rust and scratches
        float rust = TileFbm(x * 0.02f, y * 0.02f, 8, 4, 601);
        col = Mix(col, Rgb(120, 70, 40), SmoothStep(0.66f, 0.8f, rust) * 0.5f);
        return col;
    }, 1.0f, 0.35f);
    for (float r : {12.0f, kSize - 12.0f})
        for (float q : {12.0f, kSize * 0.5f, kSize - 12.0f}) {
            for (int k = 0; k < 2; ++k) {
                float x = k ? r : q, y = k ? q : r;
                c.FillCircle(x + 1, y + 1, 4.5f, Rgb(30, 30, 34, 160));
                c.FillCircle(x, y, 4.0f, Scale(s.light, 0.9f));
                c.FillCircle(x - 1.2f, y - 1.2f, 1.6f, Rgb(235, 235, 240));
            }
        }
    return c;
}

}  // namespace

Canvas PaintCrate(int n) {
    CrateSpec s;
    std::string label;
    Col labelCol = Rgb(240, 232, 200, 200);
    switch (n) {
    case 1: s = {Style::Wood, Rgb(214, 170, 110), Rgb(150, 104, 60), 2, false}; break;
    case 2: s = {Style::Wood, Rgb(150, 98, 60), Rgb(86, 54, 32), 0, true}; break;
    case 3: s = {Style::Metal, Rgb(150, 160, 172), Rgb(96, 106, 118), 5, false}; break;
    // kam4 stands in columns beside the red floors of the hellish levels: a
    // darker wood than their slabs, so a pillar never reads as floor.
    case 4: s = {Style::Wood, Rgb(172, 120, 72), Rgb(112, 74, 42), 1, false}; break;
    case 6: s = {Style::SciFi, Rgb(210, 214, 220), Rgb(160, 166, 176), 3, false}; break;
    case 7: s = {Style::Wood, Rgb(126, 140, 80), Rgb(78, 90, 48), 0, false}; label = "V-7"; break;
    default: s = {Style::Metal, Rgb(236, 132, 44), Rgb(176, 84, 24), 7, false}; break;
    }
    Canvas c = s.style == Style::Wood ? WoodCrate(s) : MetalCrate(s);
    if (!label.empty()) {
        // A stencilled marking in the middle of the face; painted with shapes so
        // it needs no font: a five-pointed star over two bars.
        const float cx = kSize * 0.5f, cy = kSize * 0.45f, R = 42, r = 17;
        std::vector<float> star;
        for (int i = 0; i < 10; ++i) {
            float a = -1.5707963f + i * 0.6283185f;
            float rad = i % 2 ? r : R;
            star.push_back(cx + rad * std::cos(a));
            star.push_back(cy + rad * std::sin(a));
        }
        c.FillPolygon(star, labelCol);
        c.FillRect(82, 176, 174, 184, labelCol);
        c.FillRect(82, 190, 174, 198, labelCol);
    }
    return c;
}

}  // namespace assetgen
