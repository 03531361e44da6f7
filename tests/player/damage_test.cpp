// Damage and death: one source per hit reaction, the reaction's timing, a hit
// in the air, the death pose and what cannot revive the alien.
#include <gtest/gtest.h>

#include "player/damage.h"
#include "world/world_fixture.h"

namespace {

struct DamageTest : ::testing::Test {
    GameState g = HeadlessGame();
    void SetUp() override { StartPlay(g); }
    void Update() {
        if (!g.AlienDead) {
            ColAlien(g);
            Azasahnutie(g);
        }
        alienSMRT(g);
    }
};

TEST_F(DamageTest, OneSourcePerHitReactionAndTheFirstInOrderWins) {
    PutHazard(g, 0, 0, 0);
    PutGeyser(g, 0, 0, 0, 50).Erupting = true;
    Update();
    EXPECT_EQ(g.Health, 70) << "the hazard tile comes first; the geyser adds nothing";
    EXPECT_TRUE(g.AlienHit);
    for (int i = 0; i < 5; ++i) Update();
    EXPECT_EQ(g.Health, 70) << "no more damage while the reaction runs";
}

TEST_F(DamageTest, HazardCosts30OncePerReaction) {
    PutHazard(g, 0, 0, 0);
    int reactions = 0;
    bool wasHit = false;
    for (int i = 0; i < 31; ++i) {
        Update();
        if (g.AlienHit && !wasHit) ++reactions;
        wasHit = g.AlienHit;
    }
    EXPECT_EQ(reactions, 3);
    EXPECT_EQ(g.Health, 100 - 3 * 30);
}

TEST_F(DamageTest, GeyserCosts40OnlyWhileErupting) {
    ObjRec& vent = PutGeyser(g, 0, 0, 0, 50);
    Update();
    EXPECT_EQ(g.Health, 100);
    vent.Erupting = true;
    Update();
    EXPECT_EQ(g.Health, 60);
}

TEST_F(DamageTest, FlashAndPoseTiming) {
    PutHazard(g, 0, 0, 0);
    Update();
    ASSERT_TRUE(g.AlienHit);
    EXPECT_FLOAT_EQ(g.HitFlash, 255 - 5 * 2.4f);
    EXPECT_FLOAT_EQ(g.HitFrame, 140 + 0.28f * 2.4f);
    g.ObjP[0].X = 5000;  // off the hazard
    // The pose passes 150 after 10 / 0.672 updates: the 15th ends the reaction
    // although the flash has not faded yet.
    for (int i = 2; i <= 14; ++i) Update();
    EXPECT_TRUE(g.AlienHit);
    EXPECT_GT(g.HitFlash, 0);
    Update();
    EXPECT_FALSE(g.AlienHit);
    EXPECT_EQ(g.HitFlash, 255);
    EXPECT_EQ(g.AlienFrame, 49);
    EXPECT_EQ(g.HitFrame, 140);
}

TEST_F(DamageTest, PainSoundPlaysOncePerHitAtItsFirstUpdate) {
    TexModMat(g);
    FinishLevel(g);
    PutHazard(g, 0, 0, 0);
    auto au = [&] {
        g.Sound.SelectSound("au");
        return g.Sound.IsPlaying();
    };
    Update();
    ASSERT_TRUE(g.AlienHit);
    EXPECT_TRUE(au()) << "the first update of the reaction";
    g.Sound.StopSound();
    for (int i = 0; i < 10 && g.AlienHit; ++i) {
        Update();
        EXPECT_FALSE(au()) << "update " << i + 2 << " of the same reaction";
    }
    while (g.AlienHit) Update();
    Update();  // still on the hazard: the next reaction
    ASSERT_TRUE(g.AlienHit);
    EXPECT_TRUE(au());
}

TEST_F(DamageTest, HitInTheAirHoldsFrame151UntilLanding) {
    g.AlienHit = true;
    g.JumpDown = true;
    for (int i = 0; i < 40; ++i) Update();
    EXPECT_TRUE(g.AlienHit);
    EXPECT_EQ(g.HitFrame, 151);
    g.JumpDown = false;
    Update();
    EXPECT_FALSE(g.AlienHit);
}

TEST_F(DamageTest, DeathPoseThenExitPrompt) {
    g.Health = 20;
    PutHazard(g, 0, 0, 0);
    Update();
    EXPECT_TRUE(g.AlienDead);
    EXPECT_TRUE(g.AlienDying);
    EXPECT_EQ(g.Health, -10) << "energy may go below 0";
    // The killing hit's reaction ends in the same update (its pose is pushed
    // past 150 and the alien is on the ground), which puts HitFrame back to 140
    // before the death pose advances.
    EXPECT_FLOAT_EQ(g.HitFrame, 140 + 0.55f * 2.4f);
    int updates = 1;
    while (!g.ExitPrompt && updates < 100) {
        EXPECT_LE(g.HitFrame, 190);
        Update();
        ++updates;
    }
    EXPECT_EQ(updates, 38);  // 50 frames at 1.32 per update
    EXPECT_FALSE(g.AlienDying);
    EXPECT_EQ(g.AlienFrame, 190);
    EXPECT_EQ(g.HitFrame, 190);
}

TEST_F(DamageTest, DeathInTheAirRunsThePoseFromTheHeldHitFrame) {
    g.Health = 10;
    g.Falling = true;
    PutHazard(g, 0, 0, 0);
    Update();
    ASSERT_TRUE(g.AlienDead);
    EXPECT_FLOAT_EQ(g.HitFrame, 151 + 0.55f * 2.4f);
}

TEST_F(DamageTest, EnergyGainedWhileDyingDoesNotRevive) {
    g.Health = 0;
    Update();
    ASSERT_TRUE(g.AlienDead);
    g.Health = 500;
    for (int i = 0; i < 40; ++i) Update();
    EXPECT_TRUE(g.AlienDead);
    EXPECT_TRUE(g.ExitPrompt);
}

}  // namespace
