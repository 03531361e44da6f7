// The platform backends that need no picture: the scan code table, SDL events
// turned into the frame's input, the wall clock's cap and the sound device's
// fallback to silence with its one warning.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "engine/audio/openal_device.h"
#include "engine/gl/keymap.h"
#include "engine/gl/sdl_input.h"
#include "engine/gl/wall_clock.h"
#include "engine/headless/null_backends.h"
#include "engine/scancodes.h"

namespace {

using namespace engine;

// Fills only the type, scan code and modifiers. The rest stays zero, including the key symbol, so
// these tests identify keys by scan code alone.
SDL_Event Key(SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    return e;
}

// Only the relative movement is set; the absolute position stays 0.
SDL_Event Motion(int dx) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    return e;
}

SDL_Event Button(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    return e;
}

}  // namespace

// The digits are written as plain numbers: the row runs 1 to 9 and then 0, with codes counting up
// from 2, so 1 gives 2 and 0, the tenth key, gives 11.
TEST(Keymap, EveryKeyTheGameReadsHasItsDirectInputCode) {
    const struct {
        SDL_Scancode sdl;
        int code;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, key::Escape}, {SDL_SCANCODE_RETURN, key::Return},
        {SDL_SCANCODE_KP_ENTER, key::NumpadEnter}, {SDL_SCANCODE_SPACE, key::Space},
        {SDL_SCANCODE_RSHIFT, key::RShift}, {SDL_SCANCODE_UP, key::Up}, {SDL_SCANCODE_DOWN, key::Down},
        {SDL_SCANCODE_LEFT, key::Left}, {SDL_SCANCODE_RIGHT, key::Right}, {SDL_SCANCODE_1, 2},
        {SDL_SCANCODE_0, 11},
    };
    for (const auto& c : cases) EXPECT_EQ(DirectInputCode(c.sdl), c.code) << SDL_GetScancodeName(c.sdl);
    // SDL numbers its letters A to Z without gaps, so an offset from SDL_SCANCODE_A reaches each
    // one. DirectInput codes follow the keyboard's rows instead, hence the lookup through
    // key::Letter.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_EQ(DirectInputCode(SDL_SCANCODE_A + (letter - 'A')), key::Letter(letter)) << letter;
    // One below the first scan code and one past the last: both must give 0, the answer for no
    // key, instead of indexing outside the table.
    EXPECT_EQ(DirectInputCode(-1), 0);
    EXPECT_EQ(DirectInputCode(SDL_NUM_SCANCODES), 0);
}

TEST(SdlInput, KeysMouseAndButtonsReachTheFrame) {
    // No window is needed, since the test hands its events straight to Handle.
    SdlInput input(nullptr);
    InputFrame f;
    input.Handle(Key(SDL_SCANCODE_SPACE, true));
    input.Handle(Motion(7));
    input.Handle(Motion(-3));
    input.Handle(Button(SDL_BUTTON_LEFT, true));
    input.Handle(Button(SDL_BUTTON_RIGHT, true));
    // Movements between two BeginFrame calls add up: 7 and -3 give the 4 expected below.
    input.BeginFrame(0, f);
    EXPECT_TRUE(f.down[key::Space]);
    EXPECT_TRUE(f.down[key::Mouse1]);
    EXPECT_TRUE(f.down[key::Mouse2]);
    EXPECT_FALSE(f.down[key::Mouse3]);
    EXPECT_EQ(f.mouseDx, 4);

    // Held keys stay held; the movement was this frame's only.
    input.BeginFrame(1, f);
    EXPECT_TRUE(f.down[key::Space]);
    EXPECT_EQ(f.mouseDx, 0);

    // A tap shorter than a frame still shows for one frame.
    input.Handle(Key(SDL_SCANCODE_SPACE, false));
    // Press and release both arrive before the next BeginFrame, so M is already up when the frame
    // is taken. The press has to be remembered apart from the held state, and forgotten again by
    // frame 3.
    input.Handle(Key(SDL_SCANCODE_M, true));
    input.Handle(Key(SDL_SCANCODE_M, false));
    input.BeginFrame(2, f);
    EXPECT_FALSE(f.down[key::Space]);
    EXPECT_TRUE(f.down[key::M]);
    input.BeginFrame(3, f);
    EXPECT_FALSE(f.down[key::M]);
}

TEST(SdlInput, AltEnterIsNotAnEnterForTheGame) {
    SdlInput input(nullptr);
    InputFrame f;
    // Alt is known only from the modifiers of this event; no key event for Alt itself is sent.
    input.Handle(Key(SDL_SCANCODE_RETURN, true, KMOD_LALT));
    input.BeginFrame(0, f);
    EXPECT_FALSE(f.down[key::Return]);
    input.BeginFrame(1, f);  // still held after the switch
    EXPECT_FALSE(f.down[key::Return]);
    // The release ends the ignored press, so the next one is judged by its own modifiers, which
    // are empty.
    input.Handle(Key(SDL_SCANCODE_RETURN, false));
    input.Handle(Key(SDL_SCANCODE_RETURN, true));
    input.BeginFrame(2, f);
    EXPECT_TRUE(f.down[key::Return]) << "a plain Enter afterwards counts again";
}

TEST(SdlInput, ClosingTheWindowAsksToQuit) {
    SdlInput input(nullptr);
    InputFrame f;
    input.BeginFrame(0, f);
    EXPECT_FALSE(f.quit);
    SDL_Event e{};
    e.type = SDL_QUIT;
    input.Handle(e);
    input.BeginFrame(1, f);
    EXPECT_TRUE(f.quit);
}

TEST(WallClock, ALongFrameCountsAsAtMostSixUnits) {
    WallClock clock;
    // At 30 units a second, 250 ms would be 7.5 units, enough to pass the cap even if the sleep
    // ends on time.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(clock.FrameEnded(), WallClock::kMaxUnits);
    // Called straight after the first, this measures only the time since that call. Counting from
    // construction would reach the cap again.
    const float next = clock.FrameEnded();
    EXPECT_GT(next, 0.0f);
    EXPECT_LT(next, WallClock::kMaxUnits);
}

TEST(OpenAlDevice, PlaysOrFallsBackToSilenceWithOneWarning) {
    testing::internal::CaptureStderr();
    std::unique_ptr<SoundDevice> device = MakeOpenAlDevice();
    // Capturing ends before the first ASSERT, which could return early and leave stderr redirected
    // for later tests.
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(device, nullptr);
    // Either kind of device passes, so the test holds on machines with and without sound; only the
    // expected stderr text differs.
    if (dynamic_cast<NullSoundDevice*>(device.get())) {
        // Searching backwards from position 0 can match only at the very start, so this means
        // "begins with".
        EXPECT_EQ(err.rfind("velmora: warning: no audio device (", 0), 0u) << err;
        EXPECT_NE(err.find("); running silent\n"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    } else {
        EXPECT_EQ(err, "");
    }
    // Whatever it is, it takes the calls of a game, bad slots included.
    auto wav = std::make_shared<WavData>();
    wav->sampleRate = 22050;
    wav->channels = 1;
    // A tenth of a second of silence: 2205 samples at 22050 a second.
    wav->samples.assign(2205, 0);
    SoundSlot s;
    s.wav = wav;
    s.volume = 300;
    s.frequency = 11025;
    s.looping = true;
    s.alive = true;
    // Nothing is checked from here on except that the calls return: a restart of a slot in use, a
    // stop and a release of slots never played, and a negative slot.
    device->Play(2, s, true);
    device->Update(2, s);
    device->Play(2, s, false);
    device->Stop(2);
    device->Play(-1, s, true);
    device->Stop(40);
    device->Release(2);
    device->Release(7);
}
