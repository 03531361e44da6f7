// The eight enemy builders as the level table places them, and the restart that
// clears and re-places every kind but the floating brains.
#include <gtest/gtest.h>

#include "flow/reset.h"
#include "enemies/models.h"
#include "levels/levels.h"
#include "world/world_fixture.h"

namespace {

// Runs the enemy builders directly on a headless game whose models and level assets are already
// loaded, with no level built around them. One test goes through all eight builders and compares
// the counts they leave, calling Clear before each so that no count carries over. The other builds
// level 6, changes its enemies by hand and checks what ResetGame puts back. gtest makes a new
// fixture for each test, so the tests share no game state.
struct BuildersTest : ::testing::Test {
    GameState g = HeadlessGame();
    void SetUp() override {
        StartPlay(g);
        g.LanguageName = "english";  // the intermission pictures are per language
        AllModels(g);
        LoadLevelAssets(g);
    }
    // The Magic array keeps its contents; only its count goes to 0.
    void Clear() {
        g.BotA.fill(Enemy{});
        g.BotB.fill(Enemy{});
        g.Cuciak.fill(Enemy{});
        g.Golem.fill(Enemy{});
        g.Robot.fill(Enemy{});
        g.BotACount = g.BotBCount = g.CuciakCount = g.GolemCount = g.RobotCount = g.MagicCount = 0;
    }
};

TEST_F(BuildersTest, EachLevelPlacesItsEnemies) {
    struct Row {
        int level;
        void (*build)(GameState&);
        // Expected counts in the order BotA, BotB, Cuciak, Golem, Robot. Whole numbers this small
        // are exact in a float, so EXPECT_EQ is enough.
        float a, b, c, golem, robot;
    } rows[] = {
        {1, LEVELANEP, 2, 2, 0, 0, 0}, {2, LEVELBNEP, 0, 3, 2, 1, 0}, {3, LEVELHNEP, 2, 3, 0, 0, 0},
        {4, LEVELCNEP, 0, 2, 2, 1, 0}, {5, LEVELDNEP, 2, 3, 0, 0, 0}, {6, LEVELENEP, 0, 2, 2, 2, 1},
        {7, LEVELFNEP, 0, 5, 0, 0, 1}, {8, LEVELGNEP, 1, 3, 2, 2, 0},
    };
    for (const Row& r : rows) {
        Clear();
        r.build(g);
        EXPECT_EQ(g.BotACount, r.a) << "level " << r.level;
        EXPECT_EQ(g.BotBCount, r.b) << "level " << r.level;
        EXPECT_EQ(g.CuciakCount, r.c) << "level " << r.level;
        EXPECT_EQ(g.GolemCount, r.golem) << "level " << r.level;
        EXPECT_EQ(g.RobotCount, r.robot) << "level " << r.level;
        EXPECT_EQ(g.MagicCount, 0) << "the brains belong to the level builders";
    }
    // Spot checks of the argument order: level 7's back-to-back pair, level 6's
    // robot and level 2's cuciak.
    Clear();
    // The table expects five BotB here, so indices 2 to 4 are all placed.
    LEVELFNEP(g);
    EXPECT_EQ(g.BotB[2].X, g.BotB[3].X);
    EXPECT_EQ(g.BotB[2].Z, 1100);
    EXPECT_EQ(g.BotB[2].TY, 0);
    // About half a turn in radians from the 0 of its neighbour.
    EXPECT_FLOAT_EQ(g.BotB[3].TY, 3.14f);
    EXPECT_EQ(g.BotB[4].Sila, 70);
    EXPECT_EQ(g.BotB[4].Zivot, 150);
    Clear();
    LEVELENEP(g);
    EXPECT_EQ(g.Robot[0].Zivot, 100);
    EXPECT_EQ(g.Robot[0].Sila, 50);
    EXPECT_EQ(g.Robot[0].Y, -125);
    Clear();
    LEVELBNEP(g);
    EXPECT_EQ(g.Cuciak[0].Zivot, 150);
    EXPECT_EQ(g.Cuciak[0].Sila, 55);
    EXPECT_EQ(g.Cuciak[0].Kedy, 130);
    EXPECT_EQ(g.Cuciak[0].X2, 56);
}

TEST_F(BuildersTest, ARestartPlacesEveryKindAgainButLeavesTheBrains) {
    g.LevelNo = 6;
    LEVELENEP(g);
    // Added by hand because the enemy builders leave MagicCount at 0, and the restart needs a
    // brain to leave alone.
    AddMagic(g, 0, 0, 350, 0, -150, 75, 325, 375, 1, 60);
    SetLastIndices(g);
    // Play has moved and hurt them.
    g.BotB[0].X = 999;
    g.BotB[0].Zivot = -5;
    // These values differ from the ones expected after the restart, such as Frame 70 against 11,
    // so a field left unrestored fails.
    g.Cuciak[1].Present = true;
    g.Golem[0].Dust = 200;
    g.Robot[0].Frame = 70;
    g.Robot[0].Flag2 = true;
    g.Magic[0].X = 42;
    // Taken after the build and before the restart, so it counts only the first placing.
    const int meshes = g.MeshBuilder.Count();

    ResetGame(g);

    EXPECT_EQ(g.BotB[0].X, -25);
    EXPECT_EQ(g.BotB[0].Zivot, 180);
    EXPECT_FALSE(g.Cuciak[1].Present);
    EXPECT_EQ(g.Golem[0].Dust, 0);
    EXPECT_EQ(g.Robot[0].Frame, 11);
    EXPECT_FALSE(g.Robot[0].Flag2);
    EXPECT_EQ(g.Magic[0].X, 42) << "the brains keep their state";
    EXPECT_EQ(g.MagicCount, 1);
    // A last index is the count less one: two BotB give 1, one robot gives 0.
    EXPECT_EQ(g.BotBLast, 1);
    EXPECT_EQ(g.RobotLast, 0);
    EXPECT_EQ(g.MeshBuilder.Count(), meshes) << "no dust meshes made a second time";
    EXPECT_FALSE(g.Restarting);
}

}  // namespace
