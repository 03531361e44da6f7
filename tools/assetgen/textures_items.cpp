// Pick-up, enemy and decoration textures: the two gems, the brain and its glass
// sphere, the two grids, the nebula backdrop, the bubble and the logo.
#include <cmath>

#include "backdrops.h"
#include "texture_kit.h"
#include "textures.h"

namespace assetgen {

// The flag selects the palette, the hash row and the glints' seed, so the two gems differ in
// pattern as well as in colour.
Canvas PaintGem(bool exit) {
    // The gems are lathes with eight flat facets: u runs round them, v from the
    // top point down. Each facet gets its own brightness, with a glint.
    const int n = 128;
    Col deep = exit ? Rgb(20, 120, 50) : Rgb(20, 50, 160);
    Col mid = exit ? Rgb(80, 220, 110) : Rgb(70, 140, 240);
    Col hi = exit ? Rgb(220, 255, 200) : Rgb(200, 230, 255);
    Canvas c(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
            // u is taken at pixel centres and stays below 1, so the facet runs from 0 to 7. Each
            // one is 16 pixels wide.
            int facet = static_cast<int>(u * 8);
            float f = u * 8 - facet;
            float tone = 0.35f + 0.5f * Hash2(facet, exit ? 1 : 0, 800);
            // Three waves run down the gem. The slant comes from f, and the jump in phase from
            // facet to facet breaks the bands at the edges, as in cut stone.
            float band = 0.5f + 0.5f * std::sin((v * 3 + f * 0.6f + facet * 0.37f) * 6.2831853f);
            Col col = Ramp({deep, mid, hi}, Clamp01(tone * 0.8f + band * 0.35f));
            float edge = std::fmin(f, 1 - f);
            // f moves in steps of 1/16 starting at 1/32, so one pixel on either side of an edge
            // passes: a bright line two pixels wide.
            if (edge < 0.05f) col = Mix(col, hi, 0.6f);
            c.At(x, y) = col;
        }
    // small star glints
    Rng rng(exit ? 811 : 812);
    // Centres keep 8 pixels from the border so that the 7-pixel arms of the stars stay inside the
    // picture.
    for (int i = 0; i < 7; ++i) {
        float x = rng.Range(8, n - 8), y = rng.Range(8, n - 8);
        c.Glow(x, y, 9, Rgb(255, 255, 255, 230), 3);
        c.Line(x - 7, y, x + 7, y, 1.2f, Rgb(255, 255, 255, 200));
        c.Line(x, y - 7, x, y + 7, 1.2f, Rgb(255, 255, 255, 200));
    }
    return c;
}

Canvas PaintBrain() {
    // Pink folds with dark grooves between them; the stem's corner (lower right)
    // is a deeper red.
    const int n = 256;
    HeightField hf(n, [&](int x, int y) {
        float warp = TileFbm(x * 8.0f / n, y * 8.0f / n, 8, 2, 820) * 4;
        // The absolute sine is 0 at each whole number, so grooves follow the noise's contour
        // lines, with rounded folds between them.
        float folds = std::fabs(std::sin((TileFbm(x * 6.0f / n, y * 6.0f / n, 6, 3, 821) * 7 + warp) * 3.14159f));
        return folds * 5.0f;
    });
    return ShadeRelief(hf, [&](int x, int y) {
        // The same formula and seeds as in the height field. They must change together, or the
        // dark colour would leave the grooves.
        float warp = TileFbm(x * 8.0f / n, y * 8.0f / n, 8, 2, 820) * 4;
        float folds = std::fabs(std::sin((TileFbm(x * 6.0f / n, y * 6.0f / n, 6, 3, 821) * 7 + warp) * 3.14159f));
        Col col = Mix(Rgb(150, 60, 80), Rgb(240, 160, 170), SmoothStep(0.0f, 0.6f, folds));
        if (x >= n / 2 && y >= n * 0.8f) col = Mix(col, Rgb(170, 60, 70), 0.6f);
        // A thin line where a third noise passes through 0.5, fading out at 0.04 to either side.
        float vein = 1 - SmoothStep(0.0f, 0.04f, std::fabs(TileFbm(x * 3.0f / n, y * 3.0f / n, 3, 3, 822) - 0.5f));
        return Mix(col, Rgb(120, 30, 60), vein * 0.6f);
    }, 1.0f, 0.45f);
}

Canvas PaintGlassSphere() {
    // Pale blue glass with swirling light; the sphere is drawn see-through.
    const int n = 128;
    Canvas c(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float s = TileFbm(x * 4.0f / n, y * 4.0f / n, 4, 4, 830);
            // Two whole waves across the width, so the swirl closes on itself at the left and
            // right edges. The noise bends it by up to two waves.
            float swirl = 0.5f + 0.5f * std::sin((x * 2.0f / n + s * 2.0f) * 6.2831853f);
            c.At(x, y) = Ramp({Rgb(90, 150, 210), Rgb(150, 210, 240), Rgb(235, 250, 255)}, swirl * 0.7f + s * 0.3f);
        }
    // The two highlights are half a picture apart.
    c.Glow(n * 0.3f, n * 0.3f, n * 0.18f, Rgb(255, 255, 255, 220), 2);
    c.Glow(n * 0.8f, n * 0.3f, n * 0.18f, Rgb(255, 255, 255, 220), 2);
    return c;
}

Canvas PaintGrid(int n) {
    // Steel bars with holes; in the perforated plate (2) the holes are alpha 0
    // and pure black, in the floor grating (1) a dark plate. Bars never black.
    const int size = 256, cell = 32;
    Canvas c(size, size, Col{0, 0, 0, 0});
    auto inHole = [&](float fx, float fy, float& edge) {
        float lx = std::fmod(fx, cell), ly = std::fmod(fy, cell);
        if (n == 1) {
            // square holes 22 px, bars 10 px centred on the cell borders
            float dx = std::fabs(lx - cell / 2.0f), dy = std::fabs(ly - cell / 2.0f);
            edge = 11 - std::fmax(dx, dy);
        } else {
            // a perforated plate: staggered round holes
            int row = static_cast<int>(fy / cell);
            float ox = (row % 2) ? cell / 2.0f : 0.0f;
            float rx = std::fmod(fx + ox, cell);
            edge = 11.5f - std::hypot(rx - cell / 2.0f, ly - cell / 2.0f);
        }
        return edge > 0;
    };
    HeightField hf(size, [&](int x, int y) {
        float e;
        inHole(x + 0.5f, y + 0.5f, e);
        return e > 0 ? 0.0f : SmoothStep(0.0f, 4.0f, -e) * 4.0f;
    });
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float e;
            if (inHole(x + 0.5f, y + 0.5f, e)) {
                // The floor grating lies on a solid dark plate, darkest in the
                // bars' shadow, so it reads as something to stand on and the
                // void never shows through it. The plate of the other grating
                // stays open.
                if (n == 1) {
                    const float shade = SmoothStep(0.0f, 7.0f, e);
                    const float grime = TileFbm(x * 8.0f / size, y * 8.0f / size, 8, 3, 845);
                    c.At(x, y) = Scale(Mix(Rgb(34, 38, 44), Rgb(56, 60, 66), grime), 0.6f + 0.4f * shade);
                }
                continue;
            }
            float l = 0.35f + 0.65f * hf.Light(x, y, 1.2f);
            float rust = TileFbm(x * 4.0f / size, y * 4.0f / size, 4, 4, 840 + n);
            Col col = n == 1 ? Mix(Rgb(120, 126, 132), Rgb(170, 176, 182), rust)
                             : Mix(Rgb(150, 120, 80), Rgb(190, 170, 140), rust);
            col = Scale(col, l);
            col.a = 1;
            c.At(x, y) = col;
        }
    AvoidPureBlack(c);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (c.At(x, y).a == 0) c.At(x, y) = Col{0, 0, 0, 0};
    return c;
}

Canvas PaintNebula() {
    const int n = 256;
    Canvas c(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float a = TileFbm(x * 4.0f / n, y * 4.0f / n, 4, 5, 850);
            float b = TileFbm(x * 4.0f / n, y * 4.0f / n, 4, 5, 851);
            Col col = Mix(Rgb(8, 6, 24), Rgb(90, 30, 120), SmoothStep(0.45f, 0.8f, a));
            // Blue goes over the violet at no more than 0.7, so some violet shows through where
            // both clouds are dense.
            col = Mix(col, Rgb(30, 90, 150), SmoothStep(0.5f, 0.85f, b) * 0.7f);
            c.At(x, y) = col;
        }
    Rng rng(852);
    // Stars are single pixels, and the random value is their opacity, so faint ones take on the
    // cloud's colour.
    for (int i = 0; i < 120; ++i) {
        int x = rng.Int(0, n - 1), y = rng.Int(0, n - 1);
        float b = rng.Range(0.4f, 1.0f);
        c.Blend(x, y, Rgb(255, 255, 255), b);
    }
    return c;
}

Canvas PaintBubble() {
    const int n = 128;
    Canvas c(n, n, Rgb(10, 20, 40));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f - n / 2.0f) / (n * 0.42f), dy = (y + 0.5f - n / 2.0f) / (n * 0.42f);
            float r2 = dx * dx + dy * dy;
            // Needed before the square root below, which would get a negative number outside the
            // disc. Those pixels keep the dark background.
            if (r2 >= 1) continue;
            float z = std::sqrt(1 - r2);
            // Lambert light from the upper left and front; the three factors form a vector of
            // nearly unit length.
            float light = Clamp01(-0.4f * dx - 0.5f * dy + 0.75f * z);
            float rim = std::pow(1 - z, 2.0f);
            Col col = Mix(Rgb(30, 90, 160), Rgb(120, 220, 255), light);
            col = Mix(col, Rgb(200, 250, 255), rim * 0.8f);
            // Softens the outline: cover reaches 1 at r2 = 0.975, which is about 0.7 pixels inside
            // the radius of 53.8.
            c.Blend(x, y, col, Clamp01((1 - r2) * 40));
        }
    c.Glow(n * 0.38f, n * 0.34f, n * 0.12f, Rgb(255, 255, 255, 240), 1.5f);
    return c;
}

Canvas PaintLogo(TextRenderer& text) {
    const int n = 256;
    Canvas c(n, n, Rgb(16, 18, 30));
    // The positions here and in the text call are plain numbers for a 256-pixel canvas and do not
    // follow n.
    Emblem(c, 128, 102, 80);
    text.Draw(c, Face::Bold, 40, 128, 194, "VELMORA", Rgb(230, 240, 220), Align::Center);
    return c;
}

}  // namespace assetgen
