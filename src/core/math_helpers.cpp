// Distance3D, which ranges shots and wakes cuciaks; ArcCos and Bearing, the
// inverse cosine and ground-plane heading the robots steer by, with the game's
// own 3.141 and 6.282 for pi and two pi.
#include "core/math_helpers.h"

#include <cmath>
#include <string>

#include "core/game_state.h"
#include "engine/trig.h"
#include "engine/types.h"

namespace {
constexpr int64_t kPi = 31410;     // note: the game's 3.141, not pi
constexpr float kTwoPi = 6.282f;   // note: the game's 6.282, not two pi
}  // namespace

float Distance3D(engine::Vec3 a, engine::Vec3 b) { return std::sqrt(DistanceSquared3D(a, b)); }

int64_t ArcCos(float x) {
    // Outside -1..1 the root below has no value; nothing in the game passes
    // such an x, so it is reported instead of returning garbage.
    if (!(x >= -1.0f && x <= 1.0f))
        throw engine::Error("ArcCos: argument " + std::to_string(x) + " lies outside -1..1");
    int64_t r = 0;
    if (x != 0.0f && x != 1.0f) {
        const double xd = x;
        // Rounded to four decimals the way a fixed-point value is: halves to even.
        r = static_cast<int64_t>(std::nearbyint(engine::Atan(std::sqrt(1.0 - xd * xd) / xd) * 10000.0));
    }
    if (x < 0.0f) r = kPi + r;  // r is negative here: the result lies in 3.141/2 .. 3.141
    if (x == 0.0f) r = 15709;
    return x == 1.0f ? 0 : r;
}

float Bearing(GroundPoint A, GroundPoint B) {
    const float dx = B.X - A.X;
    const float dz = B.Z - A.Z;
    const float d = std::sqrt(dx * dx + dz * dz);
    // Two points at the same place have no bearing; the game would divide 0 by 0
    // here and stop. Straight ahead (0) is the harmless answer.
    if (d == 0.0f) return 0.0f;
    float ratio = dz / d;
    if (ratio > 1.0f) ratio = 1.0f;  // rounding of d may leave |dz| / d a hair above 1
    if (ratio < -1.0f) ratio = -1.0f;
    float h = static_cast<float>(ArcCos(ratio)) / 10000.0f;
    if (B.X < A.X) h = kTwoPi - h;
    return h;
}

float Rnd(GameState& g) {
    g.RndSeed = (g.RndSeed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<float>(g.RndSeed) / 16777216.0f;
}
