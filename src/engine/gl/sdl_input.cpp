// Turning SDL events into the frame's input snapshot. A key pressed and let go
// between two frames still shows as held for one frame, so a quick tap is not
// lost at a low frame rate.
#include "engine/gl/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/gl/keymap.h"

namespace engine {

namespace {

// The turning keys' rate on the ground, radians per time unit (the game's
// SpeedFactor 2.4 times 0.07): a stick held right over turns as fast.
constexpr float kKeyTurnRate = 2.4f * 0.07f;
// How far a stick must lean to count as an arrow.
constexpr float kStickArrow = 0.5f;

// The SDL button number is used directly as the index into PadState::button, the same order in
// which ReadPad fills it.
bool Button(const PadState& p, SDL_GameControllerButton b) { return p.button[static_cast<size_t>(b)]; }

}  // namespace

// The lean beyond the dead zone is stretched back to the full range, so output starts at 0 at the
// zone's edge instead of jumping. With a 20 percent zone, a half lean gives (0.5 - 0.2) / 0.8 =
// 0.375 and a full lean still gives 1.
float StickValue(int raw, int deadZonePercent) {
    // -32768 / 32767 falls slightly below -1, hence the clamp.
    const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    // The cap of 90 percent keeps the divisor 1 - dz at 0.1 or more, so it cannot reach zero.
    const float dz = std::clamp(deadZonePercent, 0, 90) / 100.0f;
    const float a = std::fabs(v);
    if (a <= dz) return 0;
    return std::copysign((a - dz) / (1 - dz), v);
}

void PadToKeys(const PadState& pad, InputUse use, float dt, float divisor, std::array<bool, key::StateSize>& down,
               int32_t& mouseDx, float& turnCarry) {
    // Keys are only ever switched on here. A key already held on the keyboard stays down whatever
    // the pad says, so both devices can be used together.
    auto set = [&](int code, bool on) {
        if (on) down[static_cast<size_t>(code)] = true;
    };
    // SDL's vertical stick axis is negative upwards, so a lean below -0.5 counts as up.
    const bool up = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP) || pad.leftY < -kStickArrow;
    const bool dn = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN) || pad.leftY > kStickArrow;
    // The stick is left out of these two because in play it turns through mouseDx; the uses that
    // want it as arrows add it in their own case.
    const bool left = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    const bool right = Button(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    const bool a = Button(pad, SDL_CONTROLLER_BUTTON_A), b = Button(pad, SDL_CONTROLLER_BUTTON_B);
    const bool start = Button(pad, SDL_CONTROLLER_BUTTON_START), back = Button(pad, SDL_CONTROLLER_BUTTON_BACK);
    const bool y = Button(pad, SDL_CONTROLLER_BUTTON_Y);
    set(key::Up, up);
    set(key::Down, dn);
    switch (use) {
        case InputUse::Play:
        case InputUse::Prompt: {
            set(key::Left, left);
            set(key::Right, right);
            set(kPauseKeyAlt, start);
            set(key::Escape, back);
            set(key::M, Button(pad, SDL_CONTROLLER_BUTTON_X) || pad.triggerRight > 0.5f);
            set(key::RShift,
                Button(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER) || Button(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
            if (use == InputUse::Prompt) {
                set(key::Y, a);  // the leave question: A leaves, B goes on, Y restarts
                set(key::N, b);
                set(key::R, y);
            } else {
                set(key::Space, a);
            }
            // The stick turns through the mouse path, which is per frame: the
            // frame's duration scales it as the keys' turning is scaled.
            const float turn = std::fabs(pad.leftX) > 0 ? pad.leftX : pad.rightX;
            // The left stick wins whenever it is outside its dead zone; otherwise the right one
            // turns. A zero divisor means no turning at all.
            if (turn != 0 && divisor != 0) {
                // Mouse steps are whole numbers, so the fraction is carried to the next frame;
                // without it slow turns would be lost at high frame rates. With full lean, divisor
                // 300 and dt 0.05, each frame wants 2.52 steps: the first gives 2 and carries
                // 0.52, the next reaches 3.04 and gives 3. Truncating towards zero makes left and
                // right behave alike.
                const float wanted = turn * kKeyTurnRate * divisor * dt + turnCarry;
                const float whole = std::trunc(wanted);
                turnCarry = wanted - whole;
                mouseDx += static_cast<int32_t>(whole);
            } else {
                // A stick at rest drops the leftover fraction, so the next turn starts clean.
                turnCarry = 0;
            }
            break;
        }
        case InputUse::Flight:  // the ship drifts by the arrows: the stick leans them
            set(key::Left, left || pad.leftX < -kStickArrow);
            set(key::Right, right || pad.leftX > kStickArrow);
            set(kPauseKeyAlt, start);
            break;
        case InputUse::Paused:
            set(kPauseKeyAlt, start);
            set(kOptionsKey, y);
            break;
        default:  // the front end and the options screen
            set(key::Left, left || pad.leftX < -kStickArrow);
            set(key::Right, right || pad.leftX > kStickArrow);
            set(key::Return, a || start);
            set(key::Escape, b || back);
            if (use == InputUse::Menu) set(kOptionsKey, y);
            break;
    }
}

SdlInput::SdlInput(std::shared_ptr<GlWindow> window, std::unique_ptr<InputSource> keysFrom, float turnDivisor)
    : window_(std::move(window)), keysFrom_(std::move(keysFrom)), turnDivisor_(turnDivisor) {
    // Default settings stand in until UseSettings is called, because ReadPad and BeginFrame
    // dereference the pointer without a check.
    settings_ = std::make_shared<PlayerSettings>();
    // The constructor parameter has been moved from by now, so the member is tested. The mouse is
    // captured at once only if the window is visible and already focused; otherwise the focus
    // event in Handle does it.
    if (window_ && !window_->Hidden() && (SDL_GetWindowFlags(window_->Handle()) & SDL_WINDOW_INPUT_FOCUS))
        window_->CaptureMouse(true);
    // A replay's run reads no gamepad. Without the subsystem the game just has none.
    if (!keysFrom_ && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        padSystem_ = true;
        // Only one pad is used at a time: the first device that opens ends the search.
        for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) OpenPad(i);
    }
}

SdlInput::~SdlInput() {
    // The pad is closed before its subsystem shuts down, and the subsystem is quit only if the
    // constructor managed to start it.
    if (pad_) SDL_GameControllerClose(pad_);
    if (padSystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::OpenPad(int deviceIndex) {
    // A pad already open is kept, so a second one plugged in is ignored. Joysticks without a
    // controller mapping are skipped.
    if (pad_ || !SDL_IsGameController(deviceIndex)) return;
    pad_ = SDL_GameControllerOpen(deviceIndex);
    // The instance id is kept because removal events name the device by it, while device indices
    // shift as devices come and go.
    if (pad_) padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
}

PadState SdlInput::ReadPad() const {
    PadState p;
    // With no pad open, the result has no button down and every axis at 0.
    if (!pad_) return p;
    // Both limits apply, so an SDL with more buttons than the array has slots cannot write past
    // its end.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX && b < static_cast<int>(p.button.size()); ++b)
        p.button[static_cast<size_t>(b)] = SDL_GameControllerGetButton(pad_, static_cast<SDL_GameControllerButton>(b));
    const int dz = settings_->deadZone;
    p.leftX = StickValue(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX), dz);
    p.leftY = StickValue(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY), dz);
    p.rightX = StickValue(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_RIGHTX), dz);
    p.triggerRight = StickValue(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT), dz);
    return p;
}

// pressed_ is left alone, so a key struck since the last frame still shows for that one frame.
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
            // Events of another window are ignored.
            if (window_ && e.window.windowID != window_->Id()) break;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && window_) window_->CaptureMouse(true);
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) focusLost_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                if (window_) window_->CaptureMouse(false);
                // Keys let go while another window has the focus send no key-up.
                ReleaseAll();
                focusLost_ = true;
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index, as OpenPad expects; for the removal event
            // below it is an instance id.
            if (padSystem_) OpenPad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad_ && e.cdevice.which == padId_) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
                padId_ = -1;
                padLost_ = true;
                // Another connected pad takes over at once, but padLost_ stays set, so the frame
                // still learns of the loss.
                for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) OpenPad(i);
            }
            break;
        case SDL_KEYDOWN: {
            // Auto-repeat is dropped, or a held key would count as newly pressed again and again.
            if (e.key.repeat) break;
            const int code = DirectInputCode(e.key.keysym.scancode);
            const bool enter = e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                               e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
            if (enter && (e.key.keysym.mod & KMOD_ALT)) {
                if (window_) window_->ToggleFullscreen();
                // Leaving before held_ and pressed_ are set hides this Enter, and the suppression
                // lasts until its key-up or a loss of focus.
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
            // pressed_ is not cleared here; that is what lets a tap shorter than a frame survive
            // until BeginFrame reads it.
            held_[code] = false;
            suppressed_[code] = false;
            break;
        }
        case SDL_MOUSEMOTION:
            // Several motion events can arrive in one frame, so they are summed until BeginFrame
            // takes the total.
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
                // A click in the window takes the mouse back if it had been let go.
                if (window_) window_->CaptureMouse(true);
            }
            break;
        }
        default:
            break;
    }
}

// Without a replay the caller must have set out.use and out.dt beforehand, since they choose the
// key translation and scale the stick's turning.
void SdlInput::BeginFrame(int64_t frame, InputFrame& out) {
    if (keysFrom_) keysFrom_->BeginFrame(frame, out);
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    if (!keysFrom_) {
        std::array<bool, key::StateSize> physical{};
        // For a key pressed and released between two frames, held_ is false but pressed_ is true,
        // so it reads as down now and as up in the next frame.
        for (int k = 0; k < key::StateSize; ++k) physical[k] = (held_[k] || pressed_[k]) && !suppressed_[k];
        if (out.use == InputUse::Play || out.use == InputUse::Flight || out.use == InputUse::Paused) {
            out.down = TranslateForPlay(*settings_, physical);
        } else if (out.use == InputUse::Prompt) {
            // the leave question's letters answer it whatever the bindings
            out.down = TranslateForPlay(*settings_, physical);
            for (int k : {key::Y, key::A, key::N, key::R}) out.down[k] = out.down[k] || physical[k];
        } else {
            out.down = physical;
        }
        out.mouseDx = dx_;
        // The pad is merged after the bindings are applied, so rebinding a key does not move pad
        // buttons. mouseDx must be set first because the stick adds to it.
        if (pad_) PadToKeys(ReadPad(), out.use, out.dt, turnDivisor_, out.down, out.mouseDx, turnCarry_);
        out.focusLost = focusLost_;
        out.padLost = padLost_;
    } else {
        // A replay's run never pauses by itself.
        out.focusLost = out.padLost = false;
    }
    // These are cleared in a replay's run too, where events are still polled, so nothing piles up.
    // quit_ is never reset: once asked for, it is reported in every later frame.
    focusLost_ = padLost_ = false;
    pressed_.fill(false);
    dx_ = 0;
    out.quit = out.quit || quit_;
}

}  // namespace engine
