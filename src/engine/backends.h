// The four replaceable backends behind the services: renderer, sound device,
// input and clock. Each has a real implementation (SDL/OpenGL, OpenAL, SDL
// devices or a replay file, the wall clock) and a headless one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/player_settings.h"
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
    // The player's picture settings (aspect, render scale, anti-aliasing,
    // texture filtering, vsync, the frame-rate cap), from the next frame on.
    virtual void ApplyPicture(const PlayerSettings& s) { (void)s; }
    // What the driver offers of those settings.
    virtual VideoCapabilities Capabilities() const { return {}; }
    // Writes the window's size, place and full-screen state into `s`; false
    // without a window.
    virtual bool WindowState(PlayerSettings& s) const {
        (void)s;
        return false;
    }
};

// What the frame being read is for, as the engine knows it when the input is
// read (the kind of the frame just shown, or the engine's own screens): the
// input backend maps keys and a gamepad by it.
enum class InputUse : uint8_t { Other, Menu, Code, Play, Prompt, Flight, Paused, Options };

// One snapshot of keyboard and mouse, read by every input call of a frame.
struct InputFrame {
    std::array<bool, key::StateSize> down{};  // scan codes, plus key::Mouse1..3
    int32_t mouseDx = 0;                      // what every ReadMouse of the frame reports
    bool quit = false;                        // the window was closed
    // Set by the engine before the backend fills the frame; not part of a replay.
    InputUse use = InputUse::Other;
    float dt = 1;  // the time units the frame is expected to last (for a stick's turning)
    // Since the last frame: the window lost the focus or was minimised, the
    // gamepad in use was unplugged (both pause play; neither is in a replay).
    bool focusLost = false;
    bool padLost = false;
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
    // Holds every playing voice where it is, or lets the held ones go on.
    virtual void PauseAll(bool paused) { (void)paused; }
    // The player's volumes (0..1) over the game's own: music for the looping
    // background tunes ("pozadie", "menu"), effects for every other sound.
    virtual void SetMixVolumes(float music, float effects) {
        (void)music;
        (void)effects;
    }
};

class Clock {
public:
    virtual ~Clock() = default;
    // Duration of the frame that just ended, in time units (1/30 s).
    virtual float FrameEnded() = 0;
};

}  // namespace engine
