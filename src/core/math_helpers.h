// Small numeric helpers: the Euclidean distance of two points, and the inverse
// cosine and ground-plane bearing with the game's own 3.141 and 6.282.
#pragma once

#include <cstdint>

#include "engine/types.h"

struct GroundPoint {
    float X = 0, Z = 0;
};

// The straight-line distance from a to b.
float Distance3D(engine::Vec3 a, engine::Vec3 b);

// The square Distance3D takes the root of, summed in the same order. The root
// is correctly rounded and never decreases, so a square of at most d * d (when
// d * d is exact) gives a distance of at most d.
inline float DistanceSquared3D(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Fixed point with four decimals: a count of ten-thousandths.
int64_t ArcCos(float x);
// Heading from A to B in radians, 0 .. 6.282; A and B must differ.
float Bearing(GroundPoint A, GroundPoint B);

struct GameState;

// The next number of the game's random source, in [0, 1): a 24-bit linear
// congruence, seeded the same way every run so replays stay exact.
float Rnd(GameState& g);
