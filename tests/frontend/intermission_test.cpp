// The level sequence's intermission: each level's name and code on the screen,
// its starting slow-motion reserve, and the background music it starts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "flow/startup.h"
#include "enemies/models.h"
#include "flow/level_sequence.h"
#include "levels/levels.h"
#include "support/headless_game.h"
#include "weapons/shots.h"
#include "world/assets.h"

using namespace engine::key;

namespace {

// Count and start place of every enemy the enemy builders place, kind by kind
// (the floating brains are the level builder's own).
std::vector<float> EnemyLayout(const GameState& g) {
    std::vector<float> out;
    auto add = [&](const auto& store, float count) {
        out.push_back(count);
        for (int i = 0; i < count; ++i) {
            out.push_back(store[static_cast<size_t>(i)].X);
            out.push_back(store[static_cast<size_t>(i)].Z);
        }
    };
    add(g.BotA, g.BotACount);
    add(g.BotB, g.BotBCount);
    add(g.Cuciak, g.CuciakCount);
    add(g.Golem, g.GolemCount);
    add(g.Robot, g.RobotCount);
    return out;
}

}  // namespace

TEST(Intermission, EachLevelShowsItsNameAndCodeAndStartValues) {
    struct Case {
        int16_t level;
        const char* language;
        const char* line1;
        const char* line2;
        float slowMo;
        void (*enemies)(GameState&);  // the enemy builder the level's build ends with
    };
    const Case cases[] = {
        // level 1 has no code; the sentence saying so is Slovak in both languages
        {1, "english", "Enthering : Level 1", "Code : Pre tento level nieje žiaden kód", 0, LEVELANEP},
        {1, "czech", "Nasleduje : Level 1", "Kód : Pre tento level nieje žiaden kód", 0, LEVELANEP},
        {2, "english", "Enthering : Level 2", "Code : R+T+V", 0, LEVELBNEP},
        {3, "czech", "Nasleduje : Level 3", "Kód : J+U+C", 20, LEVELHNEP},  // built by LEVELH
        {4, "english", "Enthering : Level 4", "Code : F+S+G", 20, LEVELCNEP},
        {5, "english", "Enthering : Level 5", "Code : B+Z+I", 30, LEVELDNEP},
        {6, "english", "Enthering : Level 6", "Code : Y+L+R", 35, LEVELENEP},
        {7, "english", "Enthering : Level 7", "Code : N+W+T", 40, LEVELFNEP},
        {8, "english", "Enthering : Level 8", "Code : Q+C+J", 50, LEVELGNEP},
    };
    for (const Case& c : cases) {
        GameState g = HeadlessGame();
        g.LanguageName = c.language;
        g.SpeedFactor = 2.55f;
        AllModels(g);
        TexModMat(g);
        StrelaModels(g);
        g.LevelNo = c.level;
        std::string line1, line2;
        g.ctx->SetFrameListener([&](int) {
            const auto& text = g.ctx->scene.text;
            ASSERT_EQ(text.size(), 3u);
            line1 = text[0].text;
            line2 = text[1].text;
            HoldKey(g, Space);
            if (g.ctx->FrameNumber() > 500) throw std::runtime_error("the intermission did not end");
        });
        INTlevel(g);
        const std::string what = "level " + std::to_string(c.level) + " " + c.language;
        EXPECT_EQ(line1, c.line1) << what;
        EXPECT_EQ(line2, c.line2) << what;
        EXPECT_EQ(g.SlowMo, c.slowMo) << what;
        EXPECT_TRUE(g.LevelStarted) << what;
        EXPECT_EQ(g.AlienY, 3) << what;
        EXPECT_EQ(g.Health, 100) << what;
        EXPECT_EQ(g.ShotInterval, 20) << what;
        EXPECT_EQ(g.HitFlash, 255) << what;
        const int music = g.ctx->scene.soundNames.Find("pozadie");
        ASSERT_GE(music, 0) << what;
        const engine::SoundSlot& slot = g.ctx->scene.sounds[static_cast<size_t>(music)];
        EXPECT_TRUE(slot.playing && slot.looping) << what;
        EXPECT_EQ(slot.volume, 200) << what;
        // the level placed the enemies of its own builder (level 3 is LEVELH's)
        const std::vector<float> placed = EnemyLayout(g);
        g.BotACount = g.BotBCount = g.CuciakCount = g.GolemCount = g.RobotCount = 0;
        c.enemies(g);
        EXPECT_EQ(placed, EnemyLayout(g)) << what;
    }
}
