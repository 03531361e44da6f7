// Bot A: the inclusive reach box, one hit per update, turning at the edge of
// the patrol rectangle, the spin that resumes the walk at frame 11, the death
// that stops it, and which of its three models is in view.
#include "enemy_fixture.h"

#include <cmath>

#include "player/damage.h"

namespace {

// Place calls SetLasts after each addition so the new bot is within the range the walker and the
// collision visit, and returns the newest record. The 1.3 is the speed and the 45 the damage that
// the tests below expect.
struct BotATest : EnemyTest {
    Enemy& Place(float X, float Y, float Z, float TY, float X1, float X2, float Z1, float Z2) {
        AddBotA(g, X, Y, Z, TY, X1, X2, Z1, Z2, 1.3f, 100, 45);
        SetLasts();
        return g.BotA[static_cast<size_t>(g.BotACount - 1)];
    }
};

// With the bot at the origin, the box reaches 38 to either side in x and z, but from 5 below to 35
// above in y. Each bound is tried exactly and 0.01 beyond.
TEST_F(BotATest, ReachIsABoxWithItsBoundsIncluded) {
    Place(0, 0, 0, 0, -100, 100, -100, 100);
    struct Case {
        float x, y, z;
        bool touched;
    } cases[] = {
        {38, 35, 38, true},     {-38, -5, -38, true},  {38.01f, 0, 0, false},
        {0, 0, -38.01f, false}, {0, 35.01f, 0, false}, {0, -5.01f, 0, false},
    };
    for (const Case& c : cases) {
        PlaceAlien(c.x, c.y, c.z);
        EXPECT_EQ(Damage(ColBotA), c.touched ? 45 : 0) << c.x << " " << c.y << " " << c.z;
        // the walker's attack trigger uses the same box
        g.BotA[0].Attacking = false;
        // The previous case may have left the bot spinning, and a bot already in its attack would
        // tell nothing about the trigger.
        g.BotA[0].Walking = true;
        chodzaBotov1(g);
        EXPECT_EQ(g.BotA[0].Attacking, c.touched) << c.x << " " << c.y << " " << c.z;
        // The pass moved the bot; without putting it back, the next case would measure from a
        // shifted box.
        g.BotA[0].X = 0;
        g.BotA[0].Z = 0;
    }
}

TEST_F(BotATest, OneHitPerUpdateEvenFromTwoBots) {
    Place(0, 0, 0, 0, -100, 100, -100, 100);
    Place(10, 0, 10, 0, -100, 100, -100, 100);
    PlaceAlien(5, 0, 5);
    EXPECT_EQ(Damage(ColBotA), 45);
    EXPECT_TRUE(g.AlienHit);
    // Called directly so that the hit just taken still stands: health stays at 100 - 45 = 55,
    // where a second hit would leave 10.
    ColBotA(g);
    EXPECT_EQ(g.Health, 55) << "no second hit while the reaction runs";
    // A Bot B touching in the same update adds nothing either.
    AddBotB(g, 0, 0, 0, 0, 1.3f, 45, 100, 20);
    SetLasts();
    // Bot B deals 45 as well, so a second hit in this update would show as 90.
    EXPECT_EQ(Damage(ColAlien), 45);
}

TEST_F(BotATest, TurnsWhileWalkingUntilTheProbeIsBackInside) {
    // Facing +Z with the rectangle ending 10 ahead: the probe 20 ahead is out.
    Enemy& b = Place(0, 0, 0, 0, -200, 200, -200, 10);
    // Far outside the reach box, so no spin interrupts the patrol.
    PlaceAlien(1000, 0, 1000);
    float lastTY = b.TY;
    int turning = 0;
    for (int i = 0; i < 200; ++i) {
        const float z = b.Z;
        chodzaBotov1(g);
        EXPECT_NE(b.Z, z) << "it keeps walking while it turns";
        if (b.TY > lastTY) ++turning;
        // The same probe, worked out again from outside: at TY 0 and Z 0 it lies at z = 20, past
        // Z2 = 10, and a growing TY swings it towards +X and then back.
        const float px = b.X + 20 * std::sin(b.TY), pz = b.Z + 20 * std::cos(b.TY);
        const bool inside = px >= b.X1 && px <= b.X2 && pz >= b.Z1 && pz <= b.Z2;
        EXPECT_GE(b.TY, lastTY) << "it only ever turns towards larger TY";
        lastTY = b.TY;
        if (inside) break;
    }
    EXPECT_GT(turning, 0);
    const float settled = b.TY;
    chodzaBotov1(g);
    EXPECT_EQ(b.TY, settled) << "no turning once the probe is inside";
}

TEST_F(BotATest, SpinAttackResumesTheWalkAtFrame11) {
    Enemy& b = Place(0, 0, 0, 0, -500, 500, -500, 500);
    // A frame other than 0, so that a spin which carried on from the walk's frame would be
    // noticed: it would show 16.248 instead of 1.248.
    b.Frame = 15;
    PlaceAlien(0, 0, 30);
    chodzaBotov1(g);
    ASSERT_TRUE(b.Attacking);
    EXPECT_FALSE(b.Walking);
    EXPECT_FLOAT_EQ(b.Frame, 0.4f * 1.3f * 2.4f) << "the spin starts at frame 0 in the same pass";
    EXPECT_NE(ModelAt(g, "botar0").y, 10000) << "the spin model is in view";
    EXPECT_EQ(ModelAt(g, "botaw0").y, 10000);
    // Moved away so the bot does not start another spin as soon as it walks again.
    PlaceAlien(1000, 0, 1000);
    const float z0 = b.Z;
    // The triggering pass is counted here, but z0 was read after it, which is why the distance
    // below uses passes - 1, at 2.808 a pass.
    int passes = 1;
    while (b.Attacking && passes < 100) {
        chodzaBotov1(g);
        ++passes;
    }
    EXPECT_TRUE(b.Walking);
    EXPECT_EQ(b.Frame, 11);
    // Spinning moves 0.5 + 0.4 per unit of speed, walking 0.5.
    EXPECT_NEAR(b.Z - z0, (passes - 1) * 0.9f * 1.3f * 2.4f, 0.01f);
}

TEST_F(BotATest, ShotDuringTheSpinDiesFromFrame0AndStaysWhereItFell) {
    Enemy& b = Place(0, 0, 0, 0, -500, 500, -500, 500);
    PlaceAlien(0, 0, 30);
    chodzaBotov1(g);
    ASSERT_TRUE(b.Attacking);
    b.Zivot = 0;
    const float x = b.X, z = b.Z;
    chodzaBotov1(g);
    EXPECT_FALSE(b.Attacking);
    EXPECT_FALSE(b.Walking);
    // The spin already stood at 1.248, so the same value after another pass proves a restart from
    // 0; a continued count would give 2.496.
    EXPECT_FLOAT_EQ(b.Frame, 0.4f * 1.3f * 2.4f);
    EXPECT_EQ(b.X, x);
    EXPECT_EQ(b.Z, z);
    // Damage depends on Active, not on Zivot: it lasts until the death animation passes 23.5 and
    // Active is cleared.
    EXPECT_EQ(Damage(ColBotA), 45) << "a dying bot still hurts";
    while (b.Active) chodzaBotov1(g);
    EXPECT_GT(b.Frame, 23.5f);
    EXPECT_EQ(Damage(ColBotA), 0) << "the corpse does not";
    const Vec3 corpse = ModelAt(g, "botad0");
    EXPECT_EQ(corpse.x, x);
    EXPECT_EQ(corpse.z, z);
    chodzaBotov1(g);
    EXPECT_EQ(ModelAt(g, "botad0").x, x) << "an inactive bot is left alone";
}

// With a count of zero, neither the walker nor the collision may touch slot 0, even with the alien
// at the origin.
TEST_F(BotATest, NoBotsNoWork) {
    SetLasts();
    PlaceAlien(0, 0, 0);
    chodzaBotov1(g);
    EXPECT_EQ(Damage(ColBotA), 0);
}

}  // namespace
