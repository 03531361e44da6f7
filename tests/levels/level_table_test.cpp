// What the level table promises its three readers: every code an intermission
// shows opens that level from the menu's code screen, and a restart brings
// back the level's enemies and starting slow-motion, keeps the brains, and
// leaves no jump half done.
#include <gtest/gtest.h>

#include <string>

#include "flow/reset.h"
#include "flow/startup.h"
#include "enemies/models.h"
#include "frontend/front.h"
#include "frontend/menu.h"
#include "frontend/screens.h"
#include "flow/level_sequence.h"
#include "levels/level_table.h"
#include "support/headless_game.h"
#include "weapons/shots.h"
#include "world/assets.h"

namespace {

TEST(LevelTable, EveryIntermissionCodeOpensItsLevelFromTheCodeScreen) {
    GameState g = HeadlessGame();
    g.LanguageName = "english";
    g.SpeedFactor = 2.55f;
    ObrazkyINT(g);
    MenuEnter(g);
    for (const LevelRow& row : kLevelTable) {
        if (!HasMenuCode(row)) continue;
        const std::string code = row.code;
        ASSERT_EQ(code.size(), 5u) << code;
        MenuState m;
        m.mainScreen = false;
        m.codeScreen = true;
        g.LevelNo = 1;
        g.ctx->EditInput().down.fill(false);
        for (size_t i = 0; i < code.size(); i += 2) HoldKey(g, engine::key::Letter(code[i]));
        MenuCodeFrame(g, m);
        EXPECT_EQ(g.LevelNo, row.level) << code;
        EXPECT_FALSE(m.codeScreen) << code;
    }
}

TEST(LevelTable, ARestartGivesEachLevelItsEnemiesAndSlowMotionAndKeepsTheBrains) {
    for (const LevelRow& row : kLevelTable) {
        GameState g = HeadlessGame();
        g.LanguageName = "english";
        g.SpeedFactor = 2.55f;
        AllModels(g);
        TexModMat(g);
        g.LevelNo = row.level;
        g.InLevel = true;
        row.build(g);
        const float botB = g.BotBCount, golems = g.GolemCount, brains = g.MagicCount;
        g.SlowMo = 1;
        // A fall that began in a jump, cut short by the restart.
        g.Falling = true;
        g.JumpPhase = 3.5f;
        ResetGame(g);
        const std::string what = "level " + std::to_string(row.level);
        EXPECT_EQ(g.SlowMo, row.slowMo) << what;
        EXPECT_EQ(g.BotBCount, botB) << what;
        EXPECT_EQ(g.GolemCount, golems) << what;
        EXPECT_EQ(g.MagicCount, brains) << what << ": the brains are not placed again";
        EXPECT_FALSE(g.Falling) << what;
        EXPECT_EQ(g.JumpPhase, 0) << what << ": the next jump would start past its top";
    }
}

// A level whose objects do not fit the stores is an error that names the
// level and the kind, and nothing is written past the end.
TEST(LevelTable, ABuildPastAStoresCapacityNamesTheLevelAndTheKind) {
    GameState g = HeadlessGame();
    g.LanguageName = "english";
    g.SpeedFactor = 2.55f;
    AllModels(g);
    TexModMat(g);
    StrelaModels(g);
    g.LevelNo = 2;
    g.CountS = static_cast<int16_t>(g.ObjS.size() - 10);  // the tiles of an earlier build still there
    try {
        INTlevel(g);
        FAIL() << "level 2 was built into a full store";
    } catch (const engine::Error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("level 2"), std::string::npos) << what;
        EXPECT_NE(what.find("tiles"), std::string::npos) << what;
    }
    EXPECT_EQ(g.CountS, static_cast<int16_t>(g.ObjS.size()));
}

}  // namespace
