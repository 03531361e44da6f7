// The settings file read line by line over the defaults, written back, the
// bindings' translation of held keys for play, and the options screen driven
// by its keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/headless/null_backends.h"
#include "engine/overlay.h"
#include "engine/player_settings.h"

using namespace engine;

namespace {

// One settings text and what must come of it. The check is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct ParseCase {
    const char* text;
    int warningLine;  // 0: no warning
    const char* warningHas;  // part of the one warning's message
    bool (*holds)(const PlayerSettings&);
};

const ParseCase kParse[] = {
    {"[sound]\nmusic_volume = 40\neffects_volume=0\n", 0, "",
     [](const PlayerSettings& s) { return s.musicVolume == 40 && s.effectsVolume == 0; }},
    {"[video]\nfullscreen = no\nvsync = off\nframe_counter = yes # shown\n", 0, "",
     [](const PlayerSettings& s) { return !s.fullscreen && !s.vsync && s.frameCounter; }},
    {"[video]\ncamera = Classic\n", 0, "", [](const PlayerSettings& s) { return s.camera == CameraView::Classic; }},
    {"[video]\ncamera = behind\n", 2, "kept clear",
     [](const PlayerSettings& s) { return s.camera == CameraView::Clear; }},
    {"[keys]\nforward = w\njump = SPACE, mouse1\n", 0, "",
     [](const PlayerSettings& s) {
         // Mouse1 left the fire action: one key never does two things.
         return s.Keys(Action::Forward) == ActionKeys{key::W, 0} &&
                s.Keys(Action::Jump) == ActionKeys{key::Space, key::Mouse1} &&
                s.Keys(Action::Fire) == ActionKeys{key::M, 0};
     }},
    {"[keys]\nleave = none\n[gamepad]\ndead_zone = 90\n", 2, "leave has no key",
     [](const PlayerSettings& s) {
         // An action may be left without keys on purpose. It is still warned of, and the sections
         // after it are read as usual.
         return s.Keys(Action::Leave) == ActionKeys{0, 0} && s.deadZone == 90;
     }},
    {"[video]\naspect = Wide\nrender_scale = 1.25\nanti_aliasing = 4x\ntexture_filtering = anisotropic 16x\n"
     "fps_limit = 144\nwindow_width = 1280\nwindow_height = 720\nwindow_x = -40\nwindow_y = centred\n",
     0, "",
     [](const PlayerSettings& s) {
         // The render scale is written as a factor and stored in percent, so 1.25 becomes 125. One
         // filtering line sets two fields, the kind and its 16x. A window position may be
         // negative, and the word for centred is stored as a special value.
         return s.aspect == Aspect::Wide && s.renderScale == 125 && s.antiAliasing == 4 &&
                s.textureFilter == TextureFiltering::Anisotropic && s.anisotropy == 16 && s.fpsLimit == 144 &&
                s.windowWidth == 1280 && s.windowHeight == 720 && s.windowX == -40 && s.windowY == kWindowCentred;
     }},
    {"[video]\nanti_aliasing = off\ntexture_filtering = trilinear\nfps_limit = 0\n", 0, "",
     [](const PlayerSettings& s) {
         // Off is stored as 0 samples, which is a choice of its own and not the automatic default.
         // For the frame limit 0 means no limit, so it is accepted although it lies outside 30 to
         // 300.
         return s.antiAliasing == 0 && s.textureFilter == TextureFiltering::Trilinear && s.fpsLimit == 0;
     }},
    {"[video]\naspect = tall\n", 2, "classic or wide",
     [](const PlayerSettings& s) { return s.aspect == Aspect::Classic; }},
    {"[video]\nrender_scale = 3\n", 2, "kept 1", [](const PlayerSettings& s) { return s.renderScale == 100; }},
    {"[video]\nanti_aliasing = 3x\n", 2, "kept auto",
     [](const PlayerSettings& s) { return s.antiAliasing == kAutoSamples; }},
    {"[video]\ntexture_filtering = anisotropic 32x\n", 2, "kept auto",
     [](const PlayerSettings& s) { return s.textureFilter == TextureFiltering::Auto; }},
    {"[video]\nfps_limit = 20\n", 2, "0 for none, or 30 to 300",
     [](const PlayerSettings& s) { return s.fpsLimit == 0; }},
    {"[video]\nwindow_width = 100\n", 2, "kept 800", [](const PlayerSettings& s) { return s.windowWidth == 800; }},
    {"[sound]\nmusic_volume = 101\neffects_volume = 30\n", 2, "kept 100",
     [](const PlayerSettings& s) { return s.musicVolume == 100 && s.effectsVolume == 30; }},
    {"[sound]\n\nmusic_volume = loud\n", 3, "\"loud\"", [](const PlayerSettings& s) { return s.musicVolume == 100; }},
    {"[gamepad]\ndead_zone = -5\n", 2, "kept 25", [](const PlayerSettings& s) { return s.deadZone == 25; }},
    {"[video]\nvsync = maybe\nfullscreen = no\n", 2, "kept yes",
     [](const PlayerSettings& s) { return s.vsync && !s.fullscreen; }},
    {"[keys]\nfire = F1\n", 2, "kept M, MOUSE1",
     [](const PlayerSettings& s) {
         // F1 cannot be bound, and the refused line leaves both default keys of the action as they
         // were.
         return s.Keys(Action::Fire) == ActionKeys{key::M, key::Mouse1};
     }},
    {"[keys]\nfire = A, B, C\n", 2, "one or two",
     [](const PlayerSettings& s) { return s.Keys(Action::Fire)[0] == key::M; }},
    {"[keys]\ndance = X\nback = S\n", 2, "unknown action",
     [](const PlayerSettings& s) { return s.Keys(Action::Back)[0] == key::S; }},
    {"[sound]\nbass = 3\n", 2, "unknown setting \"bass\" in [sound]",
     [](const PlayerSettings& s) { return s == PlayerSettings(); }},
    {"music_volume = 3\n", 1, "before any [section]", [](const PlayerSettings& s) { return s.musicVolume == 100; }},
    {"[cheats]\ngod = yes\n[sound]\nmusic_volume = 7\n", 1, "unknown section",
     [](const PlayerSettings& s) { return s.musicVolume == 7; }},
    {"[sound\nmusic_volume = 7\n", 1, "cannot read", [](const PlayerSettings& s) { return s.musicVolume == 100; }},
    // Keys the file gives twice, or takes from an action until it has none:
    // taken as written, and told of.
    {"[keys]\nfire = SPACE, MOUSE1\njump = SPACE\n", 3, "SPACE is given to both fire (line 2) and jump",
     [](const PlayerSettings& s) {
         return s.Keys(Action::Jump) == ActionKeys{key::Space, 0} &&
                s.Keys(Action::Fire) == ActionKeys{0, key::Mouse1};
     }},
    {"[keys]\njump = M, MOUSE1\n", 2, "fire is left without a key",
     [](const PlayerSettings& s) { return s.Keys(Action::Fire) == ActionKeys{0, 0}; }},
    {"\xEF\xBB\xBF[sound]\r\nmusic_volume = 7\r\njust words\r\n", 3, "no name = value",
     [](const PlayerSettings& s) { return s.musicVolume == 7; }},
};

}  // namespace

// The settings are checked in the failing cases too: a bad line must not cost the player the good
// lines around it.
TEST(SettingsFile, LinesApplyOverTheDefaultsAndEachBadOneIsOneWarning) {
    for (const ParseCase& c : kParse) {
        std::vector<SettingsWarning> w;
        const PlayerSettings s = ParseSettings(c.text, w);
        EXPECT_TRUE(c.holds(s)) << c.text;
        if (c.warningLine == 0) {
            EXPECT_TRUE(w.empty()) << c.text << (w.empty() ? "" : w[0].message);
        } else {
            // This one has to stop the test, because the lines below index the first warning.
            ASSERT_EQ(w.size(), 1u) << c.text;
            EXPECT_EQ(w[0].line, c.warningLine) << c.text;
            EXPECT_NE(w[0].message.find(c.warningHas), std::string::npos) << c.text << " -> " << w[0].message;
        }
    }
}

TEST(SettingsFile, WhatIsWrittenReadsBackTheSame) {
    // The fields set here are moved off their defaults. One that the writer forgot would come back
    // as its default and make the comparison fail.
    PlayerSettings s;
    s.musicVolume = 35;
    s.effectsVolume = 0;
    s.fullscreen = false;
    s.frameCounter = false;
    s.deadZone = 40;
    s.aspect = Aspect::Wide;
    s.renderScale = 75;
    s.antiAliasing = 8;
    s.textureFilter = TextureFiltering::Anisotropic;
    s.anisotropy = 4;
    s.fpsLimit = 60;
    s.windowWidth = 1600;
    s.windowX = 12;
    s.camera = CameraView::Classic;
    ASSERT_TRUE(Bind(s, Action::Forward, 0, key::W));
    // Up is the default key of this same action. The line above replaced it with W, so it is free
    // to come back in the second slot.
    ASSERT_TRUE(Bind(s, Action::Forward, 1, 200));  // the Up arrow as the second key
    ASSERT_TRUE(Bind(s, Action::Pause, 1, 63));  // F5
    // Zero marks an empty slot. Both are emptied directly, which makes an action without keys that
    // the file has to be able to express.
    s.Keys(Action::Leave) = {0, 0};
    std::vector<SettingsWarning> w;
    EXPECT_EQ(ParseSettings(FormatSettings(s), w), s);
    // Only the cleared action is told of, and it is no fault of the file.
    ASSERT_EQ(w.size(), 1u);
    // The fault flag separates a remark about a legal choice from an error in the text. Reading a
    // file the program wrote may give the first but not the second.
    EXPECT_FALSE(w[0].fault);
    EXPECT_NE(w[0].message.find("leave has no key"), std::string::npos) << w[0].message;
    w.clear();
    // Untouched defaults must come back without even a remark, or each fresh settings file would
    // produce warnings.
    EXPECT_EQ(ParseSettings(FormatSettings(PlayerSettings()), w), PlayerSettings());
    EXPECT_TRUE(w.empty());
}

// The game looks for one fixed code for each action, so the translation turns the key the player
// holds into that code. With W bound to forward, holding W shows the game Up, and the real Up
// shows it nothing.
TEST(Bindings, PlayTranslatesThePhysicalKeyToTheActionsCode) {
    struct Case {
        const char* what;
        void (*setup)(PlayerSettings&);
        int pressed;
        int seen;  // 0: the game sees nothing
    };
    const Case cases[] = {
        {"defaults: Up is Up", [](PlayerSettings&) {}, key::Up, key::Up},
        {"defaults: a key of no action keeps its code", [](PlayerSettings&) {}, key::V, key::V},
        {"defaults: the right button stays a button", [](PlayerSettings&) {}, key::Mouse2, key::Mouse2},
        {"W walks forward", [](PlayerSettings& s) { Bind(s, Action::Forward, 0, key::W); }, key::W, key::Up},
        {"the moved-away Up does nothing", [](PlayerSettings& s) { Bind(s, Action::Forward, 0, key::W); }, key::Up, 0},
        {"the left button jumps", [](PlayerSettings& s) { Bind(s, Action::Jump, 1, key::Mouse1); }, key::Mouse1,
         key::Space},
        {"Up fires and no longer walks", [](PlayerSettings& s) { Bind(s, Action::Fire, 0, key::Up); }, key::Up, key::M},
        {"a cleared key does nothing", [](PlayerSettings& s) { s.Keys(Action::Fire)[1] = 0; }, key::Mouse1, 0},
    };
    for (const Case& c : cases) {
        PlayerSettings s;
        c.setup(s);
        // The key state is an array indexed by key code, with just the one key of the case down.
        std::array<bool, key::StateSize> physical{};
        physical[static_cast<size_t>(c.pressed)] = true;
        const auto seen = TranslateForPlay(s, physical);
        // The whole array is checked, so an extra code that slips through is caught as well. When
        // nothing should be seen, the second condition is needed: without it code 0 would be
        // expected to be down.
        for (int k = 0; k < key::StateSize; ++k)
            EXPECT_EQ(seen[static_cast<size_t>(k)], k == c.seen && c.seen != 0) << c.what << ", code " << k;
    }
}

namespace {

// Drives the overlay without a window. It shares its settings object with the test, its host
// callbacks are replaced by counters, and masked receives the input that is left for the screen
// underneath.
struct Screen {
    // Must stay declared before the overlay, whose initialiser uses it; members are built in the
    // order they are declared.
    std::shared_ptr<PlayerSettings> s = std::make_shared<PlayerSettings>();
    Overlay o{s, nullptr};
    InputFrame in, masked;
    int saves = 0, videos = 0, pictures = 0;
    // The callbacks hold a pointer to this object, so it must stay where it was built. The tests
    // keep it as a local and do not copy it.
    Screen() {
        o.host.save = [this](const PlayerSettings&) { ++saves; };
        o.host.applyVideo = [this](const PlayerSettings&) { ++videos; };
        o.host.applyPicture = [this](const PlayerSettings&) { ++pictures; };
    }
    // One frame with `code` pressed, then one with it let go.
    void Tap(int code, InputUse shown = InputUse::Options) {
        // The release needs a frame of its own: a key that stays down is not a new press, so a
        // second tap of the same key would otherwise go unnoticed.
        in.down[static_cast<size_t>(code)] = true;
        o.Step(in, shown, masked);
        in.down[static_cast<size_t>(code)] = false;
        o.Step(in, shown, masked);
    }
};

}  // namespace

TEST(OptionsScreen, OpensOnlyFromTheMenuOrThePauseAndHidesTheKeys) {
    Screen t;
    t.Tap(kOptionsKey, InputUse::Other);
    t.Tap(kOptionsKey, InputUse::Code);
    EXPECT_FALSE(t.o.OptionsOpen());
    t.Tap(kOptionsKey, InputUse::Menu);
    ASSERT_TRUE(t.o.OptionsOpen());
    t.in.down[key::Return] = true;
    // Step returns true when the game must use the masked input in place of the real one.
    EXPECT_TRUE(t.o.Step(t.in, InputUse::Menu, t.masked));
    EXPECT_FALSE(t.masked.down[key::Return]) << "the menu under it sees nothing";
    t.in.down[key::Return] = false;
    t.Tap(key::Escape);
    EXPECT_FALSE(t.o.OptionsOpen());
    EXPECT_EQ(t.saves, 0) << "nothing changed, nothing written";

    t.Tap(key::P, InputUse::Play);
    ASSERT_TRUE(t.o.Paused());
    t.Tap(kOptionsKey, InputUse::Play);
    EXPECT_TRUE(t.o.OptionsOpen());
    // One Esc closes one layer, so the pause underneath is still there.
    t.Tap(key::Escape);
    EXPECT_TRUE(t.o.Paused()) << "leaving the options goes back to the pause";
}

TEST(OptionsScreen, TheCursorWrapsAndTheKeyThatClosesItStaysOffTheMenu) {
    Screen t;
    t.Tap(kOptionsKey, InputUse::Menu);
    t.Tap(key::Up);
    EXPECT_EQ(t.o.CursorRow(), Overlay::Back) << "Up on the first row lands on the last";
    t.Tap(key::Down);
    EXPECT_EQ(t.o.CursorRow(), 0) << "Down on the last row lands on the first";
    // Back to the last row, where Enter closes the screen.
    t.Tap(key::Up);

    // Enter on Back closes the screen; held on, it does not reach the menu under it.
    t.in.down[key::Return] = true;
    EXPECT_TRUE(t.o.Step(t.in, InputUse::Options, t.masked));
    ASSERT_FALSE(t.o.OptionsOpen());
    // Enter is still down from the press that closed the options. Without the masking, the menu
    // would take it as its own and start whatever its cursor is on.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(t.o.Step(t.in, InputUse::Menu, t.masked));
        EXPECT_FALSE(t.masked.down[key::Return]) << "frame " << frame << " after closing";
    }
    t.in.down[key::Return] = false;
    // Once the key is up the overlay steps aside, which is what lets the next press through.
    EXPECT_FALSE(t.o.Step(t.in, InputUse::Menu, t.masked));
    t.in.down[key::Return] = true;
    EXPECT_FALSE(t.o.Step(t.in, InputUse::Menu, t.masked)) << "pressed anew, the menu has it";
}

TEST(OptionsScreen, ValuesChangeAndAreWrittenAtOnce) {
    Screen t;
    t.Tap(kOptionsKey, InputUse::Menu);
    t.Tap(key::Left);  // music 100 -> 95
    t.Tap(key::Down);
    t.Tap(key::Left);
    t.Tap(key::Left);  // effects -> 90
    t.Tap(key::Down);
    t.Tap(key::Return);  // full screen off
    t.Tap(key::Down);
    // Two steps, to pass over vsync, which is checked below to be unchanged.
    t.Tap(key::Down);
    t.Tap(key::Space);  // frame counter off
    t.Tap(key::Down);
    t.Tap(key::Right);  // dead zone 25 -> 30
    EXPECT_EQ(t.s->musicVolume, 95);
    EXPECT_EQ(t.s->effectsVolume, 90);
    EXPECT_FALSE(t.s->fullscreen);
    EXPECT_TRUE(t.s->vsync);
    EXPECT_FALSE(t.s->frameCounter);
    EXPECT_EQ(t.s->deadZone, 30);
    // One save for each change: one for music, two for effects, and one each for full screen, the
    // frame counter and the dead zone. Moving the cursor saves nothing.
    EXPECT_EQ(t.saves, 6);
    // Of these changes just the full screen one has to reach the window.
    EXPECT_EQ(t.videos, 1);
    for (int i = 0; i < kActionCount + 1; ++i) t.Tap(key::Down);  // the camera, after the keys
    ASSERT_EQ(t.o.CursorRow(), Overlay::ClearView);
    t.Tap(key::Right);
    EXPECT_EQ(t.s->camera, engine::CameraView::Classic);
    EXPECT_EQ(t.o.OptionLines()[Overlay::ClearView].second, "Classic");
    EXPECT_EQ(t.saves, 7);
    t.Tap(key::Down);
    t.Tap(key::Down);  // past the picture page's row to Defaults
    ASSERT_EQ(t.o.CursorRow(), Overlay::Defaults);
    t.Tap(key::Return);
    EXPECT_EQ(*t.s, PlayerSettings());
    // Restoring the defaults brings full screen back, so the window is told a second time.
    EXPECT_EQ(t.videos, 2);
}

TEST(OptionsScreen, ThePicturePageChangesThePictureAndTellsWhatTheDriverLacks) {
    Screen t;
    // A driver that offers at most 4 samples and no anisotropic filtering, so two of the choices
    // made below are beyond it.
    t.o.host.capabilities = [] {
        VideoCapabilities c;
        c.maxSamples = 4;
        c.maxAnisotropy = 0;
        return c;
    };
    t.Tap(kOptionsKey, InputUse::Menu);
    for (int i = 0; i < Overlay::PictureRow; ++i) t.Tap(key::Down);
    t.Tap(key::Return);
    ASSERT_TRUE(t.o.OnPicturePage());
    EXPECT_EQ(t.o.CursorRow(), Overlay::AspectRow);
    t.Tap(key::Right);  // wide
    t.Tap(key::Down);
    t.Tap(key::Left);  // render scale 1 -> 0.75
    t.Tap(key::Down);
    for (int i = 0; i < 4; ++i) t.Tap(key::Right);  // auto, off, 2x, 4x, 8x
    t.Tap(key::Down);
    t.Tap(key::Left);  // texture filtering: auto -> anisotropic 16x, round the list
    t.Tap(key::Down);
    t.Tap(key::Left);  // no cap -> 300, round the list
    t.Tap(key::Right);  // and back to none
    t.Tap(key::Right);  // 30
    EXPECT_EQ(t.s->aspect, Aspect::Wide);
    EXPECT_EQ(t.s->renderScale, 75);
    // The choice is stored as the player made it even though the driver stops at 4 samples; the
    // screen's text says that it is not available.
    EXPECT_EQ(t.s->antiAliasing, 8);
    EXPECT_EQ(t.s->textureFilter, TextureFiltering::Anisotropic);
    EXPECT_EQ(t.s->anisotropy, 16);
    EXPECT_EQ(t.s->fpsLimit, 30);
    // One for the aspect, one for the scale, four for the samples, one for the filter and three
    // for the frame limit. Steps that are undone again count too.
    EXPECT_EQ(t.saves, 10);
    EXPECT_EQ(t.pictures, 10) << "each change reaches the renderer at once";
    EXPECT_EQ(t.videos, 0) << "the window is left as it is";
    const auto lines = t.o.OptionLines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(Overlay::PictureRowCount));
    EXPECT_EQ(lines[Overlay::ScaleRow].second, "0.75 x");
    EXPECT_EQ(lines[Overlay::SamplesRow].second, "8x (not available here)");
    EXPECT_EQ(lines[Overlay::FilterRow].second, "Anisotropic 16x (not available here)");
    EXPECT_EQ(lines[Overlay::FpsRow].second, "30 a second");
    t.Tap(key::Escape);
    EXPECT_FALSE(t.o.OnPicturePage()) << "Esc goes back to the first page";
    EXPECT_TRUE(t.o.OptionsOpen());
    // The cursor returns to the row that opened the page, so one Down reaches Defaults.
    EXPECT_EQ(t.o.CursorRow(), Overlay::PictureRow);
    t.Tap(key::Down);
    t.Tap(key::Return);  // Defaults undo the picture settings
    EXPECT_EQ(t.s->aspect, Aspect::Classic);
    EXPECT_EQ(t.s->fpsLimit, 0);
}

TEST(OptionsScreen, ABindingTakesThePressedKeyAndEscCancels) {
    Screen t;
    t.Tap(kOptionsKey, InputUse::Menu);
    // The action rows follow the order of the actions, so an action's row is the first action row
    // plus its number.
    for (int i = 0; i < Overlay::FirstAction + static_cast<int>(Action::Jump); ++i) t.Tap(key::Down);
    t.Tap(key::Return);
    ASSERT_TRUE(t.o.Capturing());
    t.Tap(key::Escape);
    EXPECT_FALSE(t.o.Capturing());
    EXPECT_TRUE(t.o.OptionsOpen()) << "Esc cancelled the key, not the screen";
    // The extra brackets keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(t.s->Keys(Action::Jump), (ActionKeys{key::Space, key::Mouse2}));

    t.Tap(key::Right);  // the second key
    t.Tap(key::Return);
    t.Tap(kOptionsKey);  // F1 cannot be bound: still waiting
    EXPECT_TRUE(t.o.Capturing());
    // While a key is awaited, an arrow is taken as the new key and does not move the cursor. It
    // replaces Mouse2 in the second slot, and forward loses the one key it had.
    t.Tap(key::Up);  // the Up arrow now jumps, and leaves walking forward
    EXPECT_FALSE(t.o.Capturing());
    EXPECT_EQ(t.s->Keys(Action::Jump), (ActionKeys{key::Space, key::Up}));
    EXPECT_EQ(t.s->Keys(Action::Forward), (ActionKeys{0, 0}));
    t.Tap(14);  // Backspace clears the chosen key
    EXPECT_EQ(t.s->Keys(Action::Jump), (ActionKeys{key::Space, 0}));
    // One for the new key and one for clearing it. The cancelled wait and the refused F1 wrote
    // nothing.
    EXPECT_EQ(t.saves, 2);
    const auto lines = t.o.OptionLines();
    EXPECT_EQ(lines[Overlay::FirstAction + static_cast<int>(Action::Jump)].second, "SPACE|-");
}

TEST(OptionsScreen, InSlovakTheKeysAreNamedInSlovak) {
    Screen t;
    t.o.host.keyLabel = [](int code) { return code == key::W ? std::string("W") : std::string("Layout name"); };
    ASSERT_TRUE(Bind(*t.s, Action::Back, 1, key::W));
    auto line = [&](Action a) { return t.o.OptionLines()[Overlay::FirstAction + static_cast<int>(a)]; };
    t.o.SetSlovak(true);
    EXPECT_EQ(line(Action::Forward).second, "Šípka hore|-");
    EXPECT_EQ(line(Action::Back).second, "Šípka dole|W") << "a letter keeps the layout's name";
    EXPECT_EQ(line(Action::Jump).second, "Medzerník|Pravé tlačidlo myši");
    EXPECT_EQ(line(Action::SlowMotion).second, "Pravý Shift|Stredné tlačidlo myši");
    EXPECT_EQ(line(Action::Leave), (std::pair<std::string, std::string>{"Opustiť level", "Esc|-"}));
    EXPECT_EQ(t.o.OptionLines()[Overlay::ClearView].second, "Voľný výhľad");
    t.o.SetSlovak(false);
    // In English the space bar takes its name from the layout, while the mouse button is named by
    // the overlay.
    EXPECT_EQ(line(Action::Jump).second, "Layout name|Right mouse button");
}

TEST(CodeScreen, TheHeldLettersAreKeptInTheOrderPressed) {
    Screen t;
    // J goes down a frame before C and U, so it must come first.
    t.in.down[key::J] = true;
    t.o.Step(t.in, InputUse::Code, t.masked);
    t.in.down[key::C] = true;
    t.in.down[key::U] = true;
    t.o.Step(t.in, InputUse::Code, t.masked);
    EXPECT_EQ(std::string(t.o.HeldLetters().begin(), t.o.HeldLetters().end()), "JCU");
    // Letting a letter go takes it out of the list, and the others keep their order.
    t.in.down[key::J] = false;
    t.o.Step(t.in, InputUse::Code, t.masked);
    EXPECT_EQ(std::string(t.o.HeldLetters().begin(), t.o.HeldLetters().end()), "CU");
}

namespace {

// Records the two calls the test is about and leaves the rest to the silent device.
struct SpySound : NullSoundDevice {
    std::vector<bool> pauses;
    std::vector<std::pair<float, float>> mixes;
    void PauseAll(bool paused) override { pauses.push_back(paused); }
    void SetMixVolumes(float music, float effects) override { mixes.emplace_back(music, effects); }
};

}  // namespace

TEST(Pause, SoundsHoldWhilePausedAndThePlayersVolumesReachTheDevice) {
    auto spy = std::make_unique<SpySound>();
    // Taken before the device is moved into the context, which owns it from then on. The pointer
    // is good for as long as the context lives.
    SpySound* sound = spy.get();
    EngineContext ctx(EngineOptions{}, nullptr, std::move(spy), std::make_unique<HeldInput>(),
                      std::make_unique<FixedClock>(1.0f));
    // One frame of play: the pause key is set, the frame is marked as play, then shown.
    auto frame = [&](bool pauseHeld) {
        ctx.EditInput().down[kPauseKey] = pauseHeld;
        ctx.MarkFrame(InputUse::Play);
        ctx.ShowFrame();
    };
    frame(true);
    EXPECT_EQ(sound->pauses, (std::vector<bool>{true}));
    frame(false);
    frame(false);
    EXPECT_EQ(sound->pauses.size(), 1u) << "held once, not every frame";
    // A second press, after the key was let go, ends the pause and releases the sounds.
    frame(true);
    EXPECT_EQ(sound->pauses, (std::vector<bool>{true, false}));

    ctx.settings->musicVolume = 40;
    ctx.settings->effectsVolume = 0;
    // Writing to the settings alone does not reach the device; this call sends them. The single
    // entry below also shows that no volumes were sent earlier.
    ctx.overlay().ApplySound();
    ASSERT_EQ(sound->mixes.size(), 1u);
    // Volumes are kept in percent and handed to the device as a fraction, so 40 arrives as 0.4.
    EXPECT_FLOAT_EQ(sound->mixes[0].first, 0.4f);
    EXPECT_FLOAT_EQ(sound->mixes[0].second, 0.0f);
}
