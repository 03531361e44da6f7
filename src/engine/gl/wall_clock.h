// The real clock: each frame lasts as long as it took, in time units of 1/30 s.
// A frame is counted as at most 6 units (0.2 s): loading a level or dragging
// the window must not become one giant step that throws the alien through a
// wall; below 5 frames a second the game slows down instead.
#pragma once

#include <chrono>

#include "engine/backends.h"

namespace engine {

class WallClock : public Clock {
public:
    static constexpr float kMaxUnits = kMaxFrameDt;
    WallClock() : last_(std::chrono::steady_clock::now()) {}
    float FrameEnded() override;

private:
    std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
