// KeyDo's requests and the walking steps: walk and walk-stop, take-off, mouse
// turning, the hidden combination and slow motion.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scancodes.h"
#include "player/input.h"
#include "world/world_fixture.h"

namespace {

namespace key = engine::key;

// The tile at the origin gives the alien ground to stand on, so a test is in the air only when it
// sets that up itself.
struct InputTest : ::testing::Test {
    GameState g = HeadlessGame();
    void SetUp() override {
        StartPlay(g);
        PutTile(g, 0, 0, 0);
    }
    // KeyDo only turns held keys into walk requests; these two steps do the moving. A request
    // stays set between calls, so Walk can be repeated without another KeyDo.
    void Walk() {
        Nahor(g);
        Nadol(g);
    }
};

TEST_F(InputTest, ReleasingTheArrowsStartsTheWalkStopByFrame) {
    // From frame 72 or less the walk-stop runs back, from above 72 on to its end.
    for (auto [frame, back] : {std::pair{72.0f, true}, {50.0f, true}, {72.01f, false},
                               {80.0f, false}}) {
        // The previous case leaves one of the two flags set, which would spoil the check of the
        // next.
        g.WalkStopBack = g.WalkStopFwd = false;
        HoldKey(g, key::Up);
        KeyDo(g);
        ASSERT_TRUE(g.WalkAnim);
        // The frame has to be set after the press, because starting a walk puts AlienFrame at its
        // own start value.
        g.AlienFrame = frame;
        HoldKey(g, key::Up, false);
        KeyDo(g);
        EXPECT_FALSE(g.WalkAnim || g.WalkFwd);
        EXPECT_EQ(g.WalkStopBack, back) << "frame " << frame;
        EXPECT_EQ(g.WalkStopFwd, !back) << "frame " << frame;
    }
}

TEST_F(InputTest, NoWalkStopWhenReleasedInAJumpOrALanding) {
    for (int situation = 0; situation < 2; ++situation) {
        HoldKey(g, key::Down);
        KeyDo(g);
        // The state is set between press and release: the walk must start on the ground, and a
        // walking KeyDo would clear Landing if it were set earlier.
        g.Falling = situation == 0;
        g.Landing = situation == 1;
        HoldKey(g, key::Down, false);
        KeyDo(g);
        EXPECT_FALSE(g.WalkStopBack || g.WalkStopFwd) << "situation " << situation;
        g.Falling = g.Landing = false;
    }
}

TEST_F(InputTest, WalkStartFramesAndBothArrowsWalkBackward) {
    HoldKey(g, key::Up);
    KeyDo(g);
    EXPECT_TRUE(g.WalkFwd);
    EXPECT_EQ(g.AlienFrame, 49);
    g.AlienFrame = 60;
    // Up is still held here, so both arrows are down and backward wins.
    HoldKey(g, key::Down);
    KeyDo(g);
    EXPECT_TRUE(g.WalkBack);
    EXPECT_FALSE(g.WalkFwd);
    EXPECT_EQ(g.AlienFrame, 60) << "the walk animation is not restarted";
    HoldKey(g, key::Up, false);
    g.Landing = true;
    KeyDo(g);
    EXPECT_EQ(g.AlienFrame, 60) << "still walking: no restart at 87";
    EXPECT_FALSE(g.Landing) << "walking ends the landing";

    // The start frame shows only when no walk is running, so Down as the first key needs a fresh
    // state: 87, against 49 for Up.
    GameState h = HeadlessGame();
    StartPlay(h);
    HoldKey(h, key::Down);
    KeyDo(h);
    EXPECT_EQ(h.AlienFrame, 87);
}

TEST_F(InputTest, WalkingInTheAirKeepsTheLandingAndTheFrame) {
    g.JumpDown = true;
    g.Landing = true;
    g.AlienFrame = 130;
    HoldKey(g, key::Up);
    KeyDo(g);
    EXPECT_TRUE(g.WalkFwd);
    EXPECT_FALSE(g.WalkAnim);
    EXPECT_EQ(g.AlienFrame, 130);
    EXPECT_TRUE(g.Landing);
}

// One step is 2.2 * 2.4 = 5.28. At 0.5 radians that is about 2.53 in X and 4.63 in Z, still on the
// tile, so no fall begins.
TEST_F(InputTest, WalkingMovesAlongTheHeadingAndOffAnEdgeStartsAFall) {
    g.AlienAngle = 0.5f;
    HoldKey(g, key::Up);
    KeyDo(g);
    Walk();
    const float step = 2.2f * 2.4f;
    EXPECT_FLOAT_EQ(g.AlienX, step * std::sin(0.5f));
    EXPECT_FLOAT_EQ(g.AlienZ, step * std::cos(0.5f));
    EXPECT_FALSE(g.Falling);

    // The forward request from the KeyDo above still holds. The step leads from 39 to about 44.28,
    // past the edge at 40.
    g.AlienX = 39;
    g.AlienZ = 0;
    g.AlienAngle = 1.5708f;  // towards +X, off the tile's edge at 40
    Walk();
    EXPECT_TRUE(g.Falling);
}

// The take-off frame still lifts with the walking factor 2.4: 6.96 from a tile, 9.84 from a moving
// platform. Only afterwards does SpeedFactor become 2.3.
TEST_F(InputTest, TakeOffLiftIsOneFramesAndHigherFromAMovingPlatform) {
    HoldKey(g, key::Space);
    KeyDo(g);
    EXPECT_TRUE(g.JumpUp);
    EXPECT_EQ(g.AlienFrame, 122);
    EXPECT_FLOAT_EQ(g.AlienY, 2.4f * 2.9f);
    EXPECT_FLOAT_EQ(g.SpeedFactor, 2.3f) << "the jump speed from the next frame on";
    // Space is still held, and JumpUp is what blocks a repeat. The jump steps are not called here,
    // so any change in height could only come from KeyDo.
    KeyDo(g);
    EXPECT_FLOAT_EQ(g.AlienY, 2.4f * 2.9f) << "no second take-off while in the air";

    GameState h = HeadlessGame();
    StartPlay(h);
    PutMoving(h, 0, 0, 0);
    HoldKey(h, key::Mouse2);  // the right mouse button jumps too
    KeyDo(h);
    EXPECT_TRUE(h.JumpUp);
    EXPECT_FLOAT_EQ(h.AlienY, 2.4f * 4.1f);
}

// A movement of 40 turns by 4 at both durations: the mouse already reports distance per frame, so
// scaling by frame time would count time twice.
TEST_F(InputTest, MouseTurnsPerFrameButNotWithoutEnergy) {
    for (float dt : {0.5f, 2.0f}) {
        SetFrameTime(g, dt);
        g.AlienAngle = 0;
        MoveMouse(g, -40);
        KeyDo(g);
        EXPECT_FLOAT_EQ(g.AlienAngle, -4.0f) << "not scaled by the frame time, dt = " << dt;
    }
    g.Health = 0;
    g.AlienAngle = 0;
    MoveMouse(g, 40);
    KeyDo(g);
    EXPECT_EQ(g.AlienAngle, 0);
}

// A negative divisor in setup.txt is an inverted mouse: the same movement
// turns the other way, by the same amount.
TEST_F(InputTest, ANegativeDivisorTurnsTheOtherWay) {
    g.MouseDivisor = -g.MouseDivisor;
    g.AlienAngle = 0;
    MoveMouse(g, -40);
    KeyDo(g);
    EXPECT_FLOAT_EQ(g.AlienAngle, 4.0f);
}

TEST_F(InputTest, MouseDivisorZeroIsAnErrorReport) {
    g.MouseDivisor = 0;
    MoveMouse(g, 5);
    EXPECT_THROW(KeyDo(g), engine::Error);
}

// Both Health and SlowMo gain one per KeyDo call, so two calls with all three keys give 102 and 2.
TEST_F(InputTest, HiddenCombinationAddsOnePerFrameWhileAllThreeAreHeld) {
    HoldKey(g, key::V);
    HoldKey(g, key::L);
    KeyDo(g);
    EXPECT_EQ(g.Health, 100) << "two of three keys do nothing";
    HoldKey(g, key::K);
    KeyDo(g);
    KeyDo(g);
    EXPECT_EQ(g.Health, 102);
    EXPECT_EQ(g.SlowMo, 2);
}

// Slow motion costs 0.4 per time unit, 0.8 per frame at this duration. The reserve goes from 1 to
// 0.2 to -0.6: the second frame still runs slowly because 0.2 is above 0, and the third finds
// nothing left.
TEST_F(InputTest, SlowMotionSpendsTheReserveAndEndsWhenItRunsOut) {
    g.SlowMo = 1;
    SetFrameTime(g, 2);
    HoldKey(g, key::RShift);
    KeyDo(g);
    EXPECT_EQ(g.SpeedFactor, 1.0f);
    EXPECT_FLOAT_EQ(g.SlowMo, 1 - 0.8f);
    KeyDo(g);
    EXPECT_FLOAT_EQ(g.SlowMo, 1 - 1.6f) << "it may end slightly below 0";
    KeyDo(g);
    // SpeedFactor is 2.4 although the frame time is 2, so it does not include the duration.
    EXPECT_EQ(g.SpeedFactor, 2.4f) << "back to normal speed once the reserve is gone";
}

TEST_F(InputTest, EveryFrameRewritesThePitchOfEverySound) {
    TexModMat(g);
    FinishLevel(g);
    const int count = g.Sound.GetSoundCount();
    ASSERT_GE(count, 4);
    auto frequency = [&](int i) { return g.ctx->scene.sounds[static_cast<size_t>(i)].frequency; };
    // The sound holds a whole-number frequency, so the table's value is rounded before comparing.
    auto normal = [&](int i) {
        return static_cast<float>(std::lrint(g.SoundFreq[static_cast<size_t>(i)]));
    };
    g.SlowMo = 10;
    HoldKey(g, key::RShift);
    KeyDo(g);
    for (int i = 0; i < count; ++i) EXPECT_EQ(frequency(i), 7000) << "sound " << i;

    HoldKey(g, key::RShift, false);
    KeyDo(g);
    for (int i = 0; i < count; ++i) EXPECT_EQ(frequency(i), normal(i)) << "sound " << i;

    // Normal speed writes the pitch again in every frame, not only on leaving
    // slow motion.
    const int walki = g.Sound.Find("walki");
    // 1234 stands in for a pitch changed from elsewhere; the next KeyDo at normal speed must
    // overwrite it.
    g.Sound.SelectSound(walki);
    g.Sound.SetSoundFrequency(1234);
    KeyDo(g);
    EXPECT_EQ(frequency(walki), normal(walki));
}

TEST_F(InputTest, MoreSoundsThanTheFrequencyTableHoldsIsAnErrorReport) {
    // The table has 51 entries and the pitch loop visits 0 .. the sound count.
    TexModMat(g);
    for (int i = g.Sound.GetSoundCount(); i < 50; ++i)
        g.Sound.LoadSound("extra" + std::to_string(i), "\\sounds\\au.wav", 0, 0);
    // With 50 sounds the loop visits 0 to 50, exactly the 51 entries. One more sound makes it
    // reach index 51, past the end.
    ASSERT_EQ(g.Sound.GetSoundCount(), 50);
    EXPECT_NO_THROW(KeyDo(g));
    g.Sound.LoadSound("extra50", "\\sounds\\au.wav", 0, 0);
    // Slow motion gives every sound the fixed 7000, so the oversized count does no harm until
    // Shift is released and normal pitches are looked up again.
    g.SlowMo = 10;
    HoldKey(g, key::RShift);
    EXPECT_NO_THROW(KeyDo(g)) << "slow motion reads no table";
    HoldKey(g, key::RShift, false);
    EXPECT_THROW(KeyDo(g), engine::Error);
}

}  // namespace
