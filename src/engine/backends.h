// The four replaceable backends behind the services: renderer, sound device,
// input and clock. Each has a real implementation (SDL/OpenGL, OpenAL, SDL
// devices or a replay file, the wall clock) and a headless one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scancodes.h"
#include "engine/scene.h"

namespace engine {

// The longest frame, in time units, that the clock measures or an option or a
// replay may prescribe: past it the camera smoothing overshoots and a fall
// outruns the floor tests.
constexpr float kMaxFrameDt = 6;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the frame the scene describes and presents it. `dtSeconds` advances
    // the particle systems, which only the renderer animates.
    virtual void Present(const Scene& scene, float dtSeconds) = 0;
    // Writes the frame last presented as a PNG; throws engine::Error on failure.
    virtual void SaveScreenshot(const std::string& path) = 0;
    // The next Present's frame will be read back (a screenshot follows it).
    virtual void KeepNextFrame() {}
    // Makes the renderer's copies of everything the scene holds now (called
    // while a loading screen shows, so play does not wait for them).
    virtual void Prepare(const Scene& scene) { (void)scene; }
    virtual bool HasWindow() const = 0;
    // Shows a modal message (the fatal error box); a no-op without a window.
    virtual void ShowMessage(const std::string& title, const std::string& text) { (void)title; (void)text; }
};

// One snapshot of keyboard and mouse, read by every input call of a frame.
struct InputFrame {
    std::array<bool, key::StateSize> down{};  // scan codes, plus key::Mouse1..3
    int32_t mouseDx = 0;                      // what every ReadMouse of the frame reports
    bool quit = false;                        // the window was closed
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Called once before frame `frame` starts; fills the snapshot for it.
    virtual void BeginFrame(int64_t frame, InputFrame& out) = 0;
    // Frame duration in time units a replay prescribes from this frame on, or <= 0.
    virtual float PrescribedDt(int64_t frame) const { (void)frame; return 0; }
};

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // `slot` is the engine's stable sound index; the device keeps a voice per slot.
    virtual void Play(int slot, const SoundSlot& sound, bool fromStart) = 0;
    virtual void Stop(int slot) = 0;
    virtual void Update(int slot, const SoundSlot& sound) = 0;  // gain, pitch, looping
    virtual void Release(int slot) = 0;
    // True once a sound started without looping has played to its end.
    virtual bool Finished(int slot) const { (void)slot; return false; }
};

class Clock {
public:
    virtual ~Clock() = default;
    // Duration of the frame that just ended, in time units (1/30 s).
    virtual float FrameEnded() = 0;
};

}  // namespace engine
