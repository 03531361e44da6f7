// The jump: the hand-over between phases, the height of the arc, and what a
// landing leaves in JumpPhase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "player/input.h"
#include "player/jump.h"
#include "world/world_fixture.h"

namespace {

struct JumpTest : ::testing::Test {
    GameState g = HeadlessGame();
    void SetUp() override {
        StartPlay(g);
        g.SpeedFactor = 2.3f;  // the speed factor of every jump phase
    }
    void Update() {
        Skok1(g);
        Skok2(g);
        skok3(g);
    }
};

TEST_F(JumpTest, BothPhasesMoveTheAlienInTheHandOverFrame) {
    g.JumpUp = true;
    g.JumpPhase = 1.57f;
    g.AlienY = 100;  // nothing below to land on
    const float step = 4 * 2.3f;
    const float next = 1.57f + 0.07f * 2.3f;
    Skok1(g);
    EXPECT_FALSE(g.JumpUp);
    EXPECT_TRUE(g.JumpDown);
    Skok2(g);
    EXPECT_FLOAT_EQ(g.AlienY, 100 + step * std::cos(1.57f) + step * std::cos(next));
    EXPECT_FLOAT_EQ(g.JumpPhase, next + 0.07f * 2.3f) << "both phases advanced the angle";
}

TEST_F(JumpTest, HandOverAnglesAreStrictAndComparedAsDecimals) {
    // The float nearest 3.14 lies just above 3.14, so it already hands over;
    // the float nearest 1.56 lies just below 1.56 and does not.
    struct Case {
        bool rising;
        float phase;
        bool handedOver;
    } cases[] = {
        {true, 1.56f, false},
        {true, std::nextafter(1.56f, 2.0f), true},
        {false, 3.14f, true},
        {false, std::nextafter(3.14f, 0.0f), false},
    };
    for (const Case& c : cases) {
        g.JumpUp = c.rising;
        g.JumpDown = !c.rising;
        g.Falling = false;
        g.JumpPhase = c.phase;
        g.AlienY = 1000;  // nothing below to land on
        if (c.rising) Skok1(g);
        else Skok2(g);
        EXPECT_EQ(c.rising ? g.JumpDown : g.Falling, c.handedOver)
            << (c.rising ? "rising" : "coming down") << " at " << c.phase;
    }
}

TEST_F(JumpTest, RiseTendsTo4Over007TimesSin156AsFramesGetShorter) {
    const float limit = 4 / 0.07f * std::sin(1.56f);  // about 57.1
    float previousError = 1e9f;
    for (float dt : {1.0f, 0.25f, 0.05f, 0.01f}) {
        SetFrameTime(g, dt);
        g.JumpUp = true;
        g.JumpDown = g.Falling = false;
        g.JumpPhase = 0;
        g.AlienY = 0;
        float peak = 0;
        while (g.JumpUp || g.JumpPhase < 2) {
            Update();
            peak = std::max(peak, g.AlienY);
        }
        const float error = std::fabs(peak - limit);
        EXPECT_LT(error, previousError) << "dt = " << dt;
        previousError = error;
    }
    EXPECT_LT(previousError, 0.1f);
}

TEST_F(JumpTest, LandingInPhase2HoldsOneIncrementAndInPhase3None) {
    PutTile(g, 0, 0, 0);
    g.JumpDown = true;
    g.JumpPhase = 2.0f;
    g.AlienY = 2;
    Update();
    EXPECT_TRUE(g.Landing);
    EXPECT_FALSE(g.JumpUp || g.JumpDown || g.Falling);
    EXPECT_FLOAT_EQ(g.AlienY, 0);
    EXPECT_FLOAT_EQ(g.JumpPhase, 0.07f * 2.3f);

    g.Landing = false;
    g.Falling = true;
    g.JumpPhase = 3.5f;
    g.AlienY = 5;
    Update();
    EXPECT_TRUE(g.Landing);
    EXPECT_FALSE(g.Falling);
    EXPECT_FLOAT_EQ(g.AlienY, 0);
    EXPECT_EQ(g.JumpPhase, 0);
}

// The walking steps test the moving platforms; a fall or descent that ends on
// one starts the landing animation there, with or without a walk request.
TEST_F(JumpTest, WalkingStepLandsAFallOnAMovingPlatform) {
    PutMoving(g, 0, 20, 0);
    for (void (*step)(GameState&) : {Nahor, Nadol}) {
        g.AlienX = g.AlienZ = 0;
        g.AlienY = 18;
        g.Falling = true;
        g.JumpPhase = 3.5f;
        g.Landing = false;
        step(g);
        EXPECT_TRUE(g.Landing);
        EXPECT_FALSE(g.Falling);
        EXPECT_EQ(g.JumpPhase, 0);
        EXPECT_FLOAT_EQ(g.AlienY, 20);
    }
}

TEST_F(JumpTest, RisingPassesUpThroughATile) {
    PutTile(g, 0, 20, 0);
    g.JumpUp = true;
    g.AlienY = 15;
    Update();
    EXPECT_TRUE(g.JumpUp);
    EXPECT_GT(g.AlienY, 15 + 9);
}

TEST_F(JumpTest, PhasesHandOverAt156And314ThenFallAtConstantSpeed) {
    g.JumpUp = true;
    g.AlienY = 1000;
    int frames = 0;
    while (!g.Falling && frames < 100) {
        Update();
        ++frames;
    }
    ASSERT_TRUE(g.Falling);
    EXPECT_GT(g.JumpPhase, 3.14f);
    const float y = g.AlienY;
    Update();
    EXPECT_FLOAT_EQ(g.AlienY, y - 4 * 2.3f) << "9.2 per time unit";
}

}  // namespace
