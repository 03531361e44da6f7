// Measuring frame durations.
#include "engine/gl/wall_clock.h"

#include <algorithm>

namespace engine {

float WallClock::FrameEnded() {
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<float> seconds = now - last_;
    last_ = now;
    // A frame always advances the game a little, even one measured as 0.
    return std::clamp(seconds.count() * 30.0f, 1e-4f, kMaxUnits);
}

}  // namespace engine
