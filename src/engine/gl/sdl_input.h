// Keyboard and mouse from SDL, or only the window's events when the keys come
// from a replay: closing the window ends the program either way, and Alt+Enter
// switches between full screen and a window (the game does not see that Enter).
#pragma once

#include <array>
#include <memory>

#include "engine/backends.h"
#include "engine/gl/gl_window.h"

union SDL_Event;

namespace engine {

class SdlInput : public InputSource {
public:
    // `keysFrom`: when set (a replay), keys and mouse come from it and SDL
    // supplies only the window's events.
    explicit SdlInput(std::shared_ptr<GlWindow> window, std::unique_ptr<InputSource> keysFrom = nullptr);

    void BeginFrame(int64_t frame, InputFrame& out) override;
    float PrescribedDt(int64_t frame) const override { return keysFrom_ ? keysFrom_->PrescribedDt(frame) : 0; }

    // One SDL event; BeginFrame polls them, tests may call this directly.
    void Handle(const SDL_Event& e);

private:
    void ReleaseAll();

    std::shared_ptr<GlWindow> window_;
    std::unique_ptr<InputSource> keysFrom_;
    std::array<bool, key::StateSize> held_{};
    std::array<bool, key::StateSize> pressed_{};     // went down since the last frame
    std::array<bool, key::StateSize> suppressed_{};  // the Enter of Alt+Enter, until released
    int32_t dx_ = 0;
    bool quit_ = false;
};

}  // namespace engine
