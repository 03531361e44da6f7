// The alien against tiles, boxes and platforms: edges, height windows, the
// order in which several objects lift the alien, and platform carrying.
#include <gtest/gtest.h>

#include "world/collision.h"
#include "world/world_fixture.h"

namespace {

struct CollisionTest : ::testing::Test {
    GameState g = HeadlessGame();
    void SetUp() override { StartPlay(g); }
};

TEST_F(CollisionTest, StandingNeedsTheFeetStrictlyInsideTheSquare) {
    PutTile(g, 0, 0, 0);
    PutSmallTile(g, 300, 0, 0);
    PutTurning(g, 600, 0, 0);
    struct Case {
        float x, z;
        bool standing;
    } cases[] = {
        {40, 0, false},    {39.9f, 0, true},   {-40, 0, false},   {0, -39.9f, true},
        {0, 40, false},    {320, 0, false},    {319.9f, 0, true}, {280, 0, false},
        {640, 0, false},   {639.9f, 0, true},  {600, -40, false},
    };
    for (const Case& c : cases) {
        g.AlienX = c.x;
        g.AlienZ = c.z;
        g.AlienY = 0;
        g.AlienAngle = 0;
        EXPECT_EQ(ColiseP(g), c.standing) << "x = " << c.x << ", z = " << c.z;
    }
}

TEST_F(CollisionTest, StandingHeightWindow) {
    PutTile(g, 0, 0, 0);
    // Above the top by less than one probe step (4.1 x 2.4 = 9.84) still stands;
    // 23 or more below the top does not.
    for (auto [y, standing] : {std::pair{9.8f, true}, {9.9f, false}, {-22.9f, true},
                               {-23.0f, false}}) {
        g.AlienX = g.AlienZ = 0;
        g.AlienY = y;
        EXPECT_EQ(ColiseP(g), standing) << "y = " << y;
        EXPECT_EQ(g.AlienY, y) << "no lift without a jump phase";
    }
}

TEST_F(CollisionTest, WallAheadBlocksByHeight) {
    // A tile 50 ahead (heading 0 looks along +Z): the probe 7 ahead of feet at
    // z = 2 lies inside its 42 square.
    PutTile(g, 0, 0, 50);
    const float step = 3.5f * 2.4f;  // one step at dt 1
    struct Case {
        float feetBelowTop;
        bool blocked;
    } cases[] = {
        {30, true},            // a wall
        {90, false},           // walking underneath it
        {80, false},           // exactly 80 below: underneath
        {79.9f, true},
        {step - 0.1f, false},  // within one step: walked onto
        {step + 0.1f, true},
    };
    for (const Case& c : cases) {
        g.AlienX = 0;
        g.AlienZ = 2;
        g.AlienAngle = 0;
        g.AlienY = -c.feetBelowTop;
        EXPECT_EQ(ColiseH(g), c.blocked) << c.feetBelowTop << " below the top";
    }
}

TEST_F(CollisionTest, WalkingBackProbesBehind) {
    PutTile(g, 0, 0, -50);
    g.AlienZ = -2;
    g.AlienY = -30;
    g.WalkBack = false;
    EXPECT_FALSE(ColiseH(g));
    g.WalkBack = true;
    EXPECT_TRUE(ColiseH(g));
}

TEST_F(CollisionTest, SmallTileBlocksInItsOwnSquare) {
    PutSmallTile(g, 0, 0, 30);  // its square spans z 10..50
    g.AlienY = -30;
    for (auto [z, blocked] : {std::pair{2.9f, false}, {3.1f, true}, {40.0f, true}}) {
        g.AlienZ = z;  // the probe is 7 ahead
        EXPECT_EQ(ColiseH(g), blocked) << "z = " << z;
    }
}

TEST_F(CollisionTest, BoxBlocksInTheBandOf45AroundItsY) {
    PutBox(g, 0, 0, 40);
    for (auto [y, blocked] : {std::pair{44.9f, true}, {45.0f, false}, {-44.9f, true},
                              {-45.0f, false}, {0.0f, true}}) {
        g.AlienX = 0;
        g.AlienZ = 0;  // probe at 7, inside the box's 35 square (5..75)
        g.AlienY = y;
        EXPECT_EQ(ColiseH(g), blocked) << "y = " << y;
    }
    g.AlienY = 0;
    g.AlienZ = -28.1f;  // probe at -21.1, outside 5
    EXPECT_FALSE(ColiseH(g));
}

TEST_F(CollisionTest, SmallTileAndTurningPlatformLeaveFeetWithin2BelowTheTop) {
    PutTile(g, 0, 0, 0);
    PutSmallTile(g, 300, 0, 0);
    PutTurning(g, 600, 0, 0);
    struct Case {
        float x, y, after;
    } cases[] = {
        {0, -1, 0},      // a tile always lifts
        {300, -1, -1},   // small tile: within 2 below stays
        {600, -1, -1},   // turning platform: likewise
        {300, -3, 0},    // more than 2 below: lifted
        {600, -3, 0},
    };
    for (const Case& c : cases) {
        g.AlienX = c.x;
        g.AlienZ = 0;
        g.AlienY = c.y;
        g.Falling = true;
        EXPECT_TRUE(ColiseP(g));
        EXPECT_FLOAT_EQ(g.AlienY, c.after) << "x = " << c.x << ", y = " << c.y;
    }
}

TEST_F(CollisionTest, SeveralMatchingObjectsLiftInLoopOrder) {
    // Feet at 7, falling: both tiles match, each lifts the alien in turn, so the
    // later, lower one sets the height.
    PutTile(g, 0, 10, 0);
    PutTile(g, 0, 4, 0);
    g.AlienY = 7;
    g.JumpDown = true;
    EXPECT_TRUE(ColiseP(g));
    EXPECT_FLOAT_EQ(g.AlienY, 4);

    // A turning platform comes after the tiles and also turns the heading.
    PutTurning(g, 0, 8, 0);
    g.AlienY = 7;
    g.AlienAngle = 0;
    EXPECT_TRUE(ColiseP(g));
    EXPECT_FLOAT_EQ(g.AlienY, 8);
    EXPECT_FLOAT_EQ(g.AlienAngle, 2.4f * 2 / 57.3f);
}

TEST_F(CollisionTest, NoLiftWhileRising) {
    PutTile(g, 0, 0, 0);
    g.AlienY = -5;
    g.JumpUp = true;
    EXPECT_TRUE(ColiseP(g));
    EXPECT_FLOAT_EQ(g.AlienY, -5);
}

TEST_F(CollisionTest, MovingPlatformPullsARisingAlienOntoItsTopButAnswersFalse) {
    PutMoving(g, 0, 20, 0);
    g.AlienY = 15;
    g.JumpUp = true;
    const PlatformContact c = ColiseA(g);
    EXPECT_FALSE(c.standing);
    EXPECT_FALSE(c.landed);
    EXPECT_FLOAT_EQ(g.AlienY, 20);
    EXPECT_TRUE(g.JumpUp) << "the jump goes on";
}

TEST_F(CollisionTest, MovingPlatformEndsAFallWithALanding) {
    PutMoving(g, 0, 20, 0);
    for (bool phase2 : {true, false}) {
        g.AlienY = 18;
        g.JumpDown = phase2;
        g.Falling = !phase2;
        g.JumpPhase = 2.5f;
        g.Landing = false;
        const PlatformContact c = ColiseA(g);
        EXPECT_TRUE(c.standing);
        EXPECT_TRUE(c.landed);
        EXPECT_FLOAT_EQ(g.AlienY, 20);
        EXPECT_FALSE(g.JumpUp || g.JumpDown || g.Falling);
        EXPECT_EQ(g.JumpPhase, 0);
        EXPECT_FALSE(g.Landing) << "the landing animation is the player's to start";
    }
}

TEST_F(CollisionTest, MovingPlatformCarriesByHalfItsStepPerCall) {
    ObjRec& p = PutMoving(g, 0, 20, 0);
    p.XMin = -100;
    p.XMax = 100;
    p.XUp = false;
    p.ZMin = -100;
    p.ZMax = 100;
    p.ZUp = true;
    g.AlienX = 1;
    g.AlienZ = 2;
    g.AlienY = 20;
    const float half = 0.75f * 2.4f;
    const PlatformContact c = ColiseA(g);
    EXPECT_TRUE(c.standing);
    EXPECT_FALSE(c.landed) << "standing on it is no landing";
    EXPECT_FLOAT_EQ(g.AlienX, 1 - half);
    EXPECT_FLOAT_EQ(g.AlienZ, 2 + half);
    EXPECT_FLOAT_EQ(g.AlienY, 20) << "the Y axis does not move";
    EXPECT_TRUE(ColiseA(g).standing);
    EXPECT_FLOAT_EQ(g.AlienZ, 2 + 2 * half);
}

TEST_F(CollisionTest, MovingPlatformWindow) {
    PutMoving(g, 0, 20, 0);
    // 10 below the top or more: not on it; above it by less than the probe (9.6).
    for (auto [y, standing] : {std::pair{10.0f, false}, {10.1f, true}, {29.5f, true},
                               {29.7f, false}}) {
        g.AlienX = g.AlienZ = 0;
        g.AlienY = y;
        EXPECT_EQ(ColiseA(g).standing, standing) << "y = " << y;
    }
    g.AlienX = 40;
    g.AlienY = 20;
    EXPECT_FALSE(ColiseA(g).standing);
}

TEST_F(CollisionTest, EmptyKindsAreSkipped) {
    g.AlienY = 0;
    EXPECT_FALSE(ColiseH(g));
    EXPECT_FALSE(ColiseP(g));
    EXPECT_FALSE(ColiseA(g).standing);
}

}  // namespace
