// The picture registry, the status bar and the three blocking screen routines:
// ShowPicture (fade in, hold, fade out), ShowScreen (one frame, the loading
// screen) and ShowLevelInfo (the intermission text over the new level).
#include "frontend/screens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

enum class Folder { Language, Program, Drav };

// The long-lived pictures, loaded once in this order (which is also the order
// they are drawn in: the menu background under the panel, the banner over it).
struct PictureRow {
    const char* name;
    const char* file;
    Folder folder;
    int flag;
    float x, y;
};
constexpr PictureRow kPictures[] = {
    {"status", "status.bmp", Folder::Language, 3, -200, -200},
    {"fps", "fps.bmp", Folder::Language, 3, -200, -200},  // the frame counter's tab
    {"exit", "exit.bmp", Folder::Language, 0, -200, -200},
    {"end", "end.bmp", Folder::Language, 0, -400, -400},
    {"menu1", "win.bmp", Folder::Program, 0, -1000, -1000},
    {"pass", "pass.bmp", Folder::Language, 0, -300, -300},
    {"but1", "but1.bmp", Folder::Language, 0, -1000, -1000},
    {"but2", "but2.bmp", Folder::Language, 0, -1000, -1000},
    {"but3", "but3.bmp", Folder::Language, 0, -1000, -1000},
    {"but4", "but4.bmp", Folder::Language, 0, -1000, -1000},
    {"cur", "cur.bmp", Folder::Language, 1, -1000, -1000},
    {"credits", "credits.bmp", Folder::Program, 2, -1007, -1000},
    {"drav1", "drav1.bmp", Folder::Drav, 0, -1000, -1000},
    {"drav2", "drav2.bmp", Folder::Drav, 0, -1000, -1000},
    {"drav3", "drav3.bmp", Folder::Drav, 0, -1000, -1000},
    {"drav4", "drav4.bmp", Folder::Drav, 0, -1000, -1000},
    {"drav5", "drav5.bmp", Folder::Drav, 0, -1000, -1000},
};

std::string PicturePath(const GameState& g, Folder folder, std::string_view file) {
    switch (folder) {
        case Folder::Language: return g.Folder + "\\" + g.LanguageName + "\\" + std::string(file);
        case Folder::Drav: return g.Folder + "\\drav\\" + g.LanguageName + "\\" + std::string(file);
        case Folder::Program: break;
    }
    return g.Folder + "\\" + std::string(file);
}

// The file of a screen picture: the name plus ".bmp" in the language folder
// ("..\2" climbs out of it to the program folder).
std::string ScreenPath(const GameState& g, std::string_view name) {
    return PicturePath(g, Folder::Language, std::string(name) + ".bmp");
}

bool ConfirmHeld(const GameState& g) {
    using namespace engine::key;
    return g.Control.KeyDown(Space) || g.Control.KeyDown(Return) || g.Control.KeyDown(NumpadEnter);
}

}  // namespace

int TintLevel(float brightness) {
    const long v = std::lrint(brightness);  // to nearest, halves to even
    return static_cast<int>(std::clamp(v, 0L, 255L));
}

void ObrazkyINT(GameState& g) {
    for (const PictureRow& row : kPictures) {
        g.Interface2D.LoadPicture(PicturePath(g, row.folder, row.file), row.name, row.flag);
        g.Interface2D.PlacePicture(g.Helper.Vector2(row.x, row.y));
        if (std::string_view(row.name) == "menu1") g.Interface2D.SetPictureMode(4);
    }
}

void BitMapInt(GameState& g) {
    g.Interface2D.SelectPicture("status");
    g.Interface2D.PlacePicture(g.Helper.Vector2(0, 0));
    // On a wide screen the bar keeps to the screen's corner.
    g.Interface2D.SetPictureAnchor(engine::Anchor::TopLeft);
}

void ShowPicture(GameState& g, float speed, std::string_view name) {
    const std::string picture = "ha" + std::string(name);
    g.Interface2D.LoadPicture(ScreenPath(g, name), picture, 0);
    g.Interface2D.PlacePicture(g.Helper.Vector2(0, 0));
    g.Interface2D.SetPictureBackground(true);
    g.Interface2D.TintPicture(g.Helper.Color(0, 0, 0, 255), 255);

    g.ScreenPicture = std::string(name);
    PictureFade fade;
    while (fade.running) {
        g.Pipeline.BeginFrame();
        StepFade(g, fade, speed);
        const int b = TintLevel(fade.brightness);
        g.Interface2D.TintPicture(g.Helper.Color(b, b, b, 255), 255);
        g.Pipeline.RenderScene();
        g.Screen = "picture";
        g.Pipeline.ShowFrame();
        // a held key cuts the picture off, but only once it has begun to show
        if (fade.brightness > 25 && ConfirmHeld(g)) fade.running = false;
    }
    g.ScreenPicture.clear();
    g.Interface2D.SelectPicture(picture);
    g.Interface2D.RemovePicture();
}

void StepFade(const GameState& g, PictureFade& f, float holdSpeed) {
    if (f.hold == 0) {
        const float step = g.Tools.TimeScale(2 * g.SpeedFactor);
        f.brightness += f.fadingOut ? -step : step;
    }
    if (f.brightness > 250) f.hold += g.Tools.TimeScale(holdSpeed);
    if (f.hold > 100) {
        f.hold = 0;
        f.fadingOut = true;
        f.brightness = 249;
    }
    if (f.brightness < 5 && f.fadingOut) f.running = false;
}

void ShowScreen(GameState& g, std::string_view name) {
    const std::string picture = "ha" + std::string(name);
    g.Interface2D.LoadPicture(ScreenPath(g, name), picture, 0);
    g.Interface2D.PlacePicture(g.Helper.Vector2(0, 0));
    g.Interface2D.SetPictureBackground(true);
    g.Pipeline.BeginFrame();
    g.Pipeline.RenderScene();
    g.Screen = name == "load" ? "loading" : "picture";
    g.ScreenPicture = std::string(name);
    g.Pipeline.ShowFrame();
    g.ScreenPicture.clear();
    g.Interface2D.SelectPicture(picture);
    g.Interface2D.RemovePicture();
}

void ShowLevelInfo(GameState& g, std::string_view levelName, std::string_view code) {
    const bool english = g.LanguageName == "english";
    const std::string line1 = (english ? "Enthering : " : "Nasleduje : ") + std::string(levelName);
    const std::string line2 = (english ? "Code : " : "Kód : ") + std::string(code);
    const char* line3 = english ? "Press SPACE to Start Game" : "Stač SPACE pre štart hry";

    bool running = true;
    float elapsed = 0;
    while (running) {
        g.Pipeline.BeginFrame();
        elapsed += g.Tools.TimeScale(1);
        g.Cameras.SetCameraPosition(g.Helper.Vector3(1000, 200, 1000));
        g.Cameras.SetCameraLookAt(g.Helper.Vector3(0, 0, 0));
        g.Interface2D.SetFont("Arial", 14.25f, false, 238);
        g.Interface2D.DrawText(g.Helper.Vector2(50, 50), line1);
        g.Interface2D.DrawText(g.Helper.Vector2(50, 75), line2);
        g.Interface2D.DrawText(g.Helper.Vector2(50, 100), line3);
        g.Pipeline.RenderScene();
        g.Screen = "levelinfo";
        g.Pipeline.ShowFrame();
        // note: Space only, and not in the first 50 time units, so a Space still
        // held from the menu does not start the level at once
        if (elapsed > 50 && g.Control.KeyDown(engine::key::Space)) {
            running = false;
            g.LevelStarted = true;
        }
    }
}
