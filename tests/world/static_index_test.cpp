// The static index gives every point test the full scan's answer: a level of
// tiles, small tiles and boxes laid out unevenly (overlapping, off the 50
// spacing, at several heights, fractional places), probed on and a hair either
// side of every square's edges, once through the grids and once with the grids
// left unbuilt.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "enemies/walkers.h"
#include "player/camera.h"
#include "weapons/hit_tests.h"
#include "world/collision.h"
#include "world/world_fixture.h"

namespace {

struct StaticIndexTest : ::testing::Test {
    GameState g = HeadlessGame();
    std::mt19937 rng{20261218};

    void SetUp() override { StartPlay(g); }

    // A place on a 50 grid, moved off it now and then, with a fraction that
    // floats cannot hold exactly.
    float Place(int cells) {
        float v = 50.0f * static_cast<float>(rng() % static_cast<unsigned>(cells)) - 300;
        if (rng() % 3 == 0) v += static_cast<float>(rng() % 97) * 0.37f - 18;
        return v;
    }
    float Height() { return static_cast<float>(rng() % 7) * 25 - 50 + (rng() % 4 == 0 ? 0.3f : 0); }

    void BuildLevel() {
        for (int i = 0; i < 200; ++i) PutTile(g, Place(14), Height(), Place(14));
        for (int i = 0; i < 60; ++i) PutSmallTile(g, Place(14), Height(), Place(14));
        for (int i = 0; i < 51; ++i) PutBox(g, Place(14), Height(), Place(14));
        BuildStaticIndex(g);
    }

    // Coordinates on, and one float either side of, each edge of every square a
    // test uses, plus a few anywhere.
    std::vector<float> Edges(float centre) {
        std::vector<float> v;
        for (float h : {20.0f, 26.0f, 32.0f, 35.0f, 40.0f, 42.0f})
            for (float e : {centre - h, centre + h}) {
                v.push_back(e);
                v.push_back(std::nextafter(e, -INFINITY));
                v.push_back(std::nextafter(e, INFINITY));
            }
        return v;
    }
    std::vector<float> Heights(float y) {
        std::vector<float> v;
        for (float d : {-80.0f, -45.0f, -30.0f, -25.0f, -23.0f, -3.0f, 0.0f, 10.0f, 45.0f, 50.0f}) {
            v.push_back(y + d);
            v.push_back(std::nextafter(y + d, INFINITY));
        }
        return v;
    }

    // What every indexed test says at (x, y, z), in one comparable row.
    struct Answers {
        bool shot, camera, ground, wall, standing;
        float liftedY, shadowY;
        bool operator==(const Answers&) const = default;
    };
    Answers Ask(float x, float y, float z) {
        Answers a{};
        StrelaRec s;
        s.X = x;
        s.Y = y;
        s.Z = z;
        a.shot = StrelaHitWorld(g, s);
        a.camera = CamBlocked(g, {x, y, z});
        a.ground = BotBGround(g, {x, y, z});
        g.AlienX = x;
        g.AlienY = y;
        g.AlienZ = z - 7;  // the wall probe is 7 ahead along +Z
        g.AlienAngle = 0;
        g.WalkBack = false;
        a.wall = ColiseH(g);
        g.AlienZ = z;
        g.JumpDown = true;  // a landing lifts the feet onto the last match
        a.standing = ColiseP(g);
        a.liftedY = g.AlienY;
        g.AlienY = y;
        Tien(g);
        a.shadowY = g.ShadowY;
        return a;
    }
    Answers AskScanned(float x, float y, float z) {
        const StaticGrid s = g.GridS, w = g.GridW, box = g.GridBox;
        g.GridS = g.GridW = g.GridBox = StaticGrid{};
        const Answers a = Ask(x, y, z);
        g.GridS = s;
        g.GridW = w;
        g.GridBox = box;
        return a;
    }
};

TEST_F(StaticIndexTest, EveryTestAnswersAsTheFullScanOnAndAroundEveryEdge) {
    BuildLevel();
    ASSERT_TRUE(g.GridS.Serves(g.LastS, 42) && g.GridW.Serves(g.LastW, 20) && g.GridBox.Serves(g.LastBox, 35));
    int probes = 0, hits = 0;
    auto probe = [&](float x, float y, float z) {
        const Answers indexed = Ask(x, y, z), scanned = AskScanned(x, y, z);
        ++probes;
        hits += scanned.shot + scanned.camera + scanned.ground + scanned.wall + scanned.standing;
        ASSERT_EQ(indexed, scanned) << "at " << x << ", " << y << ", " << z;
    };
    auto probeAround = [&](const ObjRec& o) {
        const std::vector<float> xs = Edges(o.X), zs = Edges(o.Z), ys = Heights(o.Y);
        for (float x : xs) {
            probe(x, ys[rng() % ys.size()], o.Z);
            probe(x, o.Y, zs[rng() % zs.size()]);
        }
        for (float z : zs) probe(o.X, ys[rng() % ys.size()], z);
        for (float y : ys) probe(xs[rng() % xs.size()], y, zs[rng() % zs.size()]);
    };
    for (int i = 0; i <= g.LastS; ++i) probeAround(g.ObjS[static_cast<size_t>(i)]);
    for (int i = 0; i <= g.LastW; ++i) probeAround(g.ObjW[static_cast<size_t>(i)]);
    for (int i = 0; i <= g.LastBox; ++i) probeAround(g.ObjBox[static_cast<size_t>(i)]);
    for (int i = 0; i < 2000; ++i) probe(Place(16) + 25, Height() + 5, Place(16) + 25);
    probe(NAN, 0, 0);
    probe(1e9f, 0, -1e9f);
    EXPECT_GT(hits, probes / 4) << "the probes reach inside the squares";
}

TEST_F(StaticIndexTest, AGridServesOnlyTheStoreAndWidthsItWasBuiltFor) {
    PutTile(g, 0, 0, 0);
    BuildStaticIndex(g);
    EXPECT_TRUE(g.GridS.Serves(g.LastS, 42));
    EXPECT_FALSE(g.GridS.Serves(g.LastS, 42.5f)) << "a wider test than the grid was built for";
    PutTile(g, 500, 0, 0);  // placed after the build
    EXPECT_FALSE(g.GridS.Serves(g.LastS, 42));
    StrelaRec s;
    s.X = 500;
    s.Y = 0;
    s.Z = 0;
    EXPECT_TRUE(StrelaHitWorld(g, s)) << "the full scan finds the new tile";
}

}  // namespace
