// Level 1 as built: the counts, looks and extent of its objects, the objects
// with a role of their own where they belong, and the layout rules that keep
// it crossable at every frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "enemies/models.h"
#include "enemies/walkers.h"
#include "levels/levels.h"
#include "world/world_fixture.h"

namespace {

struct LevelATest : ::testing::Test {
    GameState g = HeadlessGame();
    void SetUp() override {
        StartPlay(g);
        g.LanguageName = "english";  // the intermission pictures are per language
        AllModels(g);
        LoadLevelAssets(g);
        LEVELA(g);
        FinishLevel(g);
    }
    // Floor tiles whose top holds the point: within the tile's 25 half-size.
    int TilesUnder(float x, float y, float z) const {
        int n = 0;
        for (int k = 0; k <= g.LastS; ++k) {
            const ObjRec& t = g.ObjS[k];
            if (std::fabs(t.X - x) <= 25 && std::fabs(t.Z - z) <= 25 && t.Y == y) ++n;
        }
        return n;
    }
};

TEST_F(LevelATest, CountsAndExtent) {
    EXPECT_EQ(g.CountS, 87);
    EXPECT_EQ(g.CountA, 1);
    EXPECT_EQ(g.CountP, 8);
    EXPECT_EQ(g.CountBox, 19);
    EXPECT_EQ(g.CountGejzir, 2);
    EXPECT_EQ(g.CountLekar, 2);
    EXPECT_EQ(g.CountW, 0);
    EXPECT_EQ(g.CountF, 0);
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    auto extend = [&](const ObjRec& o) {
        const float p[3] = {o.X, o.Y, o.Z};
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::fmin(lo[a], p[a]);
            hi[a] = std::fmax(hi[a], p[a]);
        }
    };
    for (int k = 0; k <= g.LastS; ++k) extend(g.ObjS[k]);
    for (int k = 0; k <= g.LastA; ++k) extend(g.ObjA[k]);
    for (int k = 0; k <= g.LastBox; ++k) extend(g.ObjBox[k]);
    EXPECT_EQ(lo[0], 0);
    EXPECT_EQ(hi[0], 825);
    EXPECT_EQ(lo[1], -40);
    EXPECT_EQ(hi[1], 90);
    EXPECT_EQ(lo[2], -675);
    EXPECT_EQ(hi[2], 650);
    // Fixed rows of level 1: the crate at (0, 0, 550), the rock at (256, -45,
    // -100), the two volcanoes and the first geyser after the 87 tiles.
    bool crate = false;
    for (int k = 0; k <= g.LastBox; ++k)
        crate |= g.ObjBox[k].X == 0 && g.ObjBox[k].Y == 0 && g.ObjBox[k].Z == 550;
    EXPECT_TRUE(crate) << "no crate at (0, 0, 550)";
    EXPECT_GE(g.MeshBuilder.Find("rock256-45-100"), 0);
    EXPECT_GE(g.MeshBuilder.Find("Sop-200-70-200"), 0);
    EXPECT_GE(g.MeshBuilder.Find("Sop654-70-720"), 0);
    EXPECT_GE(g.MeshBuilder.Find("Gejzirik8745015-225"), 0) << "the geysers come after the 87 tiles";
}

TEST_F(LevelATest, ObjectsWithARoleWhereTheyBelong) {
    EXPECT_EQ(g.ObjS[0].X, 0);
    EXPECT_EQ(g.ObjS[0].Y, 0);
    EXPECT_EQ(g.ObjS[0].Z, 0);
    const LekarRec& exit = g.ObjLekar[0];
    EXPECT_EQ(exit.X, 94);
    EXPECT_EQ(exit.Y, -10);
    EXPECT_EQ(exit.Z, -377);
    EXPECT_TRUE(exit.EndsLevel);
    const LekarRec& bonus = g.ObjLekar[1];
    EXPECT_EQ(bonus.SlowMoGain, 15);
    EXPECT_FALSE(bonus.EndsLevel);
    EXPECT_EQ(bonus.HealthGain + bonus.IntervalCut + bonus.DamageGain, 0);
    const ObjRec& lift = g.ObjA[0];
    EXPECT_EQ(lift.Z, -675);
    EXPECT_EQ(lift.ZMin, -700);
    EXPECT_EQ(lift.ZMax, -600);
    EXPECT_EQ(lift.XMin, lift.XMax);
    EXPECT_EQ(g.ObjGejzir[0].Period, 30);
    EXPECT_EQ(g.ObjGejzir[1].Period, 25);
    EXPECT_EQ(g.ObjP[0].X, 0);
    EXPECT_EQ(g.ObjP[0].Z, 150);
}

TEST_F(LevelATest, EveryHazardPickUpAndGeyserSitsOnATileOfItsHeight) {
    for (int k = 0; k <= g.LastP; ++k)
        EXPECT_GE(TilesUnder(g.ObjP[k].X, g.ObjP[k].Y, g.ObjP[k].Z), 1) << "hazard " << k;
    for (int k = 0; k <= g.LastGejzir; ++k)
        EXPECT_GE(TilesUnder(g.ObjGejzir[k].X, g.ObjGejzir[k].Y, g.ObjGejzir[k].Z), 1) << "geyser " << k;
    for (int k = 0; k <= g.LastLekar; ++k)
        EXPECT_GE(TilesUnder(g.ObjLekar[k].X, g.ObjLekar[k].Y, g.ObjLekar[k].Z), 1) << "pick-up " << k;
    for (int k = 0; k <= g.LastBox; ++k) {
        const ObjRec& b = g.ObjBox[k];
        const bool onTile = TilesUnder(b.X, b.Y, b.Z) > 0;
        bool onBox = false;
        for (int j = 0; j <= g.LastBox; ++j)
            onBox |= g.ObjBox[j].X == b.X && g.ObjBox[j].Z == b.Z && g.ObjBox[j].Y == b.Y - 45;
        EXPECT_TRUE(onTile || onBox) << "box " << k << " stands on nothing";
    }
}

// Walking onto a tile up to one step higher works (TimeScale(3.5 x 2.4): 8.4 at
// 30 frames a second, 1.05 at 240), so two neighbouring tiles either share a
// height or differ by more than the largest step, and nothing depends on the
// frame rate. Tiles neighbour when the alien can stand on both at once.
TEST_F(LevelATest, NeighbouringTilesShareAHeightOrDifferByMoreThanAStep) {
    for (int i = 0; i <= g.LastS; ++i)
        for (int j = i + 1; j <= g.LastS; ++j) {
            const ObjRec &a = g.ObjS[i], &b = g.ObjS[j];
            if (std::fabs(a.X - b.X) >= 80 || std::fabs(a.Z - b.Z) >= 80) continue;
            const float dy = std::fabs(a.Y - b.Y);
            EXPECT_TRUE(dy == 0 || dy >= 10) << "S" << i << " and S" << j << " differ by " << dy;
            EXPECT_FALSE(std::fabs(a.X - b.X) < 50 && std::fabs(a.Z - b.Z) < 50 && dy < 25)
                << "S" << i << " and S" << j << " overlap";
        }
}

TEST_F(LevelATest, BotsStandOnTheirGround) {
    ASSERT_EQ(g.BotBCount, 2);
    for (int i = 0; i < 2; ++i) {
        const Enemy& b = g.BotB[i];
        EXPECT_TRUE(BotBGround(g, {b.X, b.Y, b.Z})) << "Bot B " << i;
    }
    ASSERT_EQ(g.BotACount, 2);
    for (int i = 0; i < 2; ++i) {
        const Enemy& a = g.BotA[i];
        for (float x = a.X1; x <= a.X2; x += (a.X2 - a.X1) / 8)
            for (float z = a.Z1; z <= a.Z2; z += (a.Z2 - a.Z1) / 4)
                EXPECT_GE(TilesUnder(x, a.Y, z), 1) << "Bot A " << i << " patrols over nothing at " << x << " " << z;
    }
}

}  // namespace
