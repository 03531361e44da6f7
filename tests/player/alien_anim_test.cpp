// The alien's frame choice: walk-stop, walk cycle, landing, idle, the shooting
// pose and the shadow under the alien.
#include <gtest/gtest.h>

#include "engine/scancodes.h"
#include "player/alien_anim.h"
#include "world/world_fixture.h"

namespace {

// Drives the alien's pose functions on a headless game: a test writes the flags and AlienFrame by
// hand, makes a call, and reads back the new frame and the flag that ended. The last two tests
// place platforms and read ShadowY the same way. GoogleTest builds a new fixture for every test,
// but calls within one test build on each other's state.
struct AnimTest : ::testing::Test {
    GameState g = HeadlessGame();
    void SetUp() override { StartPlay(g); }
};

TEST_F(AnimTest, WalkStopRunsBackToTheStartOrOnToTheEnd) {
    // One step is 1.92: 50 falls to 48.08 and stays there, while 86 reaches 87.92 and is put on
    // 49.
    const float step = 0.8f * 2.4f;
    g.WalkStopBack = true;
    g.AlienFrame = 50;
    animacia(g);
    EXPECT_FLOAT_EQ(g.AlienFrame, 50 - step);
    EXPECT_FALSE(g.WalkStopBack) << "below 49 it ends where it is";

    g.WalkStopFwd = true;
    g.AlienFrame = 86;
    animacia(g);
    EXPECT_EQ(g.AlienFrame, 49) << "past 87 it ends at 49";
    EXPECT_FALSE(g.WalkStopFwd);
}

TEST_F(AnimTest, WalkingOrAJumpCancelsTheWalkStop) {
    // Each pass sets one of the two flags and clears the other; the exact 70 shows that the stop
    // ends before a step is added.
    for (int i = 0; i < 2; ++i) {
        g.WalkStopFwd = true;
        g.WalkAnim = i == 0;
        g.Falling = i == 1;
        g.AlienFrame = 70;
        animacia(g);
        EXPECT_FALSE(g.WalkStopFwd);
        EXPECT_EQ(g.AlienFrame, 70) << "nothing advances it, case " << i;
    }
}

TEST_F(AnimTest, WalkCycleLoopsOverFrames57To81) {
    g.WalkAnim = true;
    g.WalkFwd = true;
    g.AlienFrame = 80;
    animacia(g);
    EXPECT_EQ(g.AlienFrame, 57);
    g.WalkFwd = false;
    g.WalkBack = true;
    g.AlienFrame = 58;
    animacia(g);
    EXPECT_EQ(g.AlienFrame, 81);
}

TEST_F(AnimTest, LandingPoseThenFrame52) {
    g.Landing = true;
    g.AlienFrame = 60;
    AniP3(g);
    EXPECT_FLOAT_EQ(g.AlienFrame, 133 + 0.4f * 2.4f);
    g.AlienFrame = 139.5f;
    AniP3(g);
    EXPECT_EQ(g.AlienFrame, 52);
    EXPECT_FALSE(g.Landing);
}

TEST_F(AnimTest, FallingHoversJustAbove133) {
    g.Falling = true;
    // Too high drops to 133, too low rises to 130, and 125 is left alone; the step of 0.96 follows
    // in all three cases.
    for (auto [before, after] : {std::pair{140.0f, 133.0f}, {100.0f, 130.0f}, {125.0f, 125.0f}}) {
        g.AlienFrame = before;
        AniP2(g);
        EXPECT_FLOAT_EQ(g.AlienFrame, after + 0.4f * 2.4f) << "from " << before;
    }
}

TEST_F(AnimTest, IdleLoopsBackTo6AndSlowsAtItsEnd) {
    struct Case {
        float before, after;
    } cases[] = {
        {10, 10 + 0.09f * 2.4f},
        {33, 33 + 0.09f * 2.4f - 0.06f * 2.4f},  // a third of the speed
        {52, 6},                                  // left by the landing
        {35.9f, 6},
    };
    // The step at 10 is 0.216; at 33 it is 0.216 - 0.144 = 0.072.
    for (const Case& c : cases) {
        g.AlienFrame = c.before;
        AniLook(g);
        EXPECT_FLOAT_EQ(g.AlienFrame, c.after) << "from " << c.before;
    }
    g.ShootAnim = true;
    g.AlienFrame = 10;
    AniLook(g);
    EXPECT_EQ(g.AlienFrame, 10) << "no idle while another pose runs";
}

TEST_F(AnimTest, ShootingPoseRepeatsWhileTheFireControlIsHeld) {
    g.ShootAnim = true;
    g.AlienFrame = 44.9f;
    // One step is about 0.69, so 44.9 passes 45; with the key down that restarts the pose at 40
    // instead of ending it.
    HoldKey(g, engine::key::M);
    AniVystrel(g);
    EXPECT_EQ(g.AlienFrame, 40);
    EXPECT_TRUE(g.ShootAnim);

    HoldKey(g, engine::key::M, false);
    const float step = (1 / (20 * 1.3f)) * 15 * (2.4f * 0.5f);
    AniVystrel(g);
    EXPECT_FLOAT_EQ(g.AlienFrame, 40 + step) << "the pose finishes after release";
    g.AlienFrame = 45;
    AniVystrel(g);
    EXPECT_EQ(g.AlienFrame, 6);
    EXPECT_FALSE(g.ShootAnim);

    g.ShootAnim = true;
    g.WalkAnim = true;
    g.AlienFrame = 41;
    AniVystrel(g);
    EXPECT_EQ(g.AlienFrame, 41) << "held while walking";
}

TEST_F(AnimTest, ShootingPosePlaysFasterWithAShorterInterval) {
    g.ShootAnim = true;
    g.AlienFrame = 40;
    // Half the interval of 20 used in the test above doubles the step, from about 0.69 to 1.38.
    g.ShotInterval = 10;
    AniVystrel(g);
    EXPECT_FLOAT_EQ(g.AlienFrame, 40 + (1 / (10 * 1.3f)) * 15 * (2.4f * 0.5f));
    g.ShotInterval = 0;  // cannot time the pose: an error report, not an infinite frame
    EXPECT_THROW(AniVystrel(g), engine::Error);
}

TEST_F(AnimTest, ShadowLastMatchWinsWhateverItsHeight) {
    PutTile(g, 0, 50, 0);
    PutTile(g, 10, 20, 0);
    // x = 5 lies over every platform this test adds and none is removed, so each new kind has to
    // override the earlier ones.
    g.AlienX = 5;
    Tien(g);
    EXPECT_EQ(g.ShadowY, 20) << "the higher index wins within a kind";
    PutSmallTile(g, 0, 80, 0);
    Tien(g);
    EXPECT_EQ(g.ShadowY, 80);
    PutTurning(g, 0, -30, 0);
    Tien(g);
    EXPECT_EQ(g.ShadowY, -30) << "a turning platform beats a small tile, even far below";
    PutMoving(g, 0, -60, 0);
    Tien(g);
    EXPECT_EQ(g.ShadowY, -60);
}

TEST_F(AnimTest, ShadowEdgeCastsNone) {
    PutTile(g, 0, 0, 0);
    PutSmallTile(g, 200, 5, 0);
    // The limits are strict: 40 from a tile's centre or 20 from a small tile's already misses, and
    // a miss gives 1500.
    for (auto [x, y] : {std::pair{40.0f, 1500.0f}, {39.9f, 0.0f}, {220.0f, 1500.0f},
                        {219.9f, 5.0f}}) {
        g.AlienX = x;
        Tien(g);
        EXPECT_EQ(g.ShadowY, y) << "x = " << x;
    }
}

}  // namespace
