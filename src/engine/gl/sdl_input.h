// Keyboard, mouse and gamepad from SDL, or only the window's events when the
// keys come from a replay: closing the window ends the program either way, and
// Alt+Enter switches between full screen and a window (the game does not see
// that Enter). In play the player's bindings move actions to other keys; the
// gamepad is read through SDL's game controller mapping, plugged in at any time.
#pragma once

#include <array>
#include <memory>

#include "engine/backends.h"
#include "engine/gl/gl_window.h"
#include "engine/player_settings.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// What a gamepad holds, in SDL's controller terms (buttons by
// SDL_GameControllerButton, axes -1..1 after the dead zone).
struct PadState {
    std::array<bool, 21> button{};
    float leftX = 0, leftY = 0, rightX = 0, triggerRight = 0;
};

// The keys a gamepad gives the frame (by its use) and the mouse movement of its
// stick's turning (play only). `turnCarry` keeps the fraction of a mouse step.
void PadToKeys(const PadState& pad, InputUse use, float dt, float divisor, std::array<bool, key::StateSize>& down,
               int32_t& mouseDx, float& turnCarry);
// A stick's raw value (-32768..32767) with the dead zone cut out, -1..1.
float StickValue(int raw, int deadZonePercent);

class SdlInput : public InputSource {
public:
    // `keysFrom`: when set (a replay), keys and mouse come from it and SDL
    // supplies only the window's events.
    explicit SdlInput(std::shared_ptr<GlWindow> window, std::unique_ptr<InputSource> keysFrom = nullptr,
                      float turnDivisor = 300);
    ~SdlInput() override;

    void BeginFrame(int64_t frame, InputFrame& out) override;
    float PrescribedDt(int64_t frame) const override { return keysFrom_ ? keysFrom_->PrescribedDt(frame) : 0; }

    // One SDL event; BeginFrame polls them, tests may call this directly.
    void Handle(const SDL_Event& e);
    // The bindings and the dead zone to use (the context's settings).
    void UseSettings(std::shared_ptr<const PlayerSettings> s) { settings_ = std::move(s); }
    bool PadOpen() const { return pad_ != nullptr; }

private:
    void ReleaseAll();
    void OpenPad(int deviceIndex);
    PadState ReadPad() const;

    std::shared_ptr<GlWindow> window_;
    std::unique_ptr<InputSource> keysFrom_;
    std::shared_ptr<const PlayerSettings> settings_;
    std::array<bool, key::StateSize> held_{};
    std::array<bool, key::StateSize> pressed_{};     // went down since the last frame
    std::array<bool, key::StateSize> suppressed_{};  // the Enter of Alt+Enter, until released
    int32_t dx_ = 0;
    bool quit_ = false;
    bool focusLost_ = false;
    bool padLost_ = false;
    bool padSystem_ = false;
    _SDL_GameController* pad_ = nullptr;
    int32_t padId_ = -1;  // its joystick instance id
    float turnDivisor_;
    float turnCarry_ = 0;
};

}  // namespace engine
