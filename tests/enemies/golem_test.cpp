// Golem: the strict dust zone, damage only from a fresh cloud, one sound per
// attack, a cloud that keeps hurting while its golem falls, and the dust made
// once per level while the sound comes with every placement.
#include "enemy_fixture.h"

namespace {

struct GolemTest : EnemyTest {
    Enemy& e() { return g.Golem[0]; }
    void SetUp() override {
        EnemyTest::SetUp();
        AddGolem(g, 0, 0, 0, 0, -1000, 1000, -1000, 1000, 250, 1, 80);
        SetLasts();
        StopSound();
    }
    // Stops the golem's sound and says whether it had been (re)started.
    bool StopSound(const char* name = "golems0") {
        g.Sound.SelectSound(name);
        const bool playing = g.Sound.IsPlaying();
        g.Sound.StopSound();
        return playing;
    }
};

TEST_F(GolemTest, DustZoneBoundsAreStrict) {
    // The dust point lies 45 ahead of the feet and 2 up: (0, 2, 45).
    PlaceAlien(75, 0, 45);
    chodzaGolemov(g);
    EXPECT_FLOAT_EQ(e().PX, 0);
    EXPECT_FLOAT_EQ(e().PZ, 45);
    EXPECT_FALSE(e().Attacking);
    PlaceAlien(74.9f, 0, 45);
    chodzaGolemov(g);
    EXPECT_TRUE(e().Attacking);
    EXPECT_FALSE(e().Active);
    EXPECT_FLOAT_EQ(e().Frame, 33 + 1.25f * 2.4f) << "the attack starts at 33 in the same pass";
}

TEST_F(GolemTest, OnlyAFreshCloudHurts) {
    PlaceAlien(0, 0, 45);
    chodzaGolemov(g);  // dust point placed
    e().Attacking = false;
    for (auto [dust, damage] : {std::pair{181.0f, 80.0f}, {180.0f, 0.0f}, {255.0f, 80.0f}}) {
        e().Dust = dust;
        EXPECT_EQ(Damage(ColGolem), damage) << dust;
    }
}

TEST_F(GolemTest, TheSoundPlaysOncePerAttackWhenTheCloudComesUp) {
    PlaceAlien(0, 0, 45);  // stays in the dust zone: the attacks repeat from frame 37
    int plays = 0, clouds = 0;
    for (int pass = 0; pass < 80; ++pass) {
        const float before = e().Dust;
        chodzaGolemov(g);
        if (e().Dust > before + 100) ++clouds;  // 255 after 0
        if (StopSound()) {
            ++plays;
            EXPECT_GT(e().Frame, 53);
        }
    }
    EXPECT_GE(clouds, 3);
    EXPECT_EQ(plays, clouds);
}

TEST_F(GolemTest, ACloudStillFreshWhenItsGolemFallsHurtsUntilTheFallEnds) {
    PlaceAlien(0, 0, 45);
    while (e().Dust == 0) chodzaGolemov(g);
    ASSERT_GT(e().Dust, 180);
    e().Zivot = 0;
    chodzaGolemov(g);
    EXPECT_FALSE(e().Present);
    EXPECT_TRUE(e().Dying);
    // The cloud no longer fades: only a present golem fades it.
    int passes = 0, hurting = 0;
    while (e().Dying) {
        if (Damage(ColGolem) == 80) ++hurting;
        chodzaGolemov(g);
        ++passes;
    }
    EXPECT_EQ(passes, 9) << "the fall runs from 80 past 125 at 2 x 2.4 a pass";
    EXPECT_EQ(hurting, passes);
    EXPECT_EQ(e().Dust, 0);
    EXPECT_EQ(Damage(ColGolem), 0);
}

TEST_F(GolemTest, DustIsMadeOncePerLevelTheSoundAtEveryPlacement) {
    AddGolem(g, 300, 0, 0, 0, 250, 350, -50, 50, 250, 1, 80);
    for (const char* name : {"prach0", "prach1"}) EXPECT_GE(g.MeshBuilder.Find(name), 0) << name;
    for (const char* name : {"prachmat0", "prachmat1"}) EXPECT_GE(g.MaterialLib.Find(name), 0) << name;
    EXPECT_TRUE(StopSound("golems1")) << "each golem plays its sound once when placed";
    const int meshes = g.MeshBuilder.Count(), materials = g.MaterialLib.Count();

    // A restart places the golems again over the dust that exists.
    g.Restarting = true;
    g.GolemCount = 0;
    AddGolem(g, 0, 0, 0, 0, -1000, 1000, -1000, 1000, 250, 1, 80);
    AddGolem(g, 300, 0, 0, 0, 250, 350, -50, 50, 250, 1, 80);
    g.Restarting = false;
    EXPECT_EQ(g.MeshBuilder.Count(), meshes);
    EXPECT_EQ(g.MaterialLib.Count(), materials);
    EXPECT_TRUE(StopSound("golems0"));
    EXPECT_TRUE(StopSound("golems1"));
}

}  // namespace
