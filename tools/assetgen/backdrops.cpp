// Scenery painters of the full-screen pictures.
#include "backdrops.h"

#include <cmath>
#include <vector>

#include "noise.h"
#include "texture_kit.h"

namespace assetgen {

// Paints scenery onto a canvas the caller supplies. Painters blend over what is already there, so
// a picture is built back to front: sky, stars and clouds first, then planets and hills, then
// figures and panels. Stars, clouds, planets and hills take their variation from a seed argument.
// The figures are laid out in fixed design units and scaled to the size asked for. The emblem
// alone is first built as a list of shapes, which is then painted in order.
void NightSky(Canvas& c, Col top, Col horizon, int horizonY) {
    c.VerticalGradient(0, horizonY, top, horizon);
    c.VerticalGradient(horizonY, c.Height(), horizon, horizon);
}

void Stars(Canvas& c, uint64_t seed, int count, int yMax) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Each star takes four draws in a fixed order: x, y, brightness, tint. Adding or
        // reordering a draw moves every later star of the same seed.
        float x = rng.Range(0, c.Width()), y = rng.Range(0, static_cast<float>(yMax));
        float b = rng.Uniform();
        float tint = rng.Uniform();
        Col col = tint < 0.2f ? Rgb(255, 220, 190) : (tint < 0.4f ? Rgb(200, 220, 255) : Rgb(255, 255, 255));
        // Only the brightest few get a halo and a cross; the others grow in size and opacity
        // together, so b = 0.5 gives radius 0.95 and alpha 0.675.
        if (b > 0.97f) {
            c.Glow(x, y, 7, Scale(col, 1.0f), 3);
            c.Line(x - 6, y, x + 6, y, 1, Col{col.r, col.g, col.b, 0.6f});
            c.Line(x, y - 6, x, y + 6, 1, Col{col.r, col.g, col.b, 0.6f});
        } else {
            c.FillCircle(x, y, 0.5f + b * 0.9f, Col{col.r, col.g, col.b, 0.35f + 0.65f * b});
        }
    }
}

void NebulaClouds(Canvas& c, uint32_t seed, Col a, Col b, float strength) {
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            float u = x / 160.0f, v = y / 160.0f;
            float n1 = TileFbm(u, v, 64, 5, seed);
            // The shifted position and other seed keep the second colour's clouds from lying
            // exactly on the first's.
            float n2 = TileFbm(u + 3.1f, v + 1.7f, 64, 5, seed + 9);
            float ka = SmoothStep(0.5f, 0.85f, n1) * strength;
            float kb = SmoothStep(0.55f, 0.9f, n2) * strength;
            c.Blend(x, y, a, ka);
            c.Blend(x, y, b, kb);
        }
}

void Planet(Canvas& c, float cx, float cy, float r, Col base, Col band, uint32_t seed, bool rings) {
    // Called twice, once for each half of the ring, so that the sphere can be painted between
    // them.
    auto ring = [&](bool front) {
        if (!rings) return;
        // an ellipse band tilted a little; the front half is drawn over the planet
        for (int y = static_cast<int>(cy - r * 0.8f); y < cy + r * 0.8f; ++y)
            for (int x = static_cast<int>(cx - r * 2.3f); x < cx + r * 2.3f; ++x) {
                float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                // Turns the pixel offset by about 14 degrees into the ring's own axes. Scaling ry
                // by 4.2 below then flattens the ring: its outer edge at d = 2.2 reaches 2.2 r
                // along the long axis but only about 0.52 r across it, which the loop bounds leave
                // room for.
                float rx = dx * 0.97f + dy * 0.24f, ry = -dx * 0.24f + dy * 0.97f;
                float d = std::sqrt(rx * rx + (ry * 4.2f) * (ry * 4.2f)) / r;
                if (d < 1.35f || d > 2.2f) continue;
                // Canvas y grows downward, so positive ry is the lower half, the one nearer the
                // viewer.
                if ((ry > 0) != front) continue;
                // The sine repeats every 0.157 of d, which gives about five light and dark stripes
                // across the ring's width of 0.85.
                float k = 0.55f + 0.35f * std::sin(d * 40);
                float edge = SmoothStep(1.35f, 1.42f, d) * SmoothStep(2.2f, 2.1f, d);
                c.Blend(x, y, Mix(Mix(band, base, 0.3f), Rgb(255, 255, 255), 0.3f), k * edge * 0.9f);
            }
    };
    ring(false);
    for (int y = static_cast<int>(cy - r - 1); y < cy + r + 1; ++y)
        for (int x = static_cast<int>(cx - r - 1); x < cx + r + 1; ++x) {
            float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / r;
            float r2 = dx * dx + dy * dy;
            // Pixels slightly outside the circle are kept for the soft edge; for them 1 - r2 is
            // negative, hence the fmax before the square root.
            if (r2 > 1.05f) continue;
            float z = std::sqrt(std::fmax(0.0f, 1 - r2));
            // The light comes from the upper left and towards the viewer. Its vector has a length
            // of about 1, so this is a plain cosine: the centre, where z = 1, gets 0.62.
            float light = Clamp01(-0.7f * dx - 0.35f * dy + 0.62f * z);
            // The noise runs 4.5 times faster down than across, which stretches it into horizontal
            // bands.
            float bands = TileFbm(dx * 2 + 5, dy * 9 + 5, 64, 4, seed);
            Col col = Mix(base, band, SmoothStep(0.35f, 0.7f, bands));
            col = Scale(col, 0.15f + 0.95f * light);
            // Coverage falls over one pixel at the rim: half a pixel inside gives 1, exactly on it
            // 0.5, half a pixel outside 0.
            float cov = Clamp01((1 - std::sqrt(r2)) * r + 0.5f);
            c.Blend(x, y, col, cov);
            // thin atmosphere on the lit rim
            float rim = std::pow(Clamp01(std::sqrt(r2)), 8.0f) * light;
            c.Blend(x, y, Mix(band, Rgb(255, 255, 255), 0.5f), rim * cov * 0.6f);
        }
    ring(true);
}

void Hills(Canvas& c, float baseY, float amplitude, float wavelength, Col col, uint32_t seed) {
    for (int x = 0; x < c.Width(); ++x) {
        float u = x / wavelength;
        float h = 0, amp = 1, norm = 0;
        for (int o = 0; o < 4; ++o) {
            // Each octave doubles the frequency at 0.45 of the strength before it. Dividing by
            // norm makes the sum a weighted mean, so the octaves add detail without raising the
            // ridge.
            h += amp * TileNoise(u * (1 << o), 0.5f, 1024, seed + o);
            norm += amp;
            amp *= 0.45f;
        }
        float top = baseY - amplitude * h / norm;
        for (int y = static_cast<int>(std::floor(top)); y < c.Height(); ++y) {
            // Softens the ridge line: with top = 100.3, row 100 is covered 0.7 and the rows below
            // it fully.
            float cov = Clamp01(y + 1 - top);
            c.Blend(x, y, col, cov);
        }
    }
}

void AlienFigure(Canvas& c, float cx, float feetY, float height, bool waving) {
    // The figure is drawn in units of a hundredth of its height, with x from the centre line and y
    // upward from the feet. The head ends at 98, but the antenna tips reach 112, so leave about
    // 12% of room above `height`.
    const float s = height / 100.0f;
    const Col skin = palette::kAlien, dark = palette::kAlienDark, eye = Rgb(16, 20, 24);
    auto X = [&](float v) { return cx + v * s; };
    auto Y = [&](float v) { return feetY - v * s; };
    // legs and feet
    c.Line(X(-9), Y(30), X(-12), Y(4), 8 * s, dark);
    c.Line(X(9), Y(30), X(12), Y(4), 8 * s, dark);
    c.FillEllipse(X(-15), Y(3), 8 * s, 3.5f * s, dark);
    c.FillEllipse(X(15), Y(3), 8 * s, 3.5f * s, dark);
    // body
    c.FillEllipse(X(0), Y(42), 15 * s, 20 * s, skin);
    c.FillEllipse(X(-3), Y(46), 8 * s, 10 * s, Mix(skin, Rgb(255, 255, 255), 0.25f));
    // arms
    c.Line(X(-13), Y(52), X(-24), Y(30), 6 * s, skin);
    if (waving)
        c.Line(X(13), Y(52), X(26), Y(72), 6 * s, skin);
    else
        c.Line(X(13), Y(52), X(24), Y(30), 6 * s, skin);
    // neck and big head
    c.Line(X(0), Y(58), X(0), Y(66), 6 * s, dark);
    c.FillEllipse(X(0), Y(80), 22 * s, 18 * s, skin);
    c.FillEllipse(X(-6), Y(86), 10 * s, 6 * s, Mix(skin, Rgb(255, 255, 255), 0.3f));
    // eyes
    for (int k = -1; k <= 1; k += 2) {
        std::vector<float> e;
        for (int i = 0; i < 20; ++i) {
            float a = i * 6.2831853f / 20;
            float ex = 8 * std::cos(a), ey = 4.5f * std::sin(a);
            float tilt = k * 0.5f;
            // Turns the ellipse point by half a radian, in opposite senses for the two eyes, so
            // both outer corners hang lower. The turn is worked out with y downward, hence the
            // subtraction from 80 in units that count upward.
            e.push_back(X(k * 9 + ex * std::cos(tilt) - ey * std::sin(tilt)));
            e.push_back(Y(80 - (ex * std::sin(tilt) + ey * std::cos(tilt))));
        }
        c.FillPolygon(e, eye);
        // The same shift of -2 for both eyes puts the glints to the left instead of mirroring
        // them.
        c.FillCircle(X(k * 10 - 2), Y(82), 1.6f * s, Rgb(230, 240, 255));
    }
    // antennae
    c.Line(X(-8), Y(95), X(-14), Y(108), 2 * s, dark);
    c.Line(X(8), Y(95), X(14), Y(108), 2 * s, dark);
    c.FillCircle(X(-14), Y(109), 3 * s, palette::kGold);
    c.FillCircle(X(14), Y(109), 3 * s, palette::kGold);
}

void Saucer(Canvas& c, float cx, float cy, float width, bool lightsOn) {
    const float s = width / 200.0f;
    // beam-free saucer: lower hull, rim, dome
    c.FillEllipse(cx, cy + 10 * s, 70 * s, 18 * s, Rgb(70, 76, 92));
    c.FillEllipse(cx, cy, 100 * s, 22 * s, Rgb(170, 178, 196));
    c.FillEllipse(cx, cy - 4 * s, 96 * s, 14 * s, Rgb(206, 212, 226));
    c.FillEllipse(cx, cy - 16 * s, 42 * s, 30 * s, Rgb(120, 200, 230, 230));
    c.FillEllipse(cx - 12 * s, cy - 28 * s, 14 * s, 8 * s, Rgb(230, 250, 255, 200));
    for (int i = 0; i < 9; ++i) {
        // t runs from -0.87 to 0.87, so the root stays real. The lamps sag along the front of the
        // rim: 6 units below cy in the middle, about 3 at the ends.
        float t = (i - 4) / 4.6f;
        float lx = cx + t * 88 * s, ly = cy + 6 * s * std::sqrt(std::fmax(0.0f, 1 - t * t));
        Col lc = (i % 3 == 0) ? Rgb(255, 90, 60) : (i % 3 == 1 ? Rgb(255, 230, 90) : Rgb(120, 255, 140));
        // lightsOn governs only the halo; the lamps themselves are drawn either way.
        if (lightsOn) c.Glow(lx, ly, 9 * s, Col{lc.r, lc.g, lc.b, 0.7f}, 2);
        c.FillCircle(lx, ly, 3.2f * s, lc);
    }
}

std::vector<Shape> EmblemShapes(float cx, float cy, float radius) {
    // A ring round the hero's head: a wide brow narrowing to a pointed chin (a V)
    // with two big slanted eyes.
    const float s = radius / 80.0f;
    std::vector<Shape> out;
    out.push_back({Shape::kCircle, {cx, cy, radius}, palette::kAlienDark});
    // Painted over the larger disc, this leaves a ring 8 units wide out of a radius of 80.
    out.push_back({Shape::kCircle, {cx, cy, radius - 8 * s}, Rgb(20, 26, 44)});
    out.push_back({Shape::kEllipse, {cx, cy - 14 * s, 44 * s, 36 * s}, palette::kAlien});
    out.push_back({Shape::kPolygon,
                   {cx - 42 * s, cy - 8 * s, cx + 42 * s, cy - 8 * s, cx + 6 * s, cy + 52 * s, cx - 6 * s, cy + 52 * s},
                   palette::kAlien});
    for (int k = -1; k <= 1; k += 2) {
        std::vector<float> eye;
        for (int i = 0; i < 24; ++i) {
            float a = i * 6.2831853f / 24;
            float ex = 17 * s * std::cos(a), ey = 8.5f * s * std::sin(a);
            float tilt = k * 0.5f;
            // Here y already grows downward, so the tilt is added, unlike in AlienFigure, and the
            // outer corners still hang lower.
            eye.push_back(cx + k * 20 * s + ex * std::cos(tilt) - ey * std::sin(tilt));
            eye.push_back(cy - 2 * s + ex * std::sin(tilt) + ey * std::cos(tilt));
        }
        out.push_back({Shape::kPolygon, std::move(eye), Rgb(16, 20, 24)});
        out.push_back({Shape::kCircle, {cx + k * 23 * s - 4 * s, cy - 6 * s, 2.6f * s}, Rgb(230, 240, 255)});
    }
    return out;
}

void PaintShapes(Canvas& c, const std::vector<Shape>& shapes) {
    // List order is paint order, and v must hold as many values as its kind reads: three for a
    // circle, four for an ellipse.
    for (const Shape& sh : shapes) {
        const std::vector<float>& v = sh.v;
        switch (sh.kind) {
            case Shape::kCircle: c.FillCircle(v[0], v[1], v[2], sh.colour); break;
            case Shape::kEllipse: c.FillEllipse(v[0], v[1], v[2], v[3], sh.colour); break;
            case Shape::kPolygon: c.FillPolygon(v, sh.colour); break;
        }
    }
}

void Emblem(Canvas& c, float cx, float cy, float radius) { PaintShapes(c, EmblemShapes(cx, cy, radius)); }

void Panel(Canvas& c, float x0, float y0, float x1, float y1, float radius) {
    c.FillRoundRect(x0 + 4, y0 + 6, x1 + 4, y1 + 6, radius, Col{0, 0, 0, 0.45f}, 6);  // drop shadow
    c.FillRoundRect(x0, y0, x1, y1, radius, palette::kPanelEdge);
    // The inset of 3 is taken off the radius too, so the edge keeps an even width round the
    // corners.
    c.FillRoundRect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, radius - 3, palette::kPanel);
}

void Vignette(Canvas& c, float strength) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.Modulate([&](int x, int y) {
        float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
        // Distance is in fractions of the canvas, so the shading stretches with its shape. Nothing
        // changes within 0.25 of the centre; with strength 0.4 the middle of a side is multiplied
        // by 0.8 and a corner by about 0.61.
        return 1 - strength * SmoothStep(0.25f, 0.75f, std::sqrt(dx * dx + dy * dy));
    });
}

}  // namespace assetgen
