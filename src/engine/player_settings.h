// What a player may set on top of the game as it was: the keys of every action
// of play, the music and effects volumes, the picture (full screen, the window's
// size and place, vsync, the frame counter, the aspect, the render scale,
// anti-aliasing, texture filtering and a frame-rate cap), the camera's clear
// view and the gamepad's dead zone. Defaults are the game's own; the text form
// is the settings file (an ini file, [section] and name = value lines).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scancodes.h"

namespace engine {

// The actions of play a player can move to other keys, in the order the
// options screen lists them.
enum class Action { Forward, Back, TurnLeft, TurnRight, Jump, Fire, SlowMotion, Pause, Leave };
constexpr int kActionCount = 9;

// Each action holds up to two inputs: scan codes in the game's numbering (a
// key's physical position) or key::Mouse1..3. 0 is an empty place.
constexpr int kBindingsPerAction = 2;
using ActionKeys = std::array<int, kBindingsPerAction>;

struct ActionInfo {
    Action action;
    const char* name;  // in the settings file
    const char* label;  // on the options screen
    int gameCode;  // the code the game reads for the action
    ActionKeys defaults;
};
const ActionInfo& Info(Action a);

// The key that pauses as the game reads it (besides the Pause key, 197).
constexpr int kPauseKey = key::P;
constexpr int kPauseKeyAlt = 197;
constexpr int kOptionsKey = 59;  // F1: opens the options screen, cannot be bound

// How the chase camera is drawn: Clear draws the eye in front of whatever
// stands between it and the alien; Classic draws it where the game puts it.
enum class CameraView { Clear, Classic };
// The picture's shape: the game's own 4:3 (the default), or as wide as the
// window up to 21:9 with more of the world at the sides.
enum class Aspect { Classic, Wide };
// Texture filtering in the 3D scene; Auto is the renderer's own choice
// (bilinear on a software rasteriser, trilinear with 8x anisotropy elsewhere).
enum class TextureFiltering { Auto, Bilinear, Trilinear, Anisotropic };

constexpr int kAutoSamples = -1;  // PlayerSettings::antiAliasing: the renderer's own choice
constexpr int kWindowCentred = -100000;  // PlayerSettings::windowX/Y: in the middle of the display
constexpr int kMinFpsLimit = 30, kMaxFpsLimit = 300;
constexpr int kMinRenderScale = 50, kMaxRenderScale = 200;  // percent

// What the driver offers, for the options screen to tell the choices it
// cannot have; the defaults are those of a driver that has everything.
struct VideoCapabilities {
    int maxSamples = 8;
    float maxAnisotropy = 16;  // 0 or 1: no anisotropic filtering
    bool anisotropic() const { return maxAnisotropy >= 2; }
};

struct PlayerSettings {
    std::array<ActionKeys, kActionCount> keys{};
    int musicVolume = 100;  // 0..100, on top of the game's own volumes
    int effectsVolume = 100;  // 0..100
    bool fullscreen = true;
    bool vsync = true;
    bool frameCounter = true;
    int deadZone = 25;  // percent of the stick's travel, 0..90
    CameraView camera = CameraView::Clear;  // the drawn eye only; play is the same
    Aspect aspect = Aspect::Classic;
    int renderScale = 100;  // percent of the window's pixels the picture is drawn at, 50..200
    int antiAliasing = kAutoSamples;  // samples: kAutoSamples, 0 (off), 2, 4 or 8
    TextureFiltering textureFilter = TextureFiltering::Auto;
    int anisotropy = 8;  // with TextureFiltering::Anisotropic: 2, 4, 8 or 16
    int fpsLimit = 0;  // frames a second at most; 0: no cap, else 30..300
    // The window (when not full screen): its size in screen units and the
    // place of its top-left corner, kWindowCentred for the display's middle.
    int windowWidth = 800, windowHeight = 600;
    int windowX = kWindowCentred, windowY = kWindowCentred;

    PlayerSettings();
    ActionKeys& Keys(Action a) { return keys[static_cast<size_t>(a)]; }
    const ActionKeys& Keys(Action a) const { return keys[static_cast<size_t>(a)]; }
    bool operator==(const PlayerSettings&) const = default;
};

// "clear" or "classic", as the settings file writes them.
const char* CameraViewName(CameraView v);

// Binds `code` to the action's place `slot`, taking it off any other action,
// so one key never does two things. Codes that cannot be bound (0, F1, out of
// range) are refused with false.
bool Bind(PlayerSettings& s, Action a, int slot, int code);
bool Bindable(int code);

// The game's view of the keys held during play: every bound input gives its
// action's code; a key bound to nothing keeps its own code, unless that code
// is an action's and the action now lives elsewhere. With the defaults the
// result is the input itself. Inputs bound to an action that is also one of its
// defaults keep their own code (so the right mouse button stays a mouse button).
std::array<bool, key::StateSize> TranslateForPlay(const PlayerSettings& s,
                                                  const std::array<bool, key::StateSize>& physical);

// Names of inputs in the settings file ("UP", "SPACE", "MOUSE1", "F5"), or
// the scan code in decimal; and back (0 when not a name of a bindable input).
std::string InputName(int code);
int InputCode(std::string_view name);

// The words of the picture settings, as the settings file and the options
// screen write them ("classic", "4x", "anisotropic 8x", "1.25").
std::string AspectName(Aspect a);
std::string SamplesName(int samples);
std::string FilterName(TextureFiltering f, int anisotropy);
std::string ScaleName(int percent);

// One warning about a settings file: its line number and the message. A fault
// is a line that could not be used; the other warnings are about keys the
// file leaves in a state a player may not have meant (an action without any
// key, a key the file gives to two actions), taken as they stand.
struct SettingsWarning {
    int line = 0;
    std::string message;
    bool fault = true;
};

// Reads a settings file's text over the defaults. A line that cannot be used
// leaves the value as it was and adds one warning saying what was kept;
// every other line still applies.
PlayerSettings ParseSettings(std::string_view text, std::vector<SettingsWarning>& warnings);
// The text of a settings file that ParseSettings reads back as `s`.
std::string FormatSettings(const PlayerSettings& s);

}  // namespace engine
