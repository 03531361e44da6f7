// The engine's own screens over the game: the pause (P, the Pause key, a
// gamepad's Start, a lost focus or an unplugged gamepad, in play only) and the
// options screen (F1 on the main menu or in the pause). While either is up the
// game sees no input, and a paused level does not run: its clock stands still
// and the first frame after it lasts one ordinary frame.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends.h"
#include "engine/player_settings.h"
#include "engine/scene.h"

namespace engine {

// What the overlay asks of the program around it; every part may be left empty
// (headless runs and replays keep the defaults and write nothing).
struct OverlayHost {
    std::function<std::string(int code)> keyLabel;  // the layout's name of a key
    std::function<void(const PlayerSettings&)> applyVideo;  // full screen, vsync
    std::function<void(const PlayerSettings&)> applyPicture;  // the picture page's settings
    std::function<VideoCapabilities()> capabilities;  // what the driver offers
    std::function<bool()> fullscreenNow;  // the window as it is (Alt+Enter, --windowed)
    std::function<void(const PlayerSettings&)> save;  // the settings file
};

class Overlay {
public:
    // The rows of the options screen, top to bottom.
    enum Row {
        MusicVolume,
        EffectsVolume,
        Fullscreen,
        Vsync,
        FrameCounter,
        DeadZone,
        FirstAction,  // then one row per Action
        ClearView = FirstAction + kActionCount,  // the camera: clear or classic
        PictureRow,  // opens the picture page
        Defaults,
        Back,
        RowCount
    };
    // The rows of the picture page, top to bottom.
    enum PictureRows { AspectRow, ScaleRow, SamplesRow, FilterRow, FpsRow, PictureBack, PictureRowCount };

    Overlay(std::shared_ptr<PlayerSettings> settings, SoundDevice* sound);

    OverlayHost host;

    // The frame just read: pauses, goes on, opens or drives the options screen
    // by its keys. `shown` is what the frame just shown was. Returns true when
    // the game is to see `masked` instead of `in`: no input while a screen is
    // up, and not the key that closed one until it is let go.
    bool Step(const InputFrame& in, InputUse shown, InputFrame& masked);
    // What the next frame's input is read for.
    InputUse Use(InputUse shown) const;

    bool Paused() const { return paused_; }
    bool OptionsOpen() const { return options_; }
    void Pause();
    void Resume();

    // Adds the overlay's pictures and text to the scene for one Present, and
    // takes them away again.
    void Decorate(Scene& scene, InputUse shown);
    void Undecorate(Scene& scene);

    const PlayerSettings& Settings() const { return *settings_; }
    // Options screen state, for tests.
    int CursorRow() const { return row_; }
    int CursorColumn() const { return column_; }
    bool Capturing() const { return capturing_; }
    bool OnPicturePage() const { return picturePage_; }
    // The letters held now, first pressed first (the code screen's key caps).
    const std::vector<char>& HeldLetters() const { return letters_; }
    // The lines the options screen shows: label and value per row (of the
    // page that is open).
    std::vector<std::pair<std::string, std::string>> OptionLines() const;

    // Applies the volumes to the sound device (at start and on every change).
    void ApplySound();
    // The game's language for the screens' words (the folder "czech" is Slovak).
    void SetSlovak(bool slovak) { slovak_ = slovak; }

private:
    void OptionsStep(const std::array<bool, key::StateSize>& pressed);
    void PictureStep(int step, bool confirm, bool back);
    std::vector<std::pair<std::string, std::string>> PictureLines() const;
    VideoCapabilities Capabilities() const;
    void Changed(bool video, bool picture = false);
    void Close();
    std::string Label(int code) const;
    const char* T(const char* english, const char* slovak) const { return slovak_ ? slovak : english; }

    std::shared_ptr<PlayerSettings> settings_;
    SoundDevice* sound_;
    bool paused_ = false;
    bool options_ = false;
    bool capturing_ = false;
    bool slovak_ = false;
    bool picturePage_ = false;
    int row_ = 0;
    int column_ = 0;
    std::array<bool, key::StateSize> before_{};  // held in the last frame read
    std::array<bool, key::StateSize> hidden_{};  // held when a screen closed, until let go
    size_t addedText_ = 0, addedPictures_ = 0;
    std::shared_ptr<const Image> shade_, panel_, pausePanel_, bar_, cap_;
    std::vector<char> letters_;  // letters held, in the order they went down
};

}  // namespace engine
