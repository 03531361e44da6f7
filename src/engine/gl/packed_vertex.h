// A model's vertex as the GPU reads it: position and normal packed in ten-bit
// fields, and the rounding that packs them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/types.h"

namespace engine {

// A model's vertex in one frame, eight bytes: the position in whole steps
// across the box over every frame (GpuModel::unpackOffset + unpackScale x
// position, at most 511 steps either way from the middle: a thousandth of the
// box, finer than the file's 255 steps across each frame), and the normal,
// each as three signed 10-bit numbers (GL_INT_2_10_10_10_REV, x lowest).
struct PackedFrameVertex {
    uint32_t position = 0;
    uint32_t normal = 0;
};

// The most steps a packed coordinate or normal goes either way.
constexpr int kPackedSteps = 511;

// std::lround(v) for v well inside the int range (NaN gives 0, as the
// library's does once masked), without the library call.
inline int RoundHalfAway(float v) {
    v = std::isnan(v) ? 0.0f : v;
    const int i = static_cast<int>(v);  // towards zero
    const float rest = v - static_cast<float>(i);  // exact
    return i + (rest >= 0.5f) - (rest <= -0.5f);
}

// Three whole numbers in -511 .. 511 as GL_INT_2_10_10_10_REV (x lowest).
inline uint32_t Pack10(int x, int y, int z) {
    auto field = [](int v) { return static_cast<uint32_t>(v) & 0x3FFu; };
    return field(x) | (field(y) << 10) | (field(z) << 20);
}

// A unit normal in 10-bit steps; the vertex shader normalises it again, so
// the scale does not matter.
inline uint32_t PackNormal(const Vec3& n) {
    auto q = [](float c) { return RoundHalfAway(std::clamp(c, -1.0f, 1.0f) * static_cast<float>(kPackedSteps)); };
    return Pack10(q(n.x), q(n.y), q(n.z));
}

// A coordinate as a whole number of steps from `offset`: the nearest one
// (halves to even, as std::lrint), at most kPackedSteps either way.
inline int Quantise(float p, float offset, float inverseStep) {
    const float steps = (p - offset) * inverseStep;
    if (!(steps > -kPackedSteps)) return -kPackedSteps;  // NaN too
    if (steps > kPackedSteps) return kPackedSteps;
    return static_cast<int>(std::rint(steps));
}

}  // namespace engine
