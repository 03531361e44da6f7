// Cuciak: it wakes on the three-dimensional distance, shots and touch leave a
// dormant one alone, a shot one completes its cycle and walks on while it dies,
// and its body is three boxes that hurt once per pass.
#include "enemy_fixture.h"

#include <cmath>

#include "weapons/hit_tests.h"

namespace {

struct CuciakTest : EnemyTest {
    Enemy& c() { return g.Cuciak[0]; }
    void SetUp() override {
        EnemyTest::SetUp();
        AddCuciak(g, 0, 0, 0, 0, -1000, 1000, -1000, 1000, 150, 1.1f, 55, 130);
        SetLasts();
    }
};

TEST_F(CuciakTest, WakesWhenTheAlienComesCloserThanKedyInThreeDimensions) {
    PlaceAlien(0, 130, 0);  // right above, exactly Kedy away
    chodzaCuciakov(g);
    EXPECT_FALSE(c().Present);
    EXPECT_EQ(c().Frame, 0);
    EXPECT_EQ(c().Z, 0) << "a dormant cuciak does not move";
    PlaceAlien(0, 129.9f, 0);
    chodzaCuciakov(g);
    EXPECT_TRUE(c().Present);
    EXPECT_TRUE(c().Flag1);
}

TEST_F(CuciakTest, ADormantCuciakNeitherHurtsNorLosesLifeToShots) {
    PlaceAlien(0, 0, 0);
    EXPECT_EQ(Damage(ColCuciak), 0);
    StrelaRec shot;
    shot.X = 0;
    shot.Y = 30;
    shot.Z = 0;
    shot.Damage = 20;
    EXPECT_TRUE(StrelaHitCuciak(g, shot)) << "the shot still ends on it";
    EXPECT_EQ(c().Zivot, 150);
    chodzaCuciakov(g);  // the alien is at it: it wakes
    ASSERT_TRUE(c().Present);
    EXPECT_EQ(Damage(ColCuciak), 55);
    EXPECT_TRUE(StrelaHitCuciak(g, shot));
    EXPECT_EQ(c().Zivot, 130);
}

TEST_F(CuciakTest, ShotWhileWakingItFinishesTheWakeAndOneCycleAndWalksThroughItsDeath) {
    PlaceAlien(0, 0, 100);
    chodzaCuciakov(g);
    ASSERT_TRUE(c().Flag1);
    c().Zivot = 0;
    PlaceAlien(5000, 0, 5000);
    enum Phase { Waking, Cycle, Death, Dead };
    std::vector<Phase> seen;
    float zBeforeDeathEnds = 0;
    for (int pass = 0; pass < 300; ++pass) {
        chodzaCuciakov(g);
        const Phase p = c().Flag1 ? Waking : c().Flag2 ? Cycle : c().Flag3 ? Death : Dead;
        if (seen.empty() || seen.back() != p) seen.push_back(p);
        if (p == Death) zBeforeDeathEnds = c().Z;
        if (p == Cycle) {
            EXPECT_LE(c().Frame, 31.0f + 0.4f * 2.4f * 1.1f);
        }
    }
    EXPECT_EQ(seen, (std::vector<Phase>{Waking, Cycle, Death, Dead}));
    EXPECT_GT(c().Frame, 68);
    EXPECT_GT(zBeforeDeathEnds, 0) << "it walked on while dying";
    const float z = c().Z;
    PlaceAlien(c().X, c().Y, c().Z);
    chodzaCuciakov(g);
    EXPECT_EQ(c().Z, z) << "dead where it stopped";
    EXPECT_FALSE(c().Present) << "and never wakes again";
    EXPECT_EQ(Damage(ColCuciak), 0);
}

TEST_F(CuciakTest, BodyIsThreeBoxesWithTheirBoundsIncluded) {
    c().Present = true;
    const float side = 16 * std::sin(1.27f), along = 16 * std::cos(1.27f);
    struct Case {
        float x, y, z;
        bool touched;
    } cases[] = {
        {0, 50, 0, true},    {0, 50.01f, 0, false}, {0, -25, 25, true}, {25.01f, 0, -25, false},
        {side + 25, 0, along, true},                 // the side box at TY + 1.27 only
        {side + 25.01f, 0, along, false},
        {-side - 25, 0, along, true},                // and the one at TY - 1.27
    };
    for (const Case& k : cases) {
        PlaceAlien(k.x, k.y, k.z);
        EXPECT_EQ(Damage(ColCuciak), k.touched ? 55 : 0) << k.x << " " << k.y << " " << k.z;
    }
    PlaceAlien(0, 0, 0);  // inside all three boxes
    EXPECT_EQ(Damage(ColCuciak), 55);
}

}  // namespace
