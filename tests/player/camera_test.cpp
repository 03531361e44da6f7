// The chase camera: the goal behind the alien, the pull-in behind a wall, the
// smoothing, and the fall below the world.
#include <gtest/gtest.h>

#include <cmath>

#include "player/camera.h"
#include "world/world_fixture.h"

namespace {

// Checks the chase camera in two stages that share CamGoal: CamPos picks the goal, and
// OPXprocedure moves CamSmooth toward CamGoalPrev and then copies CamGoal into it, so a new goal
// takes effect one update later. SetUp creates the particle system first because Find looks it up
// by name.
struct CameraTest : ::testing::Test {
    GameState g = HeadlessGame();
    void SetUp() override {
        StartPlay(g);
        g.Particle.CreateSystem("parch");
        g.Handles.parch = g.Particle.Find("parch");
    }
};

TEST_F(CameraTest, GoalIs110BehindOr50WhenThatSpotIsInsideAWall) {
    g.AlienAngle = 0;
    CamPos(g);
    EXPECT_FLOAT_EQ(g.CamGoal.X, 0);
    EXPECT_FLOAT_EQ(g.CamGoal.Z, -110);

    // A box around the goal point (0, 80, -110): the goal snaps to 50 behind.
    PutBox(g, 0, 60, -110);
    CamPos(g);
    EXPECT_FLOAT_EQ(g.CamGoal.Z, -50);
}

// A box blocks above its own y and below y + 45, so the one at 60 in the test above catches the
// goal at height 80.
TEST_F(CameraTest, BlockingBoxesAreStrict) {
    PutTile(g, 0, 100, 0);
    PutBox(g, 500, 0, 0);
    struct Case {
        Vec3 p;
        bool blocked;
    } cases[] = {
        {{0, 90, 0}, true},    {{0, 100, 0}, false},  // a tile top exactly at the point
        {{0, 75, 0}, false},   {{41.9f, 80, 0}, true}, {{42, 80, 0}, false},
        {{500, 44.9f, 0}, true}, {{500, 45, 0}, false}, {{500, 0, 0}, false},
        {{535, 10, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CamBlocked(g, c.p), c.blocked) << c.p.x << ", " << c.p.y << ", " << c.p.z;
}

TEST_F(CameraTest, SmoothingClosesTheGapBy24Over18PerTimeUnitAndTrailsByOneUpdate) {
    g.CamSmooth = {0, 0};
    g.CamGoalPrev = {180, -90};
    g.CamGoal = {500, 500};
    SetFrameTime(g, 0.5f);
    // The move is (180, -90) * 2.4 / 18 * 0.5 = (12, -6); the goal at 500 has no part in it yet.
    OPXprocedure(g);
    EXPECT_FLOAT_EQ(g.CamSmooth.X, 180 * 2.4f / 18 * 0.5f);
    EXPECT_FLOAT_EQ(g.CamSmooth.Z, -90 * 2.4f / 18 * 0.5f);
    EXPECT_FLOAT_EQ(g.CamGoalPrev.X, 500) << "the next update chases this goal";
}

TEST_F(CameraTest, FacingAWallTheCameraGlidesInsteadOfJumping) {
    PutBox(g, 0, 60, -110);
    CamPos(g);
    // Both start on the old goal, so the first update moves nothing; the second closes 8 of the
    // 60, the largest step.
    g.CamSmooth = g.CamGoalPrev = {0, -110};
    float previous = -110;
    for (int i = 0; i < 40; ++i) {
        OPXprocedure(g);
        CamPos(g);
        EXPECT_GE(g.CamSmooth.Z, previous);
        EXPECT_LT(g.CamSmooth.Z - previous, 60 * 2.4f / 18 + 0.01f);
        previous = g.CamSmooth.Z;
    }
    // The 39 moving updates leave 60 * (1 - 2.4 / 18)^39 of the gap, about 0.23.
    EXPECT_NEAR(g.CamSmooth.Z, -50, 1.0f);
}

TEST_F(CameraTest, BelowTheWorldTheExitPromptIsRaisedEveryUpdate) {
    g.AlienY = -184;  // camera at -99: still inside the world
    OPXprocedure(g);
    EXPECT_FALSE(g.ExitPrompt);
    EXPECT_EQ(g.AlienY, -184);

    // The camera sits 85 above the alien, so this puts it at -101.
    g.AlienY = -186;
    OPXprocedure(g);
    EXPECT_TRUE(g.ExitPrompt);
    EXPECT_FLOAT_EQ(g.AlienY, -186 - 3 * 2.4f) << "it drops away faster";
    g.ExitPrompt = false;
    OPXprocedure(g);
    EXPECT_TRUE(g.ExitPrompt);
}

}  // namespace
