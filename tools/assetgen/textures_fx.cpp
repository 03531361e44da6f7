// Effect textures drawn see-through: the spark of every particle system, the
// exhaust flame, the shot's glow, the golem's dust and the alien's shadow.
// All are 32-bit with alpha; where alpha is 0 the colour is black as well.
#include <cmath>

#include "texture_kit.h"
#include "textures.h"

namespace assetgen {

namespace {

// Black out the colour where alpha rounds to 0, so keying on black agrees.
void ClearInvisible(Canvas& c) {
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.At(x, y).a < 0.5f / 255) c.At(x, y) = Col{0, 0, 0, 0};
}

float Radius(int x, int y, int w, int h) {
    float dx = (x + 0.5f - w / 2.0f) / (w / 2.0f), dy = (y + 0.5f - h / 2.0f) / (h / 2.0f);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

Canvas PaintSpark() {
    const int n = 64;
    Canvas c(n, n, Col{0, 0, 0, 0});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float r = Radius(x, y, n, n);
            float a = std::exp(-r * r * 3.5f) * SmoothStep(1.0f, 0.8f, r);
            float core = std::exp(-r * r * 40.0f);
            Col col = Mix(Rgb(255, 236, 200), Rgb(255, 255, 255), core);
            col.a = Clamp01(a + core * 0.3f);
            c.At(x, y) = col;
        }
    ClearInvisible(c);
    return c;
}

Canvas PaintFlame() {
    const int n = 64;
    Canvas c(n, n, Col{0, 0, 0, 0});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float r = Radius(x, y, n, n);
            float t = Clamp01(1 - r);
            Col col = Ramp({Rgb(200, 40, 10), Rgb(255, 140, 30), Rgb(255, 230, 150), Rgb(255, 255, 240)}, t);
            col.a = std::pow(t, 1.6f);
            c.At(x, y) = col;
        }
    ClearInvisible(c);
    return c;
}

Canvas PaintLaserGlow() {
    // u runs across the bolt, v along it: a white-hot core in a red glow that
    // fades towards both ends.
    const int w = 64, h = 128;
    Canvas c(w, h, Col{0, 0, 0, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float du = (x + 0.5f - w / 2.0f) / (w / 2.0f);
            float dv = (y + 0.5f - h / 2.0f) / (h / 2.0f);
            float ends = SmoothStep(1.0f, 0.55f, std::fabs(dv));
            float glow = std::exp(-du * du * 3.0f) * SmoothStep(1.0f, 0.75f, std::fabs(du));
            float core = std::exp(-du * du * 30.0f);
            Col col = Mix(Rgb(255, 60, 40), Rgb(255, 250, 235), core);
            col.a = Clamp01((glow * 0.8f + core) * ends);
            c.At(x, y) = col;
        }
    ClearInvisible(c);
    return c;
}

Canvas PaintDust() {
    const int n = 128;
    Canvas c(n, n, Col{0, 0, 0, 0});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float r = Radius(x, y, n, n);
            float clumps = TileFbm(x * 6.0f / n, y * 6.0f / n, 6, 4, 900);
            float a = SmoothStep(1.0f, 0.3f, r + (clumps - 0.5f) * 0.5f) * (0.45f + 0.55f * clumps);
            Col col = Mix(Rgb(170, 156, 136), Rgb(226, 214, 196), clumps);
            col.a = Clamp01(a * 1.2f);
            c.At(x, y) = col;
        }
    ClearInvisible(c);
    return c;
}

Canvas PaintShadow() {
    // A blob with a solid dark core and a soft rim. The game draws it through a
    // half-clear material (alpha 120 of 255), so the core must be fully opaque
    // for the blob to darken a bright tile by half; a gaussian fall-off from the
    // centre would leave only a faint smudge under the alien's feet.
    const int n = 64;
    Canvas c(n, n, Col{0, 0, 0, 0});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float r = Radius(x, y, n, n);
            float a = 1 - SmoothStep(0.5f, 0.97f, r);
            c.At(x, y) = Col{4 / 255.0f, 4 / 255.0f, 8 / 255.0f, a};
        }
    ClearInvisible(c);
    return c;
}

}  // namespace assetgen
