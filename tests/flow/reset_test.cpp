// The exit prompt's answers, the restart in place, and the tear-down after a
// level that leaves nothing of it behind.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "flow/game_loop.h"
#include "flow/reset.h"
#include "flow/startup.h"
#include "enemies/models.h"
#include "support/headless_game.h"

using namespace engine::key;

namespace {

struct StopRun {};

// A game with its long-lived pictures and models, inside level 1.
void LoadModels(GameState& g) {
    g.LanguageName = "english";
    g.SpeedFactor = 2.55f;
    AllModels(g);
    g.LevelNo = 1;
    g.InLevel = true;
}

void ReleaseAll(GameState& g) { g.ctx->EditInput().down.fill(false); }

}  // namespace

TEST(ExitPrompt, AnswersAreTestedInOrderInOneFrame) {
    GameState g = HeadlessGame();
    LoadModels(g);
    struct Case {
        std::vector<int> keys;
        bool inLevel, showIntro, prompt, restarted;
    };
    const Case cases[] = {
        {{}, true, false, true, false},
        {{Y}, false, true, false, false},
        {{A}, false, true, false, false},
        {{N}, true, false, false, false},
        {{R}, true, false, false, true},
        {{N, R}, true, false, false, true},  // cancels and restarts
        {{Y, R}, false, true, false, true},  // restarts, but the quit ends the level
    };
    for (const Case& c : cases) {
        g.InLevel = true;
        g.ShowIntro = false;
        g.ExitPrompt = true;
        g.AlienX = 55;
        g.Health = 7;
        ReleaseAll(g);
        for (int k : c.keys) HoldKey(g, k);
        ExitToMenu(g);
        const std::string what = "keys " + std::to_string(c.keys.size()) + (c.keys.empty() ? "" : " first " + std::to_string(c.keys[0]));
        EXPECT_EQ(g.InLevel, c.inLevel) << what;
        EXPECT_EQ(g.ShowIntro, c.showIntro) << what;
        EXPECT_EQ(g.ExitPrompt, c.prompt) << what;
        EXPECT_EQ(g.AlienX == 0 && g.Health == 100, c.restarted) << what;
        g.Interface2D.SelectPicture("exit");
        const Vec2 at = g.Interface2D.PicturePosition();
        EXPECT_EQ(at.x, 200) << what;  // shown while it was asked, above the alien
        EXPECT_EQ(at.y, 60) << what;
    }
    ReleaseAll(g);
    g.ExitPrompt = false;
    ExitToMenu(g);
    g.Interface2D.SelectPicture("exit");
    EXPECT_LT(g.Interface2D.PicturePosition().x, -300);
    g.Interface2D.SelectPicture("end");
    EXPECT_LT(g.Interface2D.PicturePosition().x, -400);
}

TEST(ResetGame, AlienBackAtStartEnemiesAnewBrainsKept) {
    GameState g = HeadlessGame();
    LoadModels(g);
    for (int16_t level : {1, 5}) {
        g.LevelNo = level;
        g.BotACount = g.BotBCount = g.CuciakCount = g.GolemCount = g.RobotCount = 0;
        g.BotALast = g.BotBLast = g.CuciakLast = g.GolemLast = g.RobotLast = -1;
        ResetGame(g);  // places the level's enemies
        const float botA = g.BotACount, golems = g.GolemCount;
        // the level goes on: the alien falls off, enemies are hurt, a pick-up is taken
        g.AlienX = 400;
        g.AlienY = -500;
        g.AlienAngle = 2;
        g.Falling = g.AlienDead = true;
        g.Health = -20;
        g.SlowMo = 1;
        g.CountLekar = 1;
        g.LastLekar = 0;
        g.ObjLekar[0].Y = -9999;  // taken
        if (g.BotALast >= 0) g.BotA[0].Zivot = -5;
        g.Magic[0].X = 123;
        g.MagicCount = 1;
        g.MagicLast = 0;
        ResetGame(g);
        EXPECT_EQ(g.AlienX, 0);
        EXPECT_EQ(g.AlienY, 3);
        EXPECT_EQ(g.AlienAngle, 0);
        EXPECT_FALSE(g.Falling || g.AlienDead);
        EXPECT_EQ(g.Health, 100);
        EXPECT_EQ(g.SlowMo, level == 5 ? 30 : 0);
        EXPECT_EQ(g.BotACount, botA);
        EXPECT_EQ(g.GolemCount, golems);
        EXPECT_EQ(g.BotALast, botA - 1);
        EXPECT_EQ(g.GolemLast, golems - 1);
        if (botA > 0) {
            EXPECT_GT(g.BotA[0].Zivot, 0) << "level " << level;
        }
        EXPECT_EQ(g.Magic[0].X, 123);           // brains keep their state
        EXPECT_EQ(g.ObjLekar[0].Y, -9999);      // pick-ups stay taken
        EXPECT_FALSE(g.Restarting);
    }
}

TEST(ResetAll, LeavesNothingOfTheLevelAndParksEveryModel) {
    GameState g = HeadlessGame();
    // Play level 2 (bots B, a golem, a cuciak) for a few frames through the real
    // outer loop, leave it, and look at the world at the next pass's loading screen.
    int playFrames = 0, loadingAfterPlay = 0;
    std::array<float, 5> lasts{};
    bool checked = false;
    g.ctx->SetFrameListener([&](int) {
        const std::string screen = g.Screen;
        if (screen == "levelinfo") HoldKey(g, Space);
        if (screen == "play" && ++playFrames == 5) {
            lasts = {g.GolemLast, g.CuciakLast, g.BotALast, g.BotBLast, g.RobotLast};
            HoldKey(g, Space, false);
            g.InLevel = false;  // as the level exit does
            g.ShowIntro = false;
        }
        if (screen == "loading" && playFrames > 0 && ++loadingAfterPlay == 2) {
            EXPECT_EQ(g.MeshBuilder.Count(), 0);
            EXPECT_EQ(g.Particle.Count(), 0);
            EXPECT_EQ(g.MaterialLib.Count(), 0);
            EXPECT_EQ(g.Sound.GetSoundCount(), 0);
            // the alien and every enemy model the level used are parked ...
            std::vector<std::string> used = {"alien"};
            auto add = [&](float last, std::initializer_list<const char*> stems) {
                for (int i = 0; i <= last; ++i)
                    for (const char* stem : stems) used.push_back(stem + std::to_string(i));
            };
            add(lasts[0], {"golem"});
            add(lasts[1], {"cuciak"});
            add(lasts[2], {"botaw", "botad", "botar"});
            add(lasts[3], {"botbj", "botbw", "botbk", "botbd", "botbr"});
            add(lasts[4], {"robot"});
            EXPECT_GT(used.size(), 1u);
            for (const std::string& name : used) {
                g.MD2.SelectModel(name);
                const Vec3 p = g.MD2.GetModelPosition();
                EXPECT_EQ(p.x, 1000) << name;
                EXPECT_EQ(p.y, 10000) << name;
                EXPECT_EQ(p.z, 1000) << name;
            }
            // ... and the unused ones are still out of sight where they were loaded
            for (const engine::ModelInstance& m : g.ctx->scene.models) {
                if (m.alive) {
                    EXPECT_GE(m.position.y, 10000) << m.name;
                }
            }
            for (float last : {g.BotALast, g.BotBLast, g.CuciakLast, g.GolemLast, g.RobotLast, g.MagicLast})
                EXPECT_EQ(last, -1);
            for (int16_t last : {g.LastS, g.LastW, g.LastA, g.LastF, g.LastBox, g.LastP, g.LastGejzir, g.LastLekar})
                EXPECT_EQ(last, -1);
            EXPECT_EQ(g.CountS, 0);
            EXPECT_FALSE(g.LevelStarted);
            EXPECT_EQ(g.Health, 0);
            EXPECT_EQ(g.HitFlash, 255);
            g.Interface2D.SelectPicture("status");
            EXPECT_EQ(g.Interface2D.PicturePosition().x, -1000);
            checked = true;
            throw StopRun{};
        }
        if (g.ctx->FrameNumber() > 2000) throw StopRun{};
    });
    StartOptions start;
    start.level = 2;
    EXPECT_THROW(RunGame(g, start), StopRun);
    EXPECT_TRUE(checked);
    EXPECT_EQ(playFrames, 5);
}
