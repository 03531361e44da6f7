// Deterministic randomness for the generator: a small seeded generator and
// tileable lattice and cell noise (every texture must join its own copies
// without a seam, so every noise here repeats with an integer period).
#pragma once

#include <cstdint>

namespace assetgen {

class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next();
    float Uniform();                  // [0, 1)
    float Range(float lo, float hi);  // [lo, hi)
    int Int(int lo, int hi);          // [lo, hi]

private:
    uint64_t s_;
};

// Hash of integer lattice coordinates to [0, 1).
float Hash2(int x, int y, uint32_t seed);

// Smooth value noise in [0, 1) on a lattice of `period` cells that repeats every
// `period` units: (x, y) and (x + period, y) give the same value.
float TileNoise(float x, float y, int period, uint32_t seed);

// Fractal sum of TileNoise, `octaves` layers with doubled frequency each; the
// base period repeats, so the whole sum tiles. Result roughly in [0, 1].
float TileFbm(float x, float y, int period, int octaves, uint32_t seed, float gain = 0.5f);

// Cell (Worley) noise on a tiling grid of `period` cells: distance to the
// nearest and second-nearest feature point, in cell units, and that cell's id.
struct CellSample {
    float f1, f2;
    uint32_t id;
};
CellSample TileCells(float x, float y, int period, uint32_t seed);

}  // namespace assetgen
