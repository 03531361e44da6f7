// The pause over play, driven headless with held keys: P (or the Pause key)
// stops the level's steps, frames still end, and the first frame after it is
// an ordinary one; the front end does not pause; a lost focus or gamepad does.
#include <gtest/gtest.h>

#include "flow/game_loop.h"
#include "engine/player_settings.h"
#include "engine/scancodes.h"
#include "frontend/front.h"
#include "frontend/menu.h"
#include "frontend/screens.h"
#include "world/world_fixture.h"

namespace key = engine::key;

namespace {

void Walkway(GameState& g) {
    g.LanguageName = "english";
    ObrazkyINT(g);
    StartPlay(g);
    LoadLevelAssets(g);
    for (int i = 0; i < 12; ++i) PutTile(g, 0, 0, 50.0f * i);  // a path along +Z
    FinishLevel(g);
    BitMapInt(g);
    g.InLevel = true;
}

void Tap(GameState& g, int code) {
    HoldKey(g, code);
    FrameStep(g);
    HoldKey(g, code, false);
}

}  // namespace

TEST(Pause, FreezesTheLevelAndGoesOnWithoutACatchUpStep) {
    for (int pauseKey : {engine::kPauseKey, engine::kPauseKeyAlt}) {
        GameState g = HeadlessGame();
        Walkway(g);
        HoldKey(g, key::Up);
        for (int i = 0; i < 5; ++i) FrameStep(g);
        const float before = g.AlienZ;
        FrameStep(g);
        const float step = g.AlienZ - before;
        ASSERT_GT(step, 1.0f);

        Tap(g, pauseKey);  // this frame still ran; the pause starts with the next
        ASSERT_TRUE(g.Control.Paused()) << pauseKey;
        HoldKey(g, key::Up);
        const float pausedAt = g.AlienZ, ageAt = g.ImpactAge;  // the age grows in every frame of play
        const int64_t frameAt = g.ctx->FrameNumber();
        for (int i = 0; i < 20; ++i) FrameStep(g);
        EXPECT_EQ(g.AlienZ, pausedAt) << "the alien moved while paused";
        EXPECT_EQ(g.ImpactAge, ageAt) << "the level's clock ran while paused";
        EXPECT_EQ(g.ctx->FrameNumber(), frameAt + 20) << "paused frames still end";
        EXPECT_FALSE(g.Control.KeyDown(key::Up)) << "the game sees no keys while paused";

        Tap(g, pauseKey);  // goes on
        ASSERT_FALSE(g.Control.Paused());
        EXPECT_EQ(g.ctx->LastFrameDuration(), 1.0f);
        HoldKey(g, key::Up);
        const float resumedAt = g.AlienZ;
        FrameStep(g);
        EXPECT_NEAR(g.AlienZ - resumedAt, step, 1e-4f) << "one ordinary step after the pause";
    }
}

TEST(Pause, ALostFocusOrGamepadPausesPlayAndOnlyAKeyGoesOn) {
    for (bool pad : {false, true}) {
        GameState g = HeadlessGame();
        Walkway(g);
        FrameStep(g);
        if (pad) g.ctx->EditInput().padLost = true;
        else g.ctx->EditInput().focusLost = true;
        FrameStep(g);
        g.ctx->EditInput().padLost = g.ctx->EditInput().focusLost = false;
        ASSERT_TRUE(g.Control.Paused());
        for (int i = 0; i < 5; ++i) FrameStep(g);
        EXPECT_TRUE(g.Control.Paused()) << "regaining the focus does not go on by itself";
        Tap(g, key::P);
        EXPECT_FALSE(g.Control.Paused());
    }
}

TEST(Pause, TheFrontEndDoesNotPause) {
    GameState g = HeadlessGame();
    g.LanguageName = "english";
    ObrazkyINT(g);
    MenuEnter(g);
    MenuState m;
    HoldKey(g, key::P);
    MenuMainFrame(g, m);
    g.ctx->EditInput().focusLost = true;
    MenuMainFrame(g, m);
    MenuMainFrame(g, m);
    EXPECT_FALSE(g.Control.Paused());
    EXPECT_FALSE(g.ctx->overlay().OptionsOpen());
}

TEST(Pause, TheLeaveQuestionPausesToo) {
    GameState g = HeadlessGame();
    Walkway(g);
    Tap(g, key::Escape);
    ASSERT_TRUE(g.ExitPrompt);
    Tap(g, key::P);
    EXPECT_TRUE(g.Control.Paused());
    Tap(g, key::Y);  // unseen while paused: the question stays
    EXPECT_TRUE(g.ExitPrompt);
    EXPECT_TRUE(g.InLevel);
}
