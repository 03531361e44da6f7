// The status-bar numbers: plain decimal text to one decimal at most, and 0 for
// zero or below; the frame counter and its tab come and go with the setting.
#include <gtest/gtest.h>

#include <string>

#include "frontend/hud.h"
#include "frontend/screens.h"
#include "support/headless_game.h"

namespace {
std::string Text(float v) {
    char buf[kHudNumberMax];
    return std::string(buf, HudNumber(v, buf));
}

const engine::TextItem* TextAt(const GameState& g, float x, float y) {
    for (const engine::TextItem& t : g.ctx->scene.text)
        if (t.position.x == x && t.position.y == y) return &t;
    return nullptr;
}
}  // namespace

TEST(HudNumber, PlainDecimalUpToSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {100, "100"},
        {19.5f, "19.5"},
        {0, "0"},
        {-0.0f, "0"},
        {2.55f, "2.55"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"},
        {2.0f / 3, "0.6666667"},
        {123.456f, "123.456"},
        {99.99999f, "99.99999"},
        {12345678, "12345680"},     // rounded to seven significant digits
        {1e10f, "10000000000"},     // never an exponent
        {0.00001f, "0.00001"},
        {-7.25f, "-7.25"},
        {30, "30"},
    };
    for (const auto& [v, want] : cases) EXPECT_EQ(Text(v), want) << "value " << v;
}

TEST(Hud, EnergyAndSlowMotionShowOneDecimalAtMostAndZeroAtOrBelowIt) {
    GameState g = HeadlessGame();
    struct Case {
        float health, slowMo;
        const char *healthText, *slowText;
    };
    for (const Case& c :
         {Case{100, 20, "100", "20"}, Case{19.5f, 0, "19.5", "0"}, Case{0, -3, "0", "0"},
          Case{-12.5f, 0.5f, "0", "0.5"},
          // float noise and long fractions: one decimal at most
          Case{100, 30.99999f, "100", "31"}, Case{33.3333f, 12.96f, "33.3", "13"}, Case{100, 0.04f, "100", "0"}}) {
        g.Health = c.health;
        g.SlowMo = c.slowMo;
        g.Pipeline.BeginFrame();
        DrawHud(g);
        const engine::TextItem* health = TextAt(g, 20, 29);
        const engine::TextItem* slow = TextAt(g, 179, 29);
        ASSERT_TRUE(health && slow);
        EXPECT_EQ(health->text, c.healthText);
        EXPECT_EQ(slow->text, c.slowText);
        EXPECT_EQ(health->color.r, 0);  // black over the status bar
    }
    const engine::TextItem* fps = TextAt(g, 300, 0);
    ASSERT_TRUE(fps);
    EXPECT_EQ(fps->text.rfind(" FpS:", 0), 0u) << fps->text;
    EXPECT_EQ(fps->text.substr(fps->text.size() - 2), "  ");
    EXPECT_EQ(fps->color.r, 255);
    EXPECT_EQ(g.ctx->scene.textColor.r, 255);  // left white for the screens that follow
}

TEST(Hud, TheFrameCounterAndItsTabComeAndGoWithTheSetting) {
    GameState g = HeadlessGame();
    g.LanguageName = "english";
    ObrazkyINT(g);
    BitMapInt(g);
    for (bool shown : {true, false, true}) {
        g.ctx->settings->frameCounter = shown;
        g.Pipeline.BeginFrame();
        DrawHud(g);
        g.Interface2D.SelectPicture("fps");
        const Vec2 tab = g.Interface2D.PicturePosition();
        EXPECT_EQ(tab.x >= 0 && tab.y >= 0, shown) << "the tab at " << tab.x << ", " << tab.y;
        EXPECT_EQ(TextAt(g, 300, 0) != nullptr, shown);
    }
}
