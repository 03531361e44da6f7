// Magic: the touch box from 10 below to 35 above, shots that fly through, and a
// brain that turns while drifting until its probe is back inside.
#include "enemy_fixture.h"

#include <cmath>

#include "weapons/shots.h"

namespace {

struct MagicTest : EnemyTest {
    Enemy& m() { return g.Magic[0]; }
    void SetUp() override {
        EnemyTest::SetUp();
        AddMagic(g, 0, 0, 0, 0, -100, 100, -100, 100, 1.3f, 60);
        SetLasts();
    }
};

TEST_F(MagicTest, TouchBoxFrom10BelowTo35AboveBoundsIncluded) {
    struct Case {
        float x, y, z;
        bool touched;
    } cases[] = {
        {0, -10, 0, true}, {0, -10.01f, 0, false}, {38, 35, -38, true},
        {38.01f, 0, 0, false}, {0, 35.01f, 0, false},
    };
    for (const Case& c : cases) {
        PlaceAlien(c.x, c.y, c.z);
        EXPECT_EQ(Damage(ColMagic), c.touched ? 60 : 0) << c.x << " " << c.y << " " << c.z;
    }
    g.AlienDead = true;
    PlaceAlien(0, 0, 0);
    EXPECT_EQ(Damage(ColMagic), 0) << "nothing hurts a dead alien";
}

TEST_F(MagicTest, ShotsFlyThrough) {
    StrelaModels(g);
    PlaceAlien(0, -20, -40);
    g.AlienAngle = 0;
    StrelaFire(g);  // a shot at the brain's height, flying +Z through it
    for (int pass = 0; pass < 10; ++pass) LetStrielAlien(g);
    EXPECT_TRUE(g.Strely[0].Active);
    EXPECT_GT(g.Strely[0].Z, 40);
}

TEST_F(MagicTest, DriftsAndBobsAndTurnsWhileItsProbeIsOutside) {
    m().TY = 0;
    m().Z = 90;  // probe 20 ahead at 110, outside
    const float z = m().Z, ty = m().TY;
    ChodzaMagicov(g);
    EXPECT_FLOAT_EQ(m().TY, ty + 2.4f * 0.03f * 1.3f);
    EXPECT_NEAR(m().Z - z, 0.4f * 1.3f * 2.4f * std::cos(m().TY), 1e-4f);
    g.MeshBuilder.SelectMesh("brain0");
    EXPECT_NEAR(g.MeshBuilder.GetPosition().y, 10 + 5 * std::sin(2.4f * 0.09f), 1e-4f);
    g.MeshBuilder.SelectMesh("sphere10");
    EXPECT_NEAR(g.MeshBuilder.GetPosition().y, 35 + 5 * std::sin(2.4f * 0.09f), 1e-4f);
}

}  // namespace
