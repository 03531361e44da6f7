// The blocking screens: the picture fade with its skip threshold and hold time,
// the one-frame loading screen, the intermission, and the language choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/front.h"
#include "frontend/screens.h"
#include "support/headless_game.h"

using namespace engine::key;

namespace {

struct Stop {};

void Prepare(GameState& g, const char* language = "english") {
    g.LanguageName = language;
    g.SpeedFactor = 2.55f;
}

const engine::Picture* FindPicture(const GameState& g, const std::string& name) {
    const int i = g.ctx->scene.pictureNames.Find(name);
    return i >= 0 && g.ctx->scene.pictures[static_cast<size_t>(i)].alive ? &g.ctx->scene.pictures[static_cast<size_t>(i)]
                                                                         : nullptr;
}

// The tint of picture `name` at every frame of a ShowPicture call.
std::vector<int> PictureTints(GameState& g, float speed, const char* name, int holdFrom = -1) {
    std::vector<int> tints;
    g.ctx->SetFrameListener([&](int) {
        const engine::Picture* p = FindPicture(g, std::string("ha") + name);
        tints.push_back(p ? p->tint.r : -1);
        if (holdFrom >= 0 && static_cast<int>(tints.size()) >= holdFrom) HoldKey(g, Space);
        if (tints.size() > 5000) throw Stop{};
    });
    ShowPicture(g, speed, name);
    g.ctx->SetFrameListener(nullptr);
    return tints;
}

}  // namespace

TEST(ShowPicture, FadesInHoldsAboutHundredOverSpeedAndFadesOut) {
    GameState g = HeadlessGame();
    Prepare(g);
    struct Case {
        float speed;
        int holdFrames;  // frames at full brightness
    };
    for (const Case& c : {Case{1.0f, 100}, Case{2.5f, 40}, Case{2.6f, 38}}) {
        const std::vector<int> tints = PictureTints(g, c.speed, "end1");
        int full = 0;
        for (int t : tints) full += t == 255;
        EXPECT_EQ(full, c.holdFrames) << "speed " << c.speed;
        // 5.1 per time unit: 49 frames rising, the hold, one frame back to 249
        // and 48 falling below 5
        EXPECT_EQ(tints.size(), static_cast<size_t>(49 + c.holdFrames + 1 + 48)) << "speed " << c.speed;
        EXPECT_EQ(tints[0], 5);
        EXPECT_EQ(tints[1], 10);
        EXPECT_LT(tints.back(), 5);
        EXPECT_EQ(FindPicture(g, "haend1"), nullptr);  // removed afterwards
    }
    // the same name twice in a row works
    EXPECT_NO_THROW(ShowPicture(g, 2.6f, "end1"));
}

TEST(ShowPicture, HeldKeySkipsOnlyAboveBrightness25) {
    GameState g = HeadlessGame();
    Prepare(g);
    for (int key : {Space, Return, NumpadEnter}) {
        g.ctx->EditInput().down.fill(false);
        HoldKey(g, key);
        int frames = 0;
        g.ctx->SetFrameListener([&](int) {
            if (++frames > 500) throw Stop{};
        });
        ShowPicture(g, 0.1f, "story");
        EXPECT_EQ(frames, 5) << "key " << key;  // 25.5 after five frames
    }
    // a key pressed in the middle of the hold cuts the picture off at once
    g.ctx->EditInput().down.fill(false);
    const std::vector<int> tints = PictureTints(g, 0.1f, "story", 120);
    EXPECT_EQ(tints.size(), 120u);
    EXPECT_EQ(tints.back(), 255);
    g.ctx->EditInput().down.fill(false);
}

TEST(ShowPicture, NameCanClimbToTheProgramFolder) {
    GameState g = HeadlessGame();
    Prepare(g);
    HoldKey(g, Space);
    EXPECT_NO_THROW(ShowPicture(g, 2.6f, "..\\2"));
    EXPECT_NO_THROW(ShowPicture(g, 2.6f, "..\\3"));
}

TEST(ShowScreen, OneFrameThenUnregistered) {
    GameState g = HeadlessGame();
    Prepare(g, "czech");
    int frames = 0;
    std::string screen;
    g.ctx->SetFrameListener([&](int) {
        ++frames;
        screen = g.Screen;
        const engine::Picture* p = FindPicture(g, "haload");
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->background);
        EXPECT_EQ(p->position.x, 0);
    });
    ShowScreen(g, "load");
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(screen, "loading");
    EXPECT_EQ(FindPicture(g, "haload"), nullptr);
}

TEST(ShowLevelInfo, SpaceOnlyAndNotInTheFirst50Units) {
    struct Case {
        const char* language;
        const char* line1;
        const char* line2;
        const char* line3;
    };
    for (const Case& c : {Case{"english", "Enthering : Level 2", "Code : R+T+V", "Press SPACE to Start Game"},
                          Case{"czech", "Nasleduje : Level 2", "Kód : R+T+V", "Stač SPACE pre štart hry"}}) {
        GameState g = HeadlessGame();
        Prepare(g, c.language);
        HoldKey(g, Return);  // Enter does not start the level
        int frames = 0;
        g.ctx->SetFrameListener([&](int) {
            ++frames;
            const auto& text = g.ctx->scene.text;
            ASSERT_EQ(text.size(), 3u);
            EXPECT_EQ(text[0].text, c.line1);
            EXPECT_EQ(text[1].text, c.line2);
            EXPECT_EQ(text[2].text, c.line3);
            EXPECT_EQ(text[0].position.x, 50);
            EXPECT_EQ(text[2].position.y, 100);
            if (frames == 80) HoldKey(g, Space);
            if (frames > 200) throw Stop{};
        });
        ShowLevelInfo(g, "Level 2", "R+T+V");
        EXPECT_EQ(frames, 80) << c.language;  // the key is read right after the frame
        EXPECT_TRUE(g.LevelStarted);

        // Space held from the start: 50 units pass first
        g.LevelStarted = false;
        frames = 0;
        HoldKey(g, Space);
        ShowLevelInfo(g, "Level 2", "R+T+V");
        EXPECT_EQ(frames, 51);
    }
}

TEST(Language, ConfirmAtOnceTakesSlovakArrowsSetTheChoice) {
    struct Case {
        std::vector<std::vector<int>> frames;  // keys held in each frame
        const char* language;
    };
    const Case cases[] = {
        {{{Space}}, "czech"},
        {{{Return}}, "czech"},
        {{{Down}, {NumpadEnter}}, "english"},
        {{{Down}, {Up}, {Down}, {}, {Space}}, "english"},
        {{{Down}, {Up}, {Space}}, "czech"},
        {{{Up, Down}, {Space}}, "english"},  // Down wins
        {{{Down, Space}}, "english"},        // the cursor is placed before the loop ends
    };
    for (const Case& c : cases) {
        GameState g = HeadlessGame();
        // the keys are read right after each frame is shown
        size_t frame = 0;
        g.ctx->SetFrameListener([&](int) {
            EXPECT_STREQ(g.Screen, "language");
            g.ctx->EditInput().down.fill(false);
            if (frame < c.frames.size())
                for (int k : c.frames[frame]) HoldKey(g, k);
            if (++frame > 50) throw Stop{};
        });
        Language(g);
        EXPECT_EQ(g.LanguageName, c.language);
        EXPECT_EQ(frame, c.frames.size());
        EXPECT_EQ(FindPicture(g, "ha"), nullptr);
        EXPECT_EQ(FindPicture(g, "curr"), nullptr);
    }
}
