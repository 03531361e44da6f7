// Bot B: the floor probe at exactly the bot's height, the hop timer's window,
// steering at an edge with no floor 85 ahead, the kick box, and a shot that
// lets the current action finish before the collapse.
#include "enemy_fixture.h"

#include <cmath>
#include <vector>

namespace {

struct BotBTest : EnemyTest {
    Enemy& Place(float X, float Y, float Z, float TY, float Rvalue = 20) {
        AddBotB(g, X, Y, Z, TY, 1.3f, 45, 100, Rvalue);
        SetLasts();
        return g.BotB[static_cast<size_t>(g.BotBCount - 1)];
    }
    // Empties the floor and the bots for the next case of a table.
    void Fresh() {
        g.CountS = 0;
        g.LastS = -1;
        g.BotBCount = 0;
        g.BotB.fill(Enemy{});
    }
    // A column of floor tiles at height Y along +Z from z = 0.
    void Column(float X, float Y, int tiles) {
        for (int i = 0; i < tiles; ++i) PutTile(g, X, Y, 50.0f * i);
    }
};

TEST_F(BotBTest, FloorProbeNeedsATileAtExactlyThatHeight) {
    PutTile(g, 0, 10, 0);
    PutHazard(g, 100, 10, 0);  // not a floor tile
    struct Case {
        Vec3 p;
        bool floor;
    } cases[] = {
        {{0, 10, 0}, true},        {{25.9f, 10, -25.9f}, true}, {{26, 10, 0}, false},
        {{0, 10.001f, 0}, false},  {{0, 9.999f, 0}, false},     {{100, 10, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BotBGround(g, c.p), c.floor) << c.p.x << " " << c.p.y << " " << c.p.z;
}

TEST_F(BotBTest, HopWindowIsTheLastOneAndAHalfOfEachCycle) {
    Column(0, 0, 12);
    Enemy& b = Place(0, 0, 0, 0, 20);
    PlaceAlien(1000, 0, 1000);
    // The timer grows by 0.1 x 2.4 per time unit: the window opens past 20
    // (pass 84), a hop starts there, and the timer restarts past 21.5 (pass 90).
    int firstHop = -1, windowOpen = -1, restart = -1;
    for (int pass = 1; pass <= 95; ++pass) {
        const float before = b.Phase;
        chodzaBotov2(g);
        if (b.Jumping && firstHop < 0) firstHop = pass;
        if (b.HopWindow && windowOpen < 0) windowOpen = pass;
        if (b.Phase < before && restart < 0) restart = pass;
    }
    EXPECT_EQ(windowOpen, 84);
    EXPECT_EQ(firstHop, 84) << "floor 35 and 85 ahead: the open window starts a hop";
    EXPECT_EQ(restart, 90);
    EXPECT_FALSE(b.HopWindow);
}

TEST_F(BotBTest, WithoutFloor85AheadItSteersTowardsTheFloorBeside) {
    // At the end of a column, facing off it, with floor beside it on the
    // TY - 1.17 side (x -35), the TY + 1.17 side (x 35), both or neither.
    struct Case {
        const char* what;
        std::vector<float> sideX;
        float turn;  // in steps of the turning speed
    } cases[] = {
        {"floor on the left only", {-35}, -1},
        {"on the right only", {35}, 1},
        {"on both: right once, left twice", {-35, 35}, -1},
        {"on neither", {}, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        PutTile(g, 0, 0, 0);
        for (float x : c.sideX) PutTile(g, x, 0, 30);
        Enemy& b = Place(0, 0, 10, 0);
        PlaceAlien(1000, 0, 1000);
        const float before = b.TY;
        chodzaBotov2(g);
        const float s = 1.3f * 2.4f * 0.06f;
        EXPECT_NEAR(b.TY - before, c.turn * s, 1e-5f) << c.what;
        EXPECT_GT(b.Z, 10) << "it walks on while it turns";
    }
}

TEST_F(BotBTest, SpinBeatsKickAndTheKickBoxSitsAheadOfIt) {
    struct Case {
        float x, y, z;
        bool spin, kick;
    } cases[] = {
        {0, 0, 20, true, false},        // at the bot: the spin wins
        {30, 0, 65, false, true},       // 30 beside and 30 beyond the point 35 ahead
        {30.01f, 0, 50, false, false},
        {0, 35, 60, false, true},       // 35 above the bot's feet
        {0, 35.01f, 60, false, false},
        {0, -1, 60, false, false},      // the kick box starts at the bot's own height
    };
    for (const Case& c : cases) {
        Fresh();
        Column(0, 0, 8);
        Enemy& b = Place(0, 0, 0, 0);
        PlaceAlien(c.x, c.y, c.z);
        chodzaBotov2(g);
        EXPECT_EQ(b.Attacking, c.spin) << c.x << " " << c.y << " " << c.z;
        EXPECT_EQ(b.Kicking, c.kick) << c.x << " " << c.y << " " << c.z;
    }
}

TEST_F(BotBTest, AShotBotFinishesItsSpinThenCollapsesAndStops) {
    Column(0, 0, 8);
    Enemy& b = Place(0, 0, 0, 0);
    PlaceAlien(0, 0, 20);
    chodzaBotov2(g);
    ASSERT_TRUE(b.Attacking);
    b.Zivot = -20;
    PlaceAlien(1000, 0, 1000);
    int passes = 0;
    while (b.Attacking && passes < 200) {
        EXPECT_FALSE(b.Collapsing);
        PlaceAlien(b.X, 0, b.Z);
        EXPECT_EQ(Damage(ColBotB), 45) << "still hurts while it finishes the spin";
        PlaceAlien(1000, 0, 1000);
        chodzaBotov2(g);
        ++passes;
    }
    ASSERT_TRUE(b.Collapsing);
    EXPECT_TRUE(b.Dying);
    EXPECT_FALSE(b.Walking);
    PlaceAlien(b.X, 0, b.Z);
    EXPECT_EQ(Damage(ColBotB), 0) << "a collapsing bot does not hurt";
    const float z = b.Z;
    while (b.Active) chodzaBotov2(g);
    EXPECT_EQ(b.Z, z) << "on a floor with no gap ahead the collapse stands still";
    EXPECT_GT(b.DeathFrame, 24.5f);
}

// note: the look-ahead hop ignores Dying and Collapsing, so a collapsing bot
// facing a gap it could hop keeps restarting the hop and slides on.
TEST_F(BotBTest, ACollapsingBotFacingAGapSlidesAtTheHopsLeapSpeed) {
    PutTile(g, 0, 0, 0);
    PutTile(g, 0, 0, 100);  // a gap at 50: floor 85 ahead, none 35 ahead
    Enemy& b = Place(0, 0, 0, 0);
    b.Zivot = 0;
    b.Dying = true;
    BotBStartDeath(g, 0);
    ASSERT_TRUE(b.Collapsing);
    PlaceAlien(1000, 0, 1000);
    chodzaBotov2(g);
    EXPECT_FALSE(b.Jumping) << "the collapse clears the hop again in the same pass";
    EXPECT_NEAR(b.Z, 0.8f * 1.3f * 2.4f, 1e-4f) << "slid forward by the hop's leap";
    EXPECT_FLOAT_EQ(b.Frame, b.DeathFrame) << "shown on its collapse frame";
}

TEST_F(BotBTest, NoBotsNoWork) {
    SetLasts();
    chodzaBotov2(g);
    EXPECT_EQ(Damage(ColBotB), 0);
}

}  // namespace
