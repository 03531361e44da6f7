// The null backends, also used by the platform context where a real one is
// missing (no audio device) or not wanted (a fixed clock with --dt).
#pragma once

#include "engine/backends.h"

namespace engine {

class NullSoundDevice : public SoundDevice {
public:
    void Play(int slot, const SoundSlot& sound, bool fromStart) override;
    void Stop(int slot) override;
    void Update(int slot, const SoundSlot& sound) override;
    void Release(int slot) override;
};

// Every frame lasts the same number of time units.
class FixedClock : public Clock {
public:
    explicit FixedClock(float dt) : dt_(dt) {}
    float FrameEnded() override { return dt_; }

private:
    float dt_;
};

// Keys stay as the caller set them (EngineContext::EditInput); the mouse
// movement lasts one frame.
class HeldInput : public InputSource {
public:
    void BeginFrame(int64_t frame, InputFrame& out) override;
};

}  // namespace engine
