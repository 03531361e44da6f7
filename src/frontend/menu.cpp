// The main menu: Start, Code and Quit with a cursor and a key-repeat timer, the
// code screen that starts at a later level, and the credit banner that fades
// through the maker's pictures in the lower left corner.
#include "frontend/menu.h"

#include <string>
#include <string_view>

#include "frontend/front.h"
#include "frontend/screens.h"
#include "levels/level_table.h"

namespace {

constexpr const char* kBanner[] = {"drav1", "drav2", "drav3", "drav4", "drav5"};

void Place(GameState& g, std::string_view picture, float x, float y) {
    g.Interface2D.SelectPicture(picture);
    g.Interface2D.PlacePicture(g.Helper.Vector2(x, y));
}

void Play(GameState& g, std::string_view sound) {
    g.Sound.SelectSound(sound);
    g.Sound.PlaySound(false, true);  // a sound still playing starts again
}

bool ConfirmHeld(const GameState& g) {
    using namespace engine::key;
    return g.Control.KeyDown(Space) || g.Control.KeyDown(Return) || g.Control.KeyDown(NumpadEnter);
}

bool CodeHeld(const GameState& g, const char* text) {
    // "X+Y+Z": letters at 0, 2 and 4
    return g.Control.KeyDown(engine::key::Letter(text[0])) &&
           g.Control.KeyDown(engine::key::Letter(text[2])) &&
           g.Control.KeyDown(engine::key::Letter(text[4]));
}

void StartFromCode(GameState& g, MenuState& m, int16_t level) {
    g.LevelNo = level;
    m.menuRunning = m.mainScreen = m.codeScreen = false;
    Play(g, "sb");
}

void PlaceMainButtons(GameState& g) {
    Place(g, "but1", 255, 147);
    Place(g, "but2", 254, 175);
    Place(g, "but3", 255, 207);
    Place(g, "but4", -320, 20);
    Place(g, "pass", -300, -300);
}

void Render(GameState& g, const char* screen) {
    g.Pipeline.BeginFrame();
    g.Pipeline.RenderScene();
    g.Screen = screen;
    if (std::string_view(screen) == "menu") {
        g.Control.SetScreenLanguage(g.LanguageName == "czech");
        g.Control.MarkMenuFrame();  // F1 opens the options here
    }
    g.Pipeline.ShowFrame();
}

// The cursor's block for one position: confirm first, then Up, then Down, each
// arrow only while the timer is still above 20.
struct CursorRow {
    MenuCursor at;
    float curY;
    MenuCursor up, down;
};
constexpr CursorRow kCursor[] = {
    {MenuCursor::Start, 147, MenuCursor::Quit, MenuCursor::Code},
    {MenuCursor::Code, 175, MenuCursor::Start, MenuCursor::Quit},
    {MenuCursor::Quit, 207, MenuCursor::Code, MenuCursor::Start},
};

void Confirm(GameState& g, MenuState& m) {
    Play(g, "sb");
    switch (m.cursor) {
        case MenuCursor::Start:
            m.menuRunning = m.mainScreen = m.codeScreen = false;
            break;
        case MenuCursor::Code:
            m.mainScreen = false;
            m.codeScreen = true;
            m.KeyTimer = 0;
            break;
        case MenuCursor::Quit:
            m.quitRequested = true;
            m.menuRunning = m.mainScreen = false;
            break;
    }
}

// Below the code panel: the codes of the levels already reached, so a player
// who comes back need not write them down (nothing when none is known). Two
// columns of four, shadowed as the pictures' words are. Positions are on the
// screen; the menu's text stands 80 to the left (Move2D in MenuIntro).
void ReachedCodes(GameState& g) {
    if (g.ReachedLevel < 2) return;
    constexpr float kShift = 80;
    const bool slovak = g.LanguageName == "czech";
    auto shadowed = [&](float x, float y, std::string_view text, int r, int gr, int b) {
        g.Interface2D.SetTextColor(g.Helper.Color(0, 0, 0, 255));
        g.Interface2D.DrawText(g.Helper.Vector2(x + kShift + 1, y + 1), text);
        g.Interface2D.SetTextColor(g.Helper.Color(r, gr, b, 255));
        g.Interface2D.DrawText(g.Helper.Vector2(x + kShift, y), text);
    };
    g.Interface2D.SetFont("Arial", 12, false, 238);
    shadowed(250, 258, slovak ? "Dosiahnuté levely:" : "Levels reached:", 250, 210, 90);
    int n = 0;
    auto line = [&](int level, const char* code) {
        if (level > g.ReachedLevel) return;
        const float x = 250 + (n / 4) * 140.0f, y = 278 + (n % 4) * 17.0f;
        const std::string name =
            level == 9 ? (slovak ? "Let" : "Flight") : "Level " + std::to_string(level);
        shadowed(x, y, name, 236, 240, 250);
        shadowed(x + 62, y, code, 250, 210, 90);
        ++n;
    };
    for (const LevelRow& row : kLevelTable)
        if (HasMenuCode(row)) line(row.level, row.code);
    line(9, kLevel9Code);
    g.Interface2D.SetFont("Arial", 14.25f, false, 238);  // as the HUD finds it
    g.Interface2D.SetTextColor(g.Helper.Color(255, 255, 255, 255));
}

}  // namespace

void MenuEnter(GameState& g) {
    g.Sound.LoadSound("sb", g.Folder + "\\sounds\\spark1.wav", 0, 0);
    g.Sound.LoadSound("sa", g.Folder + "\\sounds\\spark2.wav", 0, 0);
    Place(g, "menu1", 0, 0);
    Place(g, "pass", -300, -300);
    Place(g, "but1", 255, 147);
    Place(g, "but2", 254, 175);
    Place(g, "but3", 255, 207);
    Place(g, "but4", -320, 20);
    Place(g, "cur", 230, 147);
}

void MenuBanner(GameState& g, MenuState& m) {
    for (const char* name : kBanner) Place(g, name, -1000, -1000);
    Place(g, kBanner[m.BannerIndex], -20, 380);
    if (!(m.BannerLevel > 250)) m.BannerLevel += g.Tools.TimeScale(m.BannerFadingIn ? 4.0f : -4.0f);
    if (m.BannerLevel > 250) {
        m.BannerFadingIn = false;
        m.BannerLevel = 249;
    }
    if (m.BannerLevel < 0 && !m.BannerFadingIn) {
        // note: the banner starts dark and falling, so the first picture to
        // fade in is drav2; drav1 follows drav5.
        m.BannerIndex = static_cast<int16_t>((m.BannerIndex + 1) % 5);
        m.BannerFadingIn = true;
    }
    // the picture placed above is still the current one
    g.Interface2D.PlacePicture(g.Helper.Vector2(-20, 380));
    const int l = TintLevel(m.BannerLevel);
    g.Interface2D.TintPicture(g.Helper.Color(l, l, l, 255), 255);
}

void MenuMainFrame(GameState& g, MenuState& m) {
    MenuBanner(g, m);
    if (g.Control.KeyDown(kHiddenLevel2Key)) g.LevelNo = 2;
    if (g.Control.KeyDown(engine::key::S)) g.LevelNo = 1;  // with both held, 1 wins
    PlaceMainButtons(g);
    m.KeyTimer += g.Tools.TimeScale(5);

    for (const CursorRow& row : kCursor) {
        if (m.cursor != row.at || !(m.KeyTimer > 20)) continue;
        Place(g, "cur", 230, row.curY);
        if (ConfirmHeld(g)) Confirm(g, m);
        if (m.KeyTimer > 20 && g.Control.KeyDown(engine::key::Up)) {
            Play(g, "sa");
            m.cursor = row.up;
            m.KeyTimer = 0;
        }
        if (m.KeyTimer > 20 && g.Control.KeyDown(engine::key::Down)) {
            Play(g, "sa");
            m.cursor = row.down;
            m.KeyTimer = 0;
        }
    }
    Render(g, "menu");
}

void MenuCodeFrame(GameState& g, MenuState& m) {
    MenuBanner(g, m);
    // every code is tested each frame, so the highest level held wins
    // (the level table's codes from level 2 up, then the closing flight's)
    for (const LevelRow& row : kLevelTable)
        if (HasMenuCode(row) && CodeHeld(g, row.code)) StartFromCode(g, m, row.level);
    if (CodeHeld(g, kLevel9Code)) StartFromCode(g, m, 9);
    Place(g, "but1", -300, 300);
    Place(g, "but2", -300, 300);
    Place(g, "but3", -300, 300);
    Place(g, "pass", 231, 142);
    m.KeyTimer += g.Tools.TimeScale(1);
    Place(g, "but4", 264, 211);
    Place(g, "cur", 244, 211);
    // note: after the code test, so a code with a confirm key keeps its level
    // but goes back to the main screen instead of starting
    // Esc goes back as well, at once (it starts no level).
    if ((m.KeyTimer > 10 && ConfirmHeld(g)) || g.Control.KeyDown(engine::key::Escape)) {
        Play(g, "sb");
        Place(g, "cur", 230, 175);
        m.codeScreen = false;
        m.mainScreen = true;
        m.menuRunning = true;
        m.cursor = MenuCursor::Code;
        m.KeyTimer = 0;
    }
    g.Pipeline.BeginFrame();
    g.Pipeline.RenderScene();
    ReachedCodes(g);
    g.Screen = "code";
    g.Control.MarkCodeFrame();
    g.Pipeline.ShowFrame();
}

void MenuLeave(GameState& g, const MenuState& m) {
    for (const char* name : {"menu1", "pass", "but1", "but2", "but3", "but4", "cur"})
        Place(g, name, -1000, -1000);
    for (const char* name : kBanner) Place(g, name, -1000, -1000);
    if (m.quitRequested) {
        g.Engine.Shutdown();
        throw engine::ProgramExit{0};
    }
}

void MenuGame(GameState& g) {
    MenuEnter(g);
    MenuState m;
    while (m.menuRunning) {
        while (m.mainScreen) MenuMainFrame(g, m);
        while (m.codeScreen) MenuCodeFrame(g, m);
    }
    MenuLeave(g, m);
}
