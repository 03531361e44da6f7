// Seeded generator and tileable noise functions of the asset generator.
#include "noise.h"

#include <cmath>

namespace assetgen {

uint64_t Rng::Next() {
    // splitmix64: small, fast and the same on every platform.
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is (2^24 - 1) / 2^24
// and 1 is never reached.
float Rng::Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24); }

float Rng::Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

// Needs lo <= hi. For 3..7 the span is 5, and the remainder 0..4 is added to 3.
int Rng::Int(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
}

static uint32_t Mix32(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// The casts to unsigned make negative coordinates and overflowing products wrap in a defined way.
static uint32_t HashInt(int x, int y, uint32_t seed) {
    return Mix32(static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
                 seed * 0xCB1AB31Fu);
}

float Hash2(int x, int y, uint32_t seed) {
    return static_cast<float>(HashInt(x, y, seed) >> 8) / static_cast<float>(1u << 24);
}

// In C++ the remainder takes the sign of v, so -1 with period 8 gives -1 and needs the period
// added to become 7.
static int Wrap(int v, int period) {
    v %= period;
    return v < 0 ? v + period : v;
}

float TileNoise(float x, float y, int period, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Smoothstep flattens the slope at the lattice lines, so neighbouring cells meet without a
    // crease; 0.25 becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    // Both corners are wrapped on their own: with period 4, x = 3.5 blends columns 3 and 0.
    int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
    int y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
    float a = Hash2(x0, y0, seed), b = Hash2(x1, y0, seed);
    float c = Hash2(x0, y1, seed), d = Hash2(x1, y1, seed);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float TileFbm(float x, float y, int period, int octaves, uint32_t seed, float gain) {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * TileNoise(x, y, period, seed + 101u * o);
        norm += amp;
        amp *= gain;
        x *= 2;
        y *= 2;
        // Must double along with x and y: a shift by a base period of 4 is a shift by 8 in the
        // second octave.
        period *= 2;
    }
    // Dividing by the summed weights keeps the range independent of octaves and gain; octaves must
    // be at least 1.
    return sum / norm;
}

CellSample TileCells(float x, float y, int period, uint32_t seed) {
    int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    CellSample s{1e9f, 1e9f, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int gx = cx + dx, gy = cy + dy;
            int wx = Wrap(gx, period), wy = Wrap(gy, period);
            // The hash takes the wrapped cell so that copies match, while the position uses the
            // unwrapped one so that distances stay right across the edge.
            float px = gx + Hash2(wx, wy, seed), py = gy + Hash2(wx, wy, seed ^ 0x5bd1e995u);
            float ddx = px - x, ddy = py - y;
            float d = std::sqrt(ddx * ddx + ddy * ddy);
            if (d < s.f1) {
                // The old nearest distance moves to second place before it is overwritten.
                s.f2 = s.f1;
                s.f1 = d;
                s.id = HashInt(wx, wy, seed ^ 0x1234567u);
            } else if (d < s.f2) {
                s.f2 = d;
            }
        }
    return s;
}

}  // namespace assetgen
