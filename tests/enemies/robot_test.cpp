// Robot: the corridor points at 50, 90 and 135 with their strict bounds,
// steering towards the alien, strike windows that a large frame step skips,
// and a collapse that cuts a series short.
#include "enemy_fixture.h"

#include <cmath>

#include "core/math_helpers.h"

namespace {

struct RobotTest : EnemyTest {
    Enemy& r() { return g.Robot[0]; }
    void SetUp() override {
        EnemyTest::SetUp();
        AddRobot(g, 0, 0, 0, 0, -2000, 2000, -2000, 2000, 1, 100, 50, "anything");
        SetLasts();
    }
    void Reset() {
        r().Walking = true;
        r().Attacking = false;
        r().Frame = 11;
    }
};

TEST_F(RobotTest, StartsAtFrame11WithTheSpawnHeightAsCorridorHeight) {
    EXPECT_EQ(r().Frame, 11);
    EXPECT_EQ(r().PY, 0);
    EXPECT_TRUE(r().Present);
    EXPECT_GE(g.Sound.Find("robots40"), 0);
}

TEST_F(RobotTest, CorridorIsThreeBoxesAt50And90And135) {
    struct Case {
        float x, y, z;
        bool inCorridor;
    } cases[] = {
        {0, 0, 50, true},      {0, 0, 90, true},      {21.9f, 0, 135, true},  {22, 0, 90, false},
        {0, 0, 157, false},    {0, 0, 27.9f, false},  {0, 49.9f, 90, true},   {0, 50, 90, false},
        {0, -50, 50, false},   {-21.9f, -49.9f, 111.9f, true},
    };
    for (const Case& c : cases) {
        Reset();
        PlaceAlien(c.x, c.y, c.z);
        AlienPrekaza(g, 0);
        EXPECT_EQ(r().Attacking, c.inCorridor) << c.x << " " << c.y << " " << c.z;
        EXPECT_EQ(r().Frame, c.inCorridor ? 50 : 11);
        EXPECT_FLOAT_EQ(r().PZ, 135) << "all three points are computed; the last stays";
    }
}

TEST_F(RobotTest, TurnsTowardsTheAlienUntilTheBearingsAgree) {
    PlaceAlien(1500, 0, 0);  // far to the right, out of the corridor
    const float s = 0.065f * 2.4f;
    float last = r().TY;
    int turning = 0;
    for (int pass = 0; pass < 60; ++pass) {
        ChodzaRobotov(g);
        const float step = std::fabs(r().TY - last);
        EXPECT_TRUE(step < 1e-6f || std::fabs(step - s) < 1e-4f) << "pass " << pass << ": " << step;
        if (step > 1e-6f) ++turning;
        last = r().TY;
    }
    EXPECT_GT(turning, 3);
    // note: the bearings do not wrap, so the robot may come round the long way;
    // it stops turning once its heading's bearing is within 0.2 of the alien's.
    const float b = Bearing({r().X, r().Z}, {g.AlienX, g.AlienZ});
    const float heading = std::fmod(std::fmod(r().TY, 6.2831853f) + 6.2831853f, 6.2831853f);
    EXPECT_NEAR(heading, b, 0.2f + s);
    const float settled = r().TY;
    ChodzaRobotov(g);
    EXPECT_EQ(r().TY, settled);
}

TEST_F(RobotTest, EachOpenStrikeWindowStrikesOnceAndALargeStepSkipsThemAll) {
    PlaceAlien(0, 0, 90);
    for (float dt : {1.0f, 2.0f / 0.96f}) {
        Reset();
        AlienPrekaza(g, 0);
        r().Frame = 60.5f;
        SetFrameTime(g, dt);
        int hits = 0;
        for (int pass = 0; pass < 10; ++pass) {  // one series: 60.5 to past 70
            g.AlienHit = false;
            const float before = g.Health;
            ChodzaRobotov(g);
            if (g.Health < before) ++hits;
        }
        // From 60.5 a step of 0.96 lands in every window; a step of exactly 2
        // lands on 62.5, 64.5, 66.5 and 68.5, between the windows.
        EXPECT_EQ(hits, dt == 1.0f ? 4 : 0) << "dt " << dt;
        g.Health = 100;
    }
}

TEST_F(RobotTest, ShotDuringTheWindUpItCollapsesAndStaysDown) {
    PlaceAlien(0, 0, 90);
    AlienPrekaza(g, 0);
    ChodzaRobotov(g);
    ASSERT_TRUE(r().Attacking);
    ASSERT_LT(r().Frame, 59);
    r().Zivot = 0;
    g.AlienHit = false;
    ChodzaRobotov(g);
    EXPECT_FLOAT_EQ(r().Frame, 86 + 0.75f * 2.4f);
    EXPECT_EQ(g.Health, 100) << "no strike from a robot without life";
    while (r().Present) ChodzaRobotov(g);
    EXPECT_GT(r().Frame, 113);
    EXPECT_LT(r().Frame, 113 + 0.75f * 2.4f + 1e-3f);
}

}  // namespace
