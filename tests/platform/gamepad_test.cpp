// The gamepad: what each button and stick gives the game by the frame's use,
// the stick's turning on the keys' rate and frame-time scaling, and a virtual
// controller through SDL's own mapping, plugged in and pulled out mid-run; and
// the bindings and focus reaching the frame through the SDL input backend.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "engine/gl/sdl_input.h"
#include "engine/player_settings.h"
#include "engine/scancodes.h"

using namespace engine;

namespace {

// The rest of the state stays as PadState starts out, so a key that shows up in the result comes
// from this one button.
PadState With(SDL_GameControllerButton b) {
    PadState p;
    p.button[static_cast<size_t>(b)] = true;
    return p;
}

// Runs PadToKeys for one unit of frame time with the divisor 300 and drops the mouse movement and
// its carry. Tests of the stick's turning need those two, so they call PadToKeys themselves.
std::array<bool, key::StateSize> Keys(const PadState& p, InputUse use) {
    std::array<bool, key::StateSize> down{};
    int32_t dx = 0;
    float carry = 0;
    PadToKeys(p, use, 1, 300, down, dx, carry);
    return down;
}

// The event is zeroed and given a type and a scancode, with no key symbol, so the backend has to
// go by the scancode.
SDL_Event Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

}  // namespace

TEST(Gamepad, ButtonsGiveTheGamesKeysByWhatTheFrameIsFor) {
    struct Case {
        SDL_GameControllerButton button;
        InputUse use;
        int code;  // the one key it gives
    };
    // One button stands in several rows on purpose: A is Space in play, Y at a prompt and Return
    // in a menu.
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, InputUse::Play, key::Space},
        {SDL_CONTROLLER_BUTTON_X, InputUse::Play, key::M},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, InputUse::Play, key::RShift},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, InputUse::Play, key::RShift},
        {SDL_CONTROLLER_BUTTON_START, InputUse::Play, kPauseKeyAlt},
        {SDL_CONTROLLER_BUTTON_BACK, InputUse::Play, key::Escape},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, InputUse::Play, key::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, InputUse::Play, key::Left},
        {SDL_CONTROLLER_BUTTON_A, InputUse::Prompt, key::Y},
        {SDL_CONTROLLER_BUTTON_B, InputUse::Prompt, key::N},
        {SDL_CONTROLLER_BUTTON_START, InputUse::Paused, kPauseKeyAlt},
        {SDL_CONTROLLER_BUTTON_Y, InputUse::Paused, kOptionsKey},
        {SDL_CONTROLLER_BUTTON_A, InputUse::Menu, key::Return},
        {SDL_CONTROLLER_BUTTON_B, InputUse::Other, key::Escape},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, InputUse::Options, key::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, InputUse::Options, key::Right},
        {SDL_CONTROLLER_BUTTON_Y, InputUse::Menu, kOptionsKey},
    };
    for (const Case& c : cases) {
        const auto down = Keys(With(c.button), c.use);
        // The whole key array is compared, so a button that gives a second key fails just like one
        // that gives the wrong key.
        for (int k = 0; k < key::StateSize; ++k)
            EXPECT_EQ(down[static_cast<size_t>(k)], k == c.code)
                << "button " << c.button << " use " << static_cast<int>(c.use) << " code " << k;
    }
    // The analog inputs count as keys once they are far enough over. SDL's stick Y is negative
    // upwards, so -0.7 is a push up, and it gives the arrow in play and in the menu alike.
    PadState trigger;
    trigger.triggerRight = 0.8f;
    EXPECT_TRUE(Keys(trigger, InputUse::Play)[key::M]);
    PadState lean;
    lean.leftY = -0.7f;
    EXPECT_TRUE(Keys(lean, InputUse::Play)[key::Up]);
    EXPECT_TRUE(Keys(lean, InputUse::Menu)[key::Up]);
}

TEST(Gamepad, TheStickTurnsAsFastAsTheKeysOverTheSameTime) {
    // One second (30 units) at several frame durations: full right turns the
    // keys' 0.168 rad a unit, through the mouse path (divisor 300 -> dx/300 rad).
    for (float dt : {0.5f, 1.0f, 2.0f}) {
        PadState p;
        p.leftX = 1;
        int64_t total = 0;
        // The carry has to outlive the frames. At a duration of 1 a frame is worth 0.168 * 300 =
        // 50.4 counts, of which 50 go out and 0.4 waits. Without it, thirty frames would give 1500
        // counts where 1512 are due, and the tolerance below is a single count.
        float carry = 0;
        // Stopping half a step early gives 60, 30 and 15 frames for the three durations, without
        // relying on t landing exactly on 30.
        for (float t = 0; t < 30 - dt / 2; t += dt) {
            std::array<bool, key::StateSize> down{};
            int32_t dx = 0;
            PadToKeys(p, InputUse::Play, dt, 300, down, dx, carry);
            total += dx;
            EXPECT_FALSE(down[key::Right]) << "the stick turns by the mouse, not the key";
        }
        EXPECT_NEAR(static_cast<double>(total) / 300, 0.168 * 30, 1.0 / 300) << dt;
    }
    PadState half;
    half.leftX = -0.5f;
    std::array<bool, key::StateSize> down{};
    int32_t dx = 0;
    float carry = 0;
    PadToKeys(half, InputUse::Play, 1, 300, down, dx, carry);
    EXPECT_EQ(dx, -25);  // half over, half as fast, to the left
    // Cleared so that the -25 of the call above can't be taken for turning in the menu.
    dx = 0;
    PadToKeys(half, InputUse::Menu, 1, 300, down, dx, carry);
    EXPECT_EQ(dx, 0) << "the front end is not turned";
}

// What remains outside the dead zone is stretched back to the full range. With a zone of 25
// percent, 8000 of 32767 is about 0.24 and counts as nothing. With 50 percent, 24576 is 0.75 of
// the way, and (0.75 - 0.5) / 0.5 gives 0.5. The lowest raw value, -32768, divided by 32767 would
// overshoot -1 by about 0.00003, more than the tolerance allows.
TEST(Gamepad, TheDeadZoneIsCutOutOfTheStick) {
    EXPECT_EQ(StickValue(8000, 25), 0.0f);
    EXPECT_EQ(StickValue(-8000, 25), 0.0f);
    EXPECT_NEAR(StickValue(32767, 25), 1.0f, 1e-6f);
    EXPECT_NEAR(StickValue(-32768, 25), -1.0f, 1e-6f);
    EXPECT_NEAR(StickValue(16384 + 8192, 50), 0.5f, 0.01f);
    EXPECT_NEAR(StickValue(16384, 0), 0.5f, 0.01f);
}

TEST(Gamepad, AVirtualControllerIsFoundJumpsAndPausesWhenPulledOut) {
    // The backend exists before the controller is attached, so it has to notice the arrival by
    // itself.
    SdlInput input(nullptr);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // The counts are those of SDL's controller enums, so a controller button or axis constant also
    // serves as the joystick's index in the calls below.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    if (device < 0) GTEST_SKIP() << "SDL has no virtual joysticks here: " << SDL_GetError();
    // The test's own handle, through which it presses and leans. It is closed again before the
    // device is detached.
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);

    InputFrame f;
    f.use = InputUse::Play;
    input.BeginFrame(0, f);  // the plug-in event arrives
    ASSERT_TRUE(input.PadOpen());
    // SDL holds these values back until its next joystick update, so they show in the BeginFrame
    // that follows.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    input.BeginFrame(1, f);
    EXPECT_TRUE(f.down[key::Space]);
    EXPECT_EQ(f.mouseDx, 50);  // 0.168 * 300 a unit; the fraction is carried
    EXPECT_FALSE(f.padLost);

    // A is still held. The same press now has to read as Return and no longer as Space, since the
    // mapping goes by the current frame's use.
    f.use = InputUse::Menu;
    input.BeginFrame(2, f);
    EXPECT_TRUE(f.down[key::Return]);
    EXPECT_FALSE(f.down[key::Space]);

    SDL_JoystickClose(stick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    // Back in play with A never released: the loss has to drop Space as well as ask for the pause.
    f.use = InputUse::Play;
    input.BeginFrame(3, f);
    EXPECT_TRUE(f.padLost) << "pulling the pad out pauses play";
    EXPECT_FALSE(input.PadOpen());
    EXPECT_FALSE(f.down[key::Space]);
    input.BeginFrame(4, f);
    EXPECT_FALSE(f.padLost) << "once";
}

TEST(SdlInput, BindingsMoveActionsInPlayOnlyAndFocusLossIsReported) {
    SdlInput input(nullptr);
    auto s = std::make_shared<PlayerSettings>();
    Bind(*s, Action::Forward, 0, key::W);
    input.UseSettings(s);
    InputFrame f;
    // W goes down once and no key-up is ever sent, so the frames below all look at the same held
    // key. In play it arrives as the arrow that Forward stands for, and W itself stays up.
    input.Handle(Key(SDL_SCANCODE_W, true));
    f.use = InputUse::Play;
    input.BeginFrame(0, f);
    EXPECT_TRUE(f.down[key::Up]);
    EXPECT_FALSE(f.down[key::W]);
    f.use = InputUse::Menu;  // the front end reads keys as they are
    input.BeginFrame(1, f);
    EXPECT_TRUE(f.down[key::W]);
    EXPECT_FALSE(f.down[key::Up]);

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Losing the focus has to release W on its own, as no key-up will come.
    input.Handle(e);
    input.BeginFrame(2, f);
    EXPECT_TRUE(f.focusLost);
    EXPECT_FALSE(f.down[key::W]) << "keys let go elsewhere are released";
    input.BeginFrame(3, f);
    EXPECT_FALSE(f.focusLost);
}

// In flight the lean becomes an arrow key and leaves the mouse alone, the reverse of play, where
// the stick turns by the mouse.
TEST(Gamepad, TheStickSteersTheFlightByTheArrows) {
    PadState p;
    p.leftX = -0.8f;
    std::array<bool, key::StateSize> down{};
    int32_t dx = 0;
    float carry = 0;
    PadToKeys(p, InputUse::Flight, 1, 300, down, dx, carry);
    EXPECT_TRUE(down[key::Left]);
    EXPECT_FALSE(down[key::Right]);
    EXPECT_EQ(dx, 0);
    EXPECT_TRUE(Keys(With(SDL_CONTROLLER_BUTTON_START), InputUse::Flight)[kPauseKeyAlt]);
}
