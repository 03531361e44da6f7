// The shot ring: which slot a shot takes, the fire cooldown, flight and the
// two passes of the hit tests on the update a shot ends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scancodes.h"
#include "player/input.h"
#include "weapons/shots.h"
#include "world/world_fixture.h"

namespace {

// Every test starts in a level that is already playing, with its assets loaded. Playing and MeshAt
// select a sound or a mesh before they read it, so each call also changes the current selection in
// g.
struct ShotTest : ::testing::Test {
    GameState g = HeadlessGame();
    void SetUp() override {
        StartPlay(g);
        LoadLevelAssets(g);
        FinishLevel(g);
    }
    bool Playing(const char* sound) {
        g.Sound.SelectSound(sound);
        return g.Sound.IsPlaying();
    }
    Vec3 MeshAt(int slot) {
        g.MeshBuilder.SelectMesh(g.Handles.laser[slot]);
        return g.MeshBuilder.GetPosition();
    }
    Vec3 Sparks() { return g.ctx->scene.particles[g.Handles.parch].emitterPosition; }
};

// 2 * 149 + 5 is 303 shots: two full rounds and five shots into a third, so the wrap from 148 to 0
// is seen twice. Each slot is freed before the next shot, so no busy slot is ever skipped and the
// index never gets past 148.
TEST_F(ShotTest, StrelaNextCyclesThrough0To148) {
    for (int n = 0; n < 2 * 149 + 5; ++n) {
        const int expected = n % 149;
        // ASSERT ends the test at the first wrong index, because every later expectation is
        // counted from it.
        ASSERT_EQ(g.StrelaNext, expected) << "shot " << n;
        StrelaFire(g);
        EXPECT_TRUE(g.Strely[expected].Active);
        g.Strely[expected].Active = false;  // ended before the next shot
    }
}

// The shot takes the slot StrelaNext points at, then the index moves on by one and steps over busy
// slots. From 5 with 6 and 7 busy it ends on 8. From 148 it wraps to 0 first, so with 0, 1 and 2
// busy it ends on 3. In the last case it rests on 3 although that slot is busy, because the three
// skips are used up.
TEST_F(ShotTest, BusySlotsAreSkippedAndTheIndexStaysInsideTheRing) {
    struct Case {
        float next;
        std::vector<int> busy;
        float after;
    } cases[] = {
        {5, {6, 7}, 8},
        {147, {148}, 149},            // 149 and 150 come only from the skip
        {147, {148, 149}, 150},
        {147, {148, 149, 150}, 0},    // would step past the end: round to 0
        {148, {0, 1, 2}, 3},          // at most three skips
        {148, {0, 1, 2, 3}, 3},
    };
    for (const Case& c : cases) {
        // The case before leaves its busy slots and its own shot active, so the whole ring is
        // cleared first.
        for (StrelaRec& s : g.Strely) s.Active = false;
        for (int b : c.busy) g.Strely[b].Active = true;
        g.StrelaNext = c.next;
        StrelaFire(g);
        EXPECT_TRUE(g.Strely[static_cast<int>(c.next)].Active);
        EXPECT_EQ(g.StrelaNext, c.after) << "from " << c.next;
        EXPECT_GE(g.StrelaNext, 0);
        EXPECT_LE(g.StrelaNext, 150);
    }
}

// The shot starts 30 above the alien's feet: 5 + 30 = 35. Sine drives X and cosine drives Z, so
// heading 0 flies along +Z.
TEST_F(ShotTest, ShotStartsAtChestHeightAlongTheHeading) {
    g.AlienX = 10;
    g.AlienY = 5;
    g.AlienZ = -20;
    g.AlienAngle = 0.3f;
    StrelaFire(g);
    const StrelaRec& s = g.Strely[0];
    EXPECT_EQ(s.Y, 35);
    EXPECT_EQ(s.Angle, 0.3f);
    const Vec3 at = MeshAt(0);
    EXPECT_EQ(at.x, 10);
    EXPECT_EQ(at.y, 35);
    EXPECT_EQ(at.z, -20);

    // Half a time unit shows that flight scales with frame time. The step is 4 * 2.4 * 0.5 = 4.8,
    // which takes the shot to about X 11.42 and Z -15.41.
    SetFrameTime(g, 0.5f);
    LetStrielAlien(g);
    const float step = 4 * 2.4f * 0.5f;
    EXPECT_FLOAT_EQ(s.X, 10 + step * std::sin(0.3f));
    EXPECT_FLOAT_EQ(s.Z, -20 + step * std::cos(0.3f));
    EXPECT_EQ(s.Y, 35) << "shots fly level";
    EXPECT_FLOAT_EQ(MeshAt(0).z, s.Z);
}

TEST_F(ShotTest, ShootingPoseOnlyWhenNoOtherAnimationRuns) {
    StrelaFire(g);
    EXPECT_TRUE(g.ShootAnim);
    EXPECT_EQ(g.AlienFrame, 40);
    bool* others[] = {&g.JumpUp, &g.Landing, &g.Falling, &g.JumpDown, &g.WalkAnim};
    for (bool* other : others) {
        // Frame 60 is a marker: if the shot started its pose, the frame would jump to 40. One
        // other animation flag is set at a time, so each is shown to block the pose by itself.
        g.ShootAnim = false;
        g.AlienFrame = 60;
        *other = true;
        StrelaFire(g);
        EXPECT_FALSE(g.ShootAnim);
        EXPECT_EQ(g.AlienFrame, 60);
        *other = false;
    }
}

TEST_F(ShotTest, FiringNeedsTheCooldownAtExactly0AndEnergy) {
    // The key stays down through the whole loop, so only the cooldown keeps KeyDo from firing
    // again.
    HoldKey(g, engine::key::M);
    KeyDo(g);
    EXPECT_TRUE(g.Strely[0].Active);
    EXPECT_TRUE(Playing("laser"));
    EXPECT_EQ(g.ShotCooldown, 20);
    // 20 / 2.4 time units to cool down: 8 updates leave 0.8, the 9th clamps to 0.
    for (int i = 0; i < 8; ++i) {
        StrelaKeyTime(g);
        KeyDo(g);
    }
    EXPECT_NEAR(g.ShotCooldown, 20 - 8 * 2.4f, 1e-4f);
    EXPECT_FALSE(g.Strely[1].Active);
    StrelaKeyTime(g);
    EXPECT_EQ(g.ShotCooldown, 0);
    // The cooldown is at 0 here, so the missing energy is the only thing that can stop this shot.
    g.Health = 0;
    KeyDo(g);
    EXPECT_FALSE(g.Strely[1].Active) << "no shot without energy";
    g.Health = 1;
    // M is released first, otherwise the next shot would not prove anything about the mouse
    // button.
    HoldKey(g, engine::key::M, false);
    HoldKey(g, engine::key::Mouse1);
    KeyDo(g);
    EXPECT_TRUE(g.Strely[1].Active) << "the left mouse button fires too";
}

// A shot takes 20 per pass. The two strong enemies go 100, 80, 60, while the weak one reaches 0 in
// the first pass and is left out of the second.
TEST_F(ShotTest, AHitOnTwoEnemiesDamagesBothAndTheSecondPassAgainTheSurvivors) {
    Enemy& a = PutEnemy(g.BotA, g.BotACount, g.BotALast, 0, 0, 20, 100);
    Enemy& b = PutEnemy(g.BotB, g.BotBCount, g.BotBLast, 5, 0, 20, 100);
    Enemy& weak = PutEnemy(g.BotB, g.BotBCount, g.BotBLast, 0, 0, 25, 20);
    StrelaFire(g);
    LetStrielAlien(g);  // 9.6 along +Z: inside all three
    EXPECT_EQ(a.Zivot, 60);
    EXPECT_EQ(b.Zivot, 60);
    EXPECT_EQ(weak.Zivot, 0) << "killed by the first pass, not hit again";
    EXPECT_FALSE(g.Strely[0].Active);
    EXPECT_TRUE(Playing("zasah"));
    // An ended shot is parked at 1000, both its mesh and its record.
    const Vec3 at = MeshAt(0);
    EXPECT_EQ(at.x, 1000);
    EXPECT_EQ(at.y, 1000);
    EXPECT_EQ(g.Strely[0].Z, 1000);
}

TEST_F(ShotTest, AKillingShotPlaysNoHitSound) {
    // The only enemy hit drops to 0 in the first pass, so the second pass finds
    // no hit and the hit sound stays silent.
    Enemy& weak = PutEnemy(g.BotA, g.BotACount, g.BotALast, 0, 0, 20, 15);
    StrelaFire(g);
    LetStrielAlien(g);
    // Health is not clamped at 0: 15 - 20 leaves -5.
    EXPECT_EQ(weak.Zivot, -5);
    EXPECT_FALSE(g.Strely[0].Active);
    EXPECT_FALSE(Playing("zasah"));
}

TEST_F(ShotTest, Range800EndsAShotWithSparksAndNoHitSound) {
    StrelaFire(g);
    StrelaRec& s = g.Strely[0];
    // One step of 9.6 takes the shot from 795 to 804.6, past the range of 800.
    s.Z = 795;
    // A value other than 0, so that the restart of the impact is visible.
    g.ImpactAge = 30;
    LetStrielAlien(g);
    EXPECT_FALSE(s.Active);
    EXPECT_FALSE(Playing("zasah"));
    EXPECT_EQ(g.ImpactAge, 0);
    const Vec3 sparks = Sparks();
    // The sparks appear where the shot ended, not at the place where it is parked afterwards.
    EXPECT_FLOAT_EQ(sparks.z, 795 + 9.6f);
    EXPECT_EQ(sparks.y, 30);
    EXPECT_EQ(g.ImpactColor.g, 120);
    EXPECT_EQ(g.FadeColor.a, 0);
}

// The range is the straight-line distance in three dimensions, 800 included.
TEST_F(ShotTest, RangeEndsPast800UnitsInThreeDimensions) {
    // The alien stands away from the origin, so a range measured from the origin would give wrong
    // answers.
    g.AlienX = 10;
    g.AlienY = 20;
    g.AlienZ = 30;
    struct Case {
        Vec3 offset;
        bool out;
    } cases[] = {
        {{0, 0, 799}, false}, {{0, 0, 800}, false}, {{0, 0, 801}, true},
        {{-799, 0, 0}, false}, {{-801, 0, 0}, true},
        {{0, 100, 795}, true},   // 795 on the ground, 801.3 in space
        {{480, 0, 639}, false},  // 799.2 across the ground
        {{480, 0, 641}, true},   // 800.8
    };
    for (const Case& c : cases) {
        StrelaRec s;
        s.X = g.AlienX + c.offset.x;
        s.Y = g.AlienY + c.offset.y;
        s.Z = g.AlienZ + c.offset.z;
        EXPECT_EQ(StrelaOutOfRange(g, s), c.out) << c.offset.x << " " << c.offset.y << " " << c.offset.z;
    }
}

TEST_F(ShotTest, AWallEndsAShotAndAShotPassesOverLowEnemies) {
    PutTile(g, 0, 40, 100);  // its window spans 10..50 around the shot's 30
    PutEnemy(g.BotA, g.BotACount, g.BotALast, 0, -40, 50, 100);  // top at 20
    FinishLevel(g);
    StrelaFire(g);
    // At 9.6 per update, 20 updates cover 192 units, well past the tile at 100. A shot that missed
    // the wall would still be active and fail the last check. On its way it crosses the enemy at Z
    // 50.
    for (int i = 0; i < 20 && g.Strely[0].Active; ++i) LetStrielAlien(g);
    EXPECT_EQ(g.BotA[0].Zivot, 100);
    EXPECT_GT(Sparks().z, 100 - 32);
    EXPECT_LT(Sparks().z, 100);
    EXPECT_FALSE(g.Strely[0].Active);
}

// The new ring puts the record at X 1000 but leaves Active set. That position is already out of
// range, so the first update ends the shot without any special case.
TEST_F(ShotTest, AShotLeftFlyingByTheLastLevelEndsInTheFirstUpdate) {
    StrelaFire(g);
    StrelaModels(g);  // the next level's ring
    FinishLevel(g);
    EXPECT_TRUE(g.Strely[0].Active);
    EXPECT_EQ(g.Strely[0].X, 1000);
    LetStrielAlien(g);
    EXPECT_FALSE(g.Strely[0].Active);
}

}  // namespace
