// Turning SDL events into the frame's input snapshot. A key pressed and let go
// between two frames still shows as held for one frame, so a quick tap is not
// lost at a low frame rate.
#include "engine/gl/sdl_input.h"

#include <SDL.h>

#include "engine/gl/keymap.h"

namespace engine {

SdlInput::SdlInput(std::shared_ptr<GlWindow> window, std::unique_ptr<InputSource> keysFrom)
    : window_(std::move(window)), keysFrom_(std::move(keysFrom)) {
    if (window_ && !window_->Hidden() && (SDL_GetWindowFlags(window_->Handle()) & SDL_WINDOW_INPUT_FOCUS))
        window_->CaptureMouse(true);
}

void SdlInput::ReleaseAll() {
    held_.fill(false);
    suppressed_.fill(false);
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (window_ && e.window.windowID != window_->Id()) break;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && window_) window_->CaptureMouse(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                if (window_) window_->CaptureMouse(false);
                // Keys let go while another window has the focus send no key-up.
                ReleaseAll();
            }
            break;
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;
            const int code = DirectInputCode(e.key.keysym.scancode);
            const bool enter = e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                               e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
            if (enter && (e.key.keysym.mod & KMOD_ALT)) {
                if (window_) window_->ToggleFullscreen();
                suppressed_[code] = true;
                break;
            }
            if (code) {
                held_[code] = true;
                pressed_[code] = true;
            }
            break;
        }
        case SDL_KEYUP: {
            const int code = DirectInputCode(e.key.keysym.scancode);
            held_[code] = false;
            suppressed_[code] = false;
            break;
        }
        case SDL_MOUSEMOTION:
            dx_ += e.motion.xrel;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int code = 0;
            if (e.button.button == SDL_BUTTON_LEFT) code = key::Mouse1;
            else if (e.button.button == SDL_BUTTON_RIGHT) code = key::Mouse2;
            else if (e.button.button == SDL_BUTTON_MIDDLE) code = key::Mouse3;
            if (!code) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            held_[code] = down;
            if (down) {
                pressed_[code] = true;
                if (window_) window_->CaptureMouse(true);
            }
            break;
        }
        default:
            break;
    }
}

void SdlInput::BeginFrame(int64_t frame, InputFrame& out) {
    if (keysFrom_) keysFrom_->BeginFrame(frame, out);
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    if (!keysFrom_) {
        for (int k = 0; k < key::StateSize; ++k) out.down[k] = (held_[k] || pressed_[k]) && !suppressed_[k];
        out.mouseDx = dx_;
    }
    pressed_.fill(false);
    dx_ = 0;
    out.quit = out.quit || quit_;
}

}  // namespace engine
