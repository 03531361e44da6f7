// Relief shading, colour ramps and small helpers for the texture painters.
#include "texture_kit.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Samples a height function once into a square grid, then lights and colours it into a canvas.
// ShadeRelief asks the grid for light at each texel, and the lookups wrap, so slopes at an edge
// use the opposite side and the tile joins seamlessly. The remaining helpers work on colours,
// distances and finished canvases independently of the grid.
HeightField::HeightField(int size, const std::function<float(int, int)>& height)
    : size_(size), h_(static_cast<size_t>(size) * size) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) h_[static_cast<size_t>(y) * size + x] = height(x, y);
}

float HeightField::At(int x, int y) const {
    x %= size_;
    y %= size_;
    // The remainder keeps the sign of x: with size 8, -1 stays -1 and becomes 7.
    if (x < 0) x += size_;
    if (y < 0) y += size_;
    return h_[static_cast<size_t>(y) * size_ + x];
}

float HeightField::Light(int x, int y, float relief) const {
    float dx = (At(x + 1, y) - At(x - 1, y)) * 0.5f * relief;
    float dy = (At(x, y + 1) - At(x, y - 1)) * 0.5f * relief;
    // Normal (-dx, -dy, 1); light from the upper left and above.
    float nx = -dx, ny = -dy, nz = 1;
    float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    const float lx = -0.45f, ly = -0.55f, lz = 0.70f;
    float d = (nx * lx + ny * ly + nz * lz) / len;
    // Slopes facing the light exceed 1, up to about 1.4; those facing away stop at 0.
    return std::max(0.0f, d) / lz;  // 1 on flat ground
}

Canvas ShadeRelief(const HeightField& hf, const std::function<Col(int, int)>& albedo, float relief,
                   float ambient) {
    const int n = hf.Size();
    Canvas c(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Flat ground keeps its albedo at any ambient; full shade falls to `ambient`.
            float l = ambient + (1 - ambient) * hf.Light(x, y, relief);
            Col a = albedo(x, y);
            c.At(x, y) = Col{a.r * l, a.g * l, a.b * l, 1};
        }
    return c;
}

Col Ramp(const std::vector<Col>& stops, float t) {
    t = Clamp01(t);
    if (stops.size() == 1) return stops[0];
    float f = t * (stops.size() - 1);
    // Needs at least one stop. Three stops at t = 0.75 give f = 1.5, halfway between stops 1 and
    // 2; the cap lets t = 1 reach the last stop.
    size_t i = std::min(static_cast<size_t>(f), stops.size() - 2);
    return Mix(stops[i], stops[i + 1], f - i);
}

float WrapDist(float x, float y, float cx, float cy, float period) {
    float dx = std::fabs(x - cx), dy = std::fabs(y - cy);
    dx = std::fmod(dx, period);
    dy = std::fmod(dy, period);
    // Takes the shorter way round: with period 64, a gap of 60 becomes 4.
    dx = std::min(dx, period - dx);
    dy = std::min(dy, period - dy);
    return std::sqrt(dx * dx + dy * dy);
}

void AvoidPureBlack(Canvas& c) {
    const float floor = 1.5f / 255.0f;  // rounds to 2, never to 0
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            Col& p = c.At(x, y);
            // One channel of half a byte step or more is enough to leave the texel alone.
            if (p.r < 0.5f / 255 && p.g < 0.5f / 255 && p.b < 0.5f / 255) p.r = p.g = p.b = floor;
        }
}

}  // namespace assetgen
