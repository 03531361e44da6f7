// The shot's box tests against the level and each enemy kind: strict edges,
// height windows, several enemies at once and who loses life when.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "weapons/hit_tests.h"
#include "world/world_fixture.h"

namespace {

// Each test starts with its own game and an active shot of damage 20, so one hit takes a life of
// 100 to 80.
struct HitTest : ::testing::Test {
    GameState g = HeadlessGame();
    StrelaRec shot;
    void SetUp() override {
        StartPlay(g);
        shot.Damage = 20;
        shot.Active = true;
    }
    void Aim(float X, float Y, float Z) {
        shot.X = X;
        shot.Y = Y;
        shot.Z = Z;
    }
};

TEST_F(HitTest, WorldTilesAndBoxesHaveTheirOwnWindows) {
    PutTile(g, 0, 0, 0);
    PutBox(g, 500, 0, 0);
    // The tile is hit for heights strictly between -30 and 10, the box between -3 and 50. They
    // stand 500 apart so that neither answers for the other, and x = 532 is exactly 32 from the
    // box's centre.
    struct Case {
        float x, y;
        bool hit;
    } cases[] = {
        {31.9f, 0, true},  {32, 0, false},  {0, -29.9f, true}, {0, -30, false},
        {0, 9.9f, true},   {0, 10, false},  {500, -2.9f, true}, {500, -3, false},
        {500, 49.9f, true}, {500, 50, false}, {532, 10, false},
    };
    for (const Case& c : cases) {
        Aim(c.x, c.y, 0);
        EXPECT_EQ(StrelaHitWorld(g, shot), c.hit) << c.x << ", " << c.y;
    }
}

TEST_F(HitTest, EnemyEdgesAreStrict) {
    // The arrays differ in length and so in type; each row sets one of the three pointers and
    // leaves the others null. h is the half-width in x and z, top the height above the enemy's Y.
    struct Kind {
        const char* name;
        bool (*test)(GameState&, const StrelaRec&);
        std::array<Enemy, 7>* seven;
        std::array<Enemy, 6>* six;
        std::array<Enemy, 3>* three;
        float* count;
        float* last;
        float h, top;
    } kinds[] = {
        {"BotA", StrelaHitBotA, &g.BotA, nullptr, nullptr, &g.BotACount, &g.BotALast, 17, 60},
        {"BotB", StrelaHitBotB, &g.BotB, nullptr, nullptr, &g.BotBCount, &g.BotBLast, 17, 60},
        {"Golem", StrelaHitGolem, nullptr, &g.Golem, nullptr, &g.GolemCount, &g.GolemLast, 25, 85},
        {"Cuciak", StrelaHitCuciak, nullptr, &g.Cuciak, nullptr, &g.CuciakCount, &g.CuciakLast,
         25, 60},
        {"Robot", StrelaHitRobot, nullptr, nullptr, &g.Robot, &g.RobotCount, &g.RobotLast, 15, 60},
    };
    for (const Kind& k : kinds) {
        Enemy& e = k.seven ? PutEnemy(*k.seven, *k.count, *k.last, 100, 10, 200, 1000)
                   : k.six ? PutEnemy(*k.six, *k.count, *k.last, 100, 10, 200, 1000)
                           : PutEnemy(*k.three, *k.count, *k.last, 100, 10, 200, 1000);
        // For BotA, standing at (100, 10, 200), x = 117 misses and 116.9 hits; height 70 misses
        // and 69.9 hits.
        struct Case {
            float dx, dz, y;
            bool hit;
        } cases[] = {
            {k.h, 0, 40, false},        {k.h - 0.1f, 0, 40, true}, {0, -k.h, 40, false},
            {0, 0.1f - k.h, 40, true},  {0, 0, 10, false},         {0, 0, 10.1f, true},
            {0, 0, 10 + k.top, false},  {0, 0, 9.9f + k.top, true},
        };
        for (const Case& c : cases) {
            Aim(100 + c.dx, c.y, 200 + c.dz);
            // Read again for each shot, since hits add up: the four in the table take the life
            // from 1000 to 920.
            const float before = e.Zivot;
            EXPECT_EQ(k.test(g, shot), c.hit)
                << k.name << " at " << c.dx << ", " << c.dz << ", " << c.y;
            EXPECT_EQ(e.Zivot, c.hit ? before - 20 : before) << k.name;
        }
    }
}

TEST_F(HitTest, TwoBotsInsideAtOnceAreBothDamaged) {
    Enemy& a = PutEnemy(g.BotA, g.BotACount, g.BotALast, 0, 0, 0, 100);
    Enemy& b = PutEnemy(g.BotA, g.BotACount, g.BotALast, 10, 0, 0, 100);
    // The shot is 5 from both centres, well within the half-width of 17, so the test may not stop
    // at the first bot it finds.
    Aim(5, 30, 0);
    EXPECT_TRUE(StrelaHitBotA(g, shot));
    EXPECT_EQ(a.Zivot, 80);
    EXPECT_EQ(b.Zivot, 80);
}

TEST_F(HitTest, WhoCountsAndWhoLosesLife) {
    Enemy& deadBot = PutEnemy(g.BotB, g.BotBCount, g.BotBLast, 0, 0, 0, 0);
    Enemy& hiding = PutEnemy(g.Cuciak, g.CuciakCount, g.CuciakLast, 0, 0, 0, 100);
    hiding.Present = false;
    Enemy& deadGolem = PutEnemy(g.Golem, g.GolemCount, g.GolemLast, 0, 0, 0, -5);
    // Life is already below zero, yet the hit below still takes 20 more, from -40 to -60.
    Enemy& robot = PutEnemy(g.Robot, g.RobotCount, g.RobotLast, 0, 0, 0, -40);
    Aim(0, 30, 0);
    EXPECT_FALSE(StrelaHitBotB(g, shot)) << "a bot at life 0 no longer counts";
    EXPECT_EQ(deadBot.Zivot, 0);
    EXPECT_TRUE(StrelaHitCuciak(g, shot)) << "a hidden cuciak stops the shot";
    EXPECT_EQ(hiding.Zivot, 100) << "but loses nothing";
    EXPECT_FALSE(StrelaHitGolem(g, shot));
    EXPECT_EQ(deadGolem.Zivot, -5);
    EXPECT_TRUE(StrelaHitRobot(g, shot)) << "a robot absorbs shots at any life";
    EXPECT_EQ(robot.Zivot, -60);
}

// StrelaHitEnemies passes over a kind only where none of its enemies could
// hold the shot: against every kind's own full test, with shots on and a hair
// either side of each enemy's box edges (the outermost ones bound the kind).
TEST_F(HitTest, TheEnemyBoundsPassOverOnlyShotsNoEnemyHolds) {
    // The fixed seed gives the same enemies in each run, so a failing probe can be repeated.
    std::mt19937 rng(7);
    // Coordinates run from -300 to about 392; heights use a tenth of that.
    auto place = [&] { return static_cast<float>(rng() % 4000) * 0.173f - 300; };
    auto put = [&](auto& kind, float& count, float& last, int n) {
        for (int i = 0; i < n; ++i) {
            const float x = place(), y = place() * 0.1f, z = place();
            // About a quarter of the enemies start with life 0 and about half are not present, so
            // the comparison covers those states too.
            PutEnemy(kind, count, last, x, y, z, rng() % 4 ? 100.0f : 0.0f).Present = rng() % 2;
        }
    };
    put(g.BotA, g.BotACount, g.BotALast, 7);
    put(g.BotB, g.BotBCount, g.BotBLast, 7);
    put(g.Robot, g.RobotCount, g.RobotLast, 3);
    put(g.Cuciak, g.CuciakCount, g.CuciakLast, 6);
    put(g.Golem, g.GolemCount, g.GolemLast, 6);
    std::vector<Enemy*> all;
    for (auto* kind : {&g.BotA, &g.BotB})
        for (Enemy& e : *kind) all.push_back(&e);
    for (auto* kind : {&g.Cuciak, &g.Golem})
        for (Enemy& e : *kind) all.push_back(&e);
    for (Enemy& e : g.Robot) all.push_back(&e);
    // Lives are saved and put back by position in all, so its order must stay the same between the
    // two.
    auto lives = [&] {
        std::vector<float> v;
        for (const Enemy* e : all) v.push_back(e->Zivot);
        return v;
    };
    auto restore = [&](const std::vector<float>& v) {
        for (size_t i = 0; i < all.size(); ++i) all[i]->Zivot = v[i];
    };
    // Taken once, before the first probe. Damage from StrelaHitEnemies is kept from probe to
    // probe, so these targets must still give the right answer as enemies lose life.
    const ShotTargets targets = StrelaTargets(g);
    int probes = 0, hits = 0;
    auto probe = [&](float x, float y, float z) {
        Aim(x, y, z);
        const std::vector<float> before = lives();
        // The results are joined with |= so that each kind's test runs and deals its damage even
        // after an earlier hit; || would skip the rest.
        bool full = StrelaHitBotA(g, shot);
        full |= StrelaHitBotB(g, shot);
        full |= StrelaHitRobot(g, shot);
        full |= StrelaHitCuciak(g, shot);
        full |= StrelaHitGolem(g, shot);
        const std::vector<float> afterFull = lives();
        // Both ways must start from the same lives, or the damage of the first would be counted
        // into the second.
        restore(before);
        EXPECT_EQ(StrelaHitEnemies(g, targets, shot), full) << x << ", " << y << ", " << z;
        EXPECT_EQ(lives(), afterFull) << x << ", " << y << ", " << z;
        ++probes;
        hits += full;
    };
    for (const Enemy* e : all) {
        // Each enemy is probed at the half-widths of all the kinds, 15 for robots, 17 for bots, 25
        // for golems and cuciaks, so some probes fall well inside or outside its own box.
        for (float h : {15.0f, 17.0f, 25.0f})
            for (float d : {-h, h})
                for (float dir : {-INFINITY, 0.0f, INFINITY}) {
                    // Direction 0 lands on the edge itself; the infinities step to the
                    // neighbouring float below or above it.
                    const float x = dir == 0 ? e->X + d : std::nextafter(e->X + d, dir);
                    const float z = dir == 0 ? e->Z + d : std::nextafter(e->Z + d, dir);
                    // A height of 30 above the enemy is inside the window of each kind, so the
                    // horizontal distance alone decides for this enemy.
                    probe(x, e->Y + 30, e->Z);
                    probe(e->X, e->Y + 30, z);
                }
        for (float top : {0.0f, 60.0f, 85.0f})
            for (float dir : {-INFINITY, INFINITY}) probe(e->X, std::nextafter(e->Y + top, dir), e->Z);
    }
    // The 29 enemies get 42 probes each, 1218 in all, so more than 121 must hit; otherwise the
    // comparison would mostly agree on misses.
    EXPECT_GT(hits, probes / 10) << "the probes reach inside the boxes";
}

TEST_F(HitTest, EmptyKindsReportNoHit) {
    Aim(0, 0, 0);
    EXPECT_FALSE(StrelaHitWorld(g, shot));
    EXPECT_FALSE(StrelaHitBotA(g, shot));
    EXPECT_FALSE(StrelaHitBotB(g, shot));
    EXPECT_FALSE(StrelaHitRobot(g, shot));
    EXPECT_FALSE(StrelaHitCuciak(g, shot));
    EXPECT_FALSE(StrelaHitGolem(g, shot));
    // Targets built with no enemies placed must hold no shot either.
    EXPECT_FALSE(StrelaHitEnemies(g, StrelaTargets(g), shot));
}

}  // namespace
