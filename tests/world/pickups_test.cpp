// Geysers, hazard tiles and pick-ups: the eruption cycle, the touch windows and
// what collecting a pick-up does.
#include <gtest/gtest.h>

#include <tuple>

#include "world/pickups.h"
#include "world/placement.h"
#include "world/world_fixture.h"

namespace {

// SetUp loads no assets. Tests that only need records place them with the Put helpers, while those
// that look at particle systems or meshes load the assets and finish the level themselves.
struct PickupTest : ::testing::Test {
    GameState g = HeadlessGame();
    void SetUp() override { StartPlay(g); }
};

// With period 50 the vent is quiet up to 50, erupts from there to 100 and restarts past 100. Each
// step adds 0.4 first, so 49.5 becomes 49.9 and stays harmless, 50.5 becomes 50.9 and hurts, and
// 100.5 becomes 100.9 and falls back to 0.
TEST_F(PickupTest, GeyserWithPeriod50IsHarmlessThenHurtsThenRestarts) {
    LoadLevelAssets(g);
    AddGejzir(g, 0, 0, 0, "level1", "white", 155, 155, 255, 50);
    FinishLevel(g);
    const engine::ParticleSystem& jet = g.ctx->scene.particles[g.Handles.systemGej[0]];
    EXPECT_EQ(jet.velocityMax.y, 1200) << "created with the eruption's look";
    ObjRec& vent = g.ObjGejzir[0];
    SetFrameTime(g, 0.4f / 0.72f);  // Timer grows by 0.4 per update
    struct Step {
        float timer;
        bool hurts;
    } steps[] = {{0, false}, {49.5f, false}, {50.5f, true}, {99.5f, true}, {100.5f, false}};
    for (const Step& s : steps) {
        vent.Timer = s.timer;
        // Gejzire has to run before the touch test, since it turns the timer into the Erupting
        // flag.
        Gejzire(g);
        EXPECT_EQ(ColiseGejzir(g), s.hurts) << "timer " << s.timer;
    }
    EXPECT_EQ(vent.Timer, 0) << "the cycle restarts from 0";
    EXPECT_FALSE(vent.Erupting);
    EXPECT_EQ(jet.velocityMax.y, 0) << "from the first stop the look follows the eruption";
    Gejzire(g);
    EXPECT_FLOAT_EQ(vent.Timer, 0.4f);
}

TEST_F(PickupTest, GeyserColumnWindow) {
    // Erupting is set by hand, so the window is tested without running the cycle. It reaches less
    // than 25 to the side, and from 5 below the vent to 65 above it, with both ends excluded.
    PutGeyser(g, 0, 0, 0, 50).Erupting = true;
    for (auto [x, y, touching] : {std::tuple{0.0f, 0.0f, true}, {24.9f, 0.0f, true},
                                  {25.0f, 0.0f, false}, {0.0f, -4.9f, true},
                                  {0.0f, -5.0f, false}, {0.0f, 64.9f, true},
                                  {0.0f, 65.0f, false}}) {
        g.AlienX = x;
        g.AlienY = y;
        EXPECT_EQ(ColiseGejzir(g), touching) << x << ", " << y;
    }
}

// Measured from the tile at X 100 and Y 20, the feet must be less than 25 to the side, less than 1
// below and less than 10 above.
TEST_F(PickupTest, HazardTileTouchWindow) {
    PutHazard(g, 100, 20, 0);
    for (auto [x, y, touching] : {std::tuple{100.0f, 29.9f, true}, {100.0f, 30.0f, false},
                                  {100.0f, 19.1f, true}, {100.0f, 19.0f, false},
                                  {124.9f, 20.0f, true}, {75.0f, 20.0f, false}}) {
        g.AlienX = x;
        g.AlienY = y;
        EXPECT_EQ(ColiseObjP(g), touching) << x << ", " << y;
    }
}

TEST_F(PickupTest, TouchingAPickupAppliesItsGainsOnce) {
    LekarRec& p = PutPickup(g, 0, 0, 0);
    p.HealthGain = 10;
    p.IntervalCut = 5;
    p.DamageGain = 7;
    p.SlowMoGain = 15;
    // A known start for every slot, so that 20 + 7 = 27 can be checked at both ends of the ring, 0
    // and 150.
    for (StrelaRec& s : g.Strely) s.Damage = 20;
    g.ExitPrompt = true;
    ColiseLek(g);
    // The first call moves the pick-up to X 1000000000, so the second finds nothing in reach and
    // adds nothing.
    ColiseLek(g);
    EXPECT_EQ(g.Health, 110);
    EXPECT_EQ(g.ShotInterval, 15);
    EXPECT_EQ(g.SlowMo, 15);
    EXPECT_EQ(g.Strely[0].Damage, 27);
    EXPECT_EQ(g.Strely[150].Damage, 27) << "every slot of the ring";
    EXPECT_EQ(p.X, 1000000000.0f);
    EXPECT_FALSE(g.ExitPrompt);
    EXPECT_TRUE(g.InLevel) << "a bonus does not end the level";
}

// Both pick-ups lie within reach of the alien, and the loop must not stop at the first one it
// collects.
TEST_F(PickupTest, TwoAtOnceBothApplyAndTheExitEndsTheLevelInTheSameFrame) {
    PutPickup(g, 0, 0, 0).SlowMoGain = 15;
    PutPickup(g, 10, 5, 0).EndsLevel = true;
    ColiseLek(g);
    EXPECT_EQ(g.SlowMo, 15);
    EXPECT_EQ(g.LevelNo, 2);
    EXPECT_FALSE(g.InLevel);
    EXPECT_FALSE(g.ShowIntro);
    EXPECT_EQ(g.ObjLekar[1].X, 1000000000.0f);
}

TEST_F(PickupTest, PickupTouchWindow) {
    PutPickup(g, 0, 0, 0).HealthGain = 1;
    for (auto [x, y, touching] : {std::tuple{19.9f, 0.0f, true}, {20.0f, 0.0f, false},
                                  {0.0f, -19.9f, true}, {0.0f, -20.0f, false},
                                  {0.0f, 24.9f, true}, {0.0f, 25.0f, false}}) {
        // A touched pick-up is moved far away, so it is put back for each case. With Health at 0,
        // a gain of 1 tells a touch from a miss.
        g.ObjLekar[0].X = 0;
        g.Health = 0;
        g.AlienX = x;
        g.AlienY = y;
        ColiseLek(g);
        EXPECT_EQ(g.Health == 1, touching) << x << ", " << y;
    }
}

TEST_F(PickupTest, CollectedPickupsSpinOutOfSight) {
    LoadLevelAssets(g);
    AddLekar(g, 30, 5, 40, 0, 0, 0, 15, 0, "dblue", "dia1", "white");
    FinishLevel(g);
    RotaciaLekarov(g);
    g.MeshBuilder.SelectMesh(g.Handles.meshLekar[0]);
    EXPECT_EQ(g.MeshBuilder.GetPosition().x, 30);
    g.AlienX = 30;
    g.AlienY = 5;
    g.AlienZ = 40;
    ColiseLek(g);
    // Collecting changes the record's X, and after the next RotaciaLekarov the mesh must be found
    // there too.
    RotaciaLekarov(g);
    g.MeshBuilder.SelectMesh(g.Handles.meshLekar[0]);
    EXPECT_EQ(g.MeshBuilder.GetPosition().x, 1000000000.0f);
    EXPECT_EQ(g.SlowMo, 15);
}

}  // namespace
