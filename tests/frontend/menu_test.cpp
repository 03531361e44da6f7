// The main menu one frame at a time: the key timer, the cursor and its wrap,
// the hidden start keys, the level codes, the banner, and quitting.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "frontend/front.h"
#include "frontend/menu.h"
#include "frontend/screens.h"
#include "support/headless_game.h"

using namespace engine::key;

namespace {

class Menu : public ::testing::Test {
protected:
    Menu() : g(HeadlessGame()) {
        g.LanguageName = "english";
        g.SpeedFactor = 2.55f;
        ObrazkyINT(g);
        MenuEnter(g);
        g.LevelNo = 1;
    }
    void Hold(const std::vector<int>& keys) {
        g.ctx->EditInput().down.fill(false);
        for (int k : keys) HoldKey(g, k);
    }
    // Main-screen frames until the timer has passed 20 (5 frames of 5 units).
    void WaitForTimer() {
        Hold({});
        while (!(m.KeyTimer + 5 > 20)) MenuMainFrame(g, m);
    }
    Vec2 Where(const char* picture) {
        g.Interface2D.SelectPicture(picture);
        return g.Interface2D.PicturePosition();
    }
    GameState g;
    MenuState m;
};

}  // namespace

TEST_F(Menu, ConfirmWaitsForTheKeyTimer) {
    Hold({Space});
    for (int frame = 1; frame <= 4; ++frame) {
        MenuMainFrame(g, m);
        EXPECT_TRUE(m.menuRunning) << "frame " << frame;  // timer 5, 10, 15, 20: not above 20
    }
    MenuMainFrame(g, m);
    EXPECT_FALSE(m.menuRunning);
    EXPECT_FALSE(m.quitRequested);
    EXPECT_EQ(g.LevelNo, 1);
}

TEST_F(Menu, CursorMovesWrapsAndRepeats) {
    struct Case {
        MenuCursor from;
        std::vector<int> keys;
        MenuCursor to;
        float curY;
    };
    const Case cases[] = {
        {MenuCursor::Start, {Down}, MenuCursor::Code, 175},
        {MenuCursor::Code, {Down}, MenuCursor::Quit, 207},
        {MenuCursor::Quit, {Down}, MenuCursor::Start, 147},  // wraps
        {MenuCursor::Start, {Up}, MenuCursor::Quit, 207},    // wraps
        {MenuCursor::Quit, {Up}, MenuCursor::Code, 175},
        {MenuCursor::Code, {Up}, MenuCursor::Start, 147},
        {MenuCursor::Start, {Up, Down}, MenuCursor::Quit, 207},  // up once only
        {MenuCursor::Code, {Up, Down}, MenuCursor::Start, 147},
    };
    for (const Case& c : cases) {
        m = MenuState{};
        m.cursor = c.from;
        WaitForTimer();
        Hold(c.keys);
        MenuMainFrame(g, m);
        EXPECT_EQ(m.cursor, c.to) << "from " << static_cast<int>(c.from);
        EXPECT_EQ(m.KeyTimer, 0);
        // the cursor picture follows once the timer passes 20 again
        Hold({});
        for (int i = 0; i < 5; ++i) MenuMainFrame(g, m);
        EXPECT_EQ(Where("cur").y, c.curY);
        EXPECT_EQ(Where("cur").x, 230);
    }
    // a held arrow moves again every time the timer passes 20: frames 5, 10, 15
    m = MenuState{};
    Hold({Down});
    int moves = 0;
    MenuCursor last = m.cursor;
    for (int frame = 1; frame <= 15; ++frame) {
        MenuMainFrame(g, m);
        if (m.cursor != last) ++moves, last = m.cursor;
    }
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(m.cursor, MenuCursor::Start);
}

TEST_F(Menu, HiddenStartKeys) {
    const std::pair<std::vector<int>, int> cases[] = {{{D}, 2}, {{S}, 1}, {{D, S}, 1}, {{}, 1}};
    for (const auto& [keys, level] : cases) {
        g.LevelNo = 1;
        Hold(keys);
        MenuMainFrame(g, m);
        EXPECT_EQ(g.LevelNo, level);
    }
}

TEST_F(Menu, CodeScreenMatchesAllThreeKeysAndHighestWins) {
    struct Case {
        std::vector<int> keys;
        int level;  // 0: no match
    };
    const Case cases[] = {
        {{R, T, V}, 2}, {{J, U, C}, 3}, {{F, S, G}, 4}, {{B, Z, I}, 5}, {{Y, L, R}, 6},
        {{N, W, T}, 7}, {{Q, C, J}, 8}, {{K, O, M}, 9},
        {{J, U}, 0},                // two of three do nothing
        {{J, U, C, Q}, 8},          // J+U+C and Q+C+J both held: the highest level wins
        {{R, T, V, Y, L}, 6},
    };
    for (const Case& c : cases) {
        m = MenuState{};
        m.mainScreen = false;
        m.codeScreen = true;
        g.LevelNo = 1;
        Hold(c.keys);
        MenuCodeFrame(g, m);
        if (c.level) {
            EXPECT_EQ(g.LevelNo, c.level);
            EXPECT_FALSE(m.menuRunning || m.mainScreen || m.codeScreen);  // starts at once
        } else {
            EXPECT_EQ(g.LevelNo, 1);
            EXPECT_TRUE(m.menuRunning && m.codeScreen);
        }
    }
    // keys of a code held on the main screen never match
    m = MenuState{};
    g.LevelNo = 1;
    Hold({J, U, C});
    for (int i = 0; i < 10; ++i) MenuMainFrame(g, m);
    EXPECT_EQ(g.LevelNo, 1);
    EXPECT_TRUE(m.mainScreen);
}

TEST_F(Menu, CodeScreenOpensAndConfirmGoesBack) {
    m.cursor = MenuCursor::Code;
    WaitForTimer();
    Hold({Return});
    MenuMainFrame(g, m);
    ASSERT_TRUE(m.codeScreen);
    ASSERT_FALSE(m.mainScreen);
    EXPECT_EQ(Where("pass").x, -300);  // placed on the code screen's first frame
    // Enter still held: back to the main screen once the timer passes 10
    int frames = 0;
    while (m.codeScreen) {
        MenuCodeFrame(g, m);
        ++frames;
        EXPECT_EQ(Where("pass").x, 231);
        ASSERT_LT(frames, 100);
    }
    EXPECT_EQ(frames, 11);
    EXPECT_TRUE(m.mainScreen && m.menuRunning);
    EXPECT_EQ(m.cursor, MenuCursor::Code);
    EXPECT_EQ(Where("cur").x, 230);
    EXPECT_EQ(Where("cur").y, 175);
    // a code and a confirm key in the same frame: the level is kept, the menu goes on
    m = MenuState{};
    m.mainScreen = false;
    m.codeScreen = true;
    m.KeyTimer = 11;
    Hold({J, U, C, Space});
    MenuCodeFrame(g, m);
    EXPECT_EQ(g.LevelNo, 3);
    EXPECT_TRUE(m.mainScreen && m.menuRunning);
    EXPECT_FALSE(m.codeScreen);
}

TEST_F(Menu, BannerStartsWithTheSecondPicture) {
    Hold({});
    MenuMainFrame(g, m);
    EXPECT_EQ(m.BannerIndex, 1);  // the first frame already drives the level below 0
    EXPECT_TRUE(m.BannerFadingIn);
    // drav2 shows at the next frame, the others stay away
    MenuMainFrame(g, m);
    EXPECT_EQ(Where("drav2").x, -20);
    EXPECT_EQ(Where("drav2").y, 380);
    for (const char* other : {"drav1", "drav3", "drav4", "drav5"}) EXPECT_EQ(Where(other).x, -1000);
    // the index cycles 0..4
    m.BannerIndex = 4;
    m.BannerLevel = 1;
    m.BannerFadingIn = false;
    MenuMainFrame(g, m);
    EXPECT_EQ(m.BannerIndex, 0);
}

TEST_F(Menu, QuitShutsTheEngineDownAndEndsWithStatusZero) {
    // Up from Start wraps to Quit; then Space confirms it.
    int frame = 0;
    g.ctx->SetFrameListener([&](int) {
        ++frame;
        if (frame == 1) Hold({Up});
        if (frame == 5) Hold({});
        if (frame == 8) Hold({Space});
        if (frame > 100) throw std::runtime_error("the menu did not quit");
    });
    try {
        MenuGame(g);
        FAIL() << "MenuGame returned";
    } catch (const engine::ProgramExit& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_TRUE(g.ctx->shutDown);
    EXPECT_EQ(Where("menu1").x, -1000);
}

TEST_F(Menu, StartLeavesEveryMenuPictureOffScreen) {
    Hold({Space});
    MenuGame(g);
    for (const char* p : {"menu1", "pass", "but1", "but2", "but3", "but4", "cur", "drav1", "drav2", "drav3",
                          "drav4", "drav5"}) {
        EXPECT_EQ(Where(p).x, -1000) << p;
        EXPECT_EQ(Where(p).y, -1000) << p;
    }
    EXPECT_FALSE(g.ctx->shutDown);
}

TEST_F(Menu, EscLeavesTheCodeScreenAtOnceAndStartsNoLevel) {
    m.mainScreen = false;
    m.codeScreen = true;
    g.LevelNo = 1;
    Hold({});
    MenuCodeFrame(g, m);
    ASSERT_TRUE(m.codeScreen);
    Hold({Escape});
    MenuCodeFrame(g, m);  // the timer is still below the confirm keys' 10
    EXPECT_FALSE(m.codeScreen);
    EXPECT_TRUE(m.mainScreen && m.menuRunning);
    EXPECT_EQ(m.cursor, MenuCursor::Code);
    EXPECT_EQ(g.LevelNo, 1);
    EXPECT_EQ(Where("cur").y, 175);
    // Esc on the main screen does nothing
    Hold({Escape});
    MenuMainFrame(g, m);
    EXPECT_TRUE(m.mainScreen && m.menuRunning);
    EXPECT_FALSE(m.quitRequested);
}
