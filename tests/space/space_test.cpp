// The space flight: the hit box, the lanes and wrap points, steering at the
// edges, and how the flight ends (lost after the last hit, won after 850).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontend/screens.h"
#include "space/space_game.h"
#include "support/headless_game.h"

using namespace engine::key;

namespace {

class Space : public ::testing::Test {
protected:
    Space() : g(HeadlessGame()) {
        g.LanguageName = "english";
        g.SpeedFactor = 2.4f;
        g.Particle.CreateSystem("parch");  // the level's sparks, which the flight parks
        g.Sound.LoadSound("sh", "\\sounds\\spaceship.wav");  // started by the level sequence
        g.Sound.LoadSound("war2", "\\sounds\\siren.wav");
        SpaceSetUp(g, s);
    }
    // Frames until the flight is over; at most `limit`.
    int Fly(int limit = 5000) {
        int frames = 0;
        while (s.running && frames < limit) SpaceFrame(g, s), ++frames;
        return frames;
    }
    GameState g;
    SpaceState s;
};

}  // namespace

TEST(SpaceHit, StrictBoundsAroundTheSaucer) {
    struct Case {
        float shipX;
        Vec3 asteroid;
        bool hit;
    };
    const Case cases[] = {
        {0, {0, 0, 0}, true},
        {27.9f, {0, 0, 0}, true},
        {28, {0, 0, 0}, false},     // x strictly within 28
        {-28, {0, 0, 0}, false},
        {-47, {-75, 0, 0}, false},
        {-47.1f, {-75, 0, 0}, true},
        {-102.9f, {-75, 0, 0}, true},
        {-103, {-75, 0, 0}, false},
        {0, {0, 0, 24.9f}, true},   // z - 25 < 0
        {0, {0, 0, 25}, false},
        {0, {0, 0, -79.9f}, true},  // 0 < z + 80
        {0, {0, 0, -80}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpaceHit(c.shipX, c.asteroid), c.hit) << "ship " << c.shipX << " asteroid " << c.asteroid.x
                                                        << "," << c.asteroid.z;
}

TEST_F(Space, AsteroidsWrapToTheirOwnPointsInTheirLanes) {
    const float lane[4] = {-75, -150, 0, 75};
    const float wrapBelow[4] = {-250, -300, -400, -300};
    const float wrapTo[4] = {800, 700, 500, 1000};
    int wraps[4] = {};
    s.ShipX = -112;  // between the lanes of aster1 and aster0: never hit
    for (int frame = 0; frame < 800; ++frame) {
        const SpaceState before = s;
        SpaceFrame(g, s);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s.AsteroidPos[i].x, lane[i]);
            if (s.AsteroidPos[i].z > before.AsteroidPos[i].z) {
                ++wraps[i];
                EXPECT_EQ(s.AsteroidPos[i].z, wrapTo[i]) << "aster" << i;
                EXPECT_LT(before.AsteroidPos[i].z - 12 * before.AsteroidSpeed, wrapBelow[i]) << "aster" << i;
            } else {
                EXPECT_GE(s.AsteroidPos[i].z, wrapBelow[i]) << "aster" << i;
            }
        }
        g.MeshBuilder.SelectMesh("aster2");
        EXPECT_EQ(g.MeshBuilder.GetPosition().z, s.AsteroidPos[2].z);
    }
    for (int i = 0; i < 4; ++i) EXPECT_GE(wraps[i], 2) << "aster" << i;
    EXPECT_FALSE(s.ShipHit);
}

TEST_F(Space, NoKeyIsHitWhenAster2ComesBack) {
    bool wrapped = false;
    int frames = 0;
    while (!s.ShipHit) {
        const float z = s.AsteroidPos[2].z;
        SpaceFrame(g, s);
        ASSERT_LT(++frames, 2000);
        if (s.AsteroidPos[2].z > z) wrapped = true;
    }
    EXPECT_TRUE(wrapped);  // it starts behind the saucer and must wrap first
    EXPECT_EQ(s.ShipX, 0);
    EXPECT_LT(s.AsteroidPos[2].z, 25);
    const float hitAt = s.HitTime;
    Fly();
    EXPECT_FALSE(s.FlightWon);
    EXPECT_GT(s.FlightTime, s.HitTime + 30);
    EXPECT_LE(s.FlightTime, s.HitTime + 31);
    EXPECT_GE(s.HitTime, hitAt);  // further overlaps move the hit time on
}

TEST_F(Space, SafeGapSurvives850Units) {
    s.ShipX = -37.5f;
    const int frames = Fly();
    EXPECT_TRUE(s.FlightWon);
    EXPECT_FALSE(s.ShipHit);
    EXPECT_EQ(frames, 851);  // the frame in which FlightTime passes 850
    EXPECT_NEAR(s.AsteroidSpeed, 0.4f + 0.0015f * 851, 1e-3f);
}

TEST_F(Space, LateHitStillWins) {
    s.ShipX = -37.5f;
    while (s.FlightTime < 830) SpaceFrame(g, s);
    s.ShipX = 0;
    s.AsteroidPos[2].z = 0;  // put aster2 on the saucer
    SpaceFrame(g, s);
    ASSERT_TRUE(s.ShipHit);
    Fly();
    EXPECT_TRUE(s.FlightWon);
}

TEST_F(Space, HeldArrowDriftsWithoutBoundButStopsAtTheEdges) {
    for (auto [key, edge] : {std::pair{Right, 90.0f}, {Left, -160.0f}}) {
        s.ShipX = 0;
        s.ShipDrift = 0;
        g.ctx->EditInput().down.fill(false);
        HoldKey(g, key);
        for (int i = 0; i < 80; ++i) {  // the ship reaches the edge after about 31 frames
            SpaceFrame(g, s);
            EXPECT_LE(std::abs(s.ShipX), std::abs(edge));
        }
        EXPECT_FLOAT_EQ(std::abs(s.ShipDrift), 4.5f * 80);  // never stops growing
        EXPECT_GT(std::abs(s.ShipX), std::abs(edge) - 4.5f * 80 / 24);
    }
}

TEST_F(Space, TearDownRemovesTheSceneAndShowsTheClosingPicture) {
    for (bool won : {false, true}) {
        s.FlightWon = won;
        std::string picture;
        g.ctx->SetFrameListener([&](int) { picture = g.ScreenPicture; });
        HoldKey(g, engine::key::Space);  // skip the picture once it shows
        SpaceTearDown(g, s);
        EXPECT_EQ(picture, won ? "end2" : "nev");
        EXPECT_EQ(g.MeshBuilder.Count(), 0);
        EXPECT_EQ(g.Particle.Count(), 0);
        EXPECT_EQ(g.MD2.Find("ufi"), -1);
        EXPECT_EQ(g.Interface2D.Find("spacpozadie"), -1);
        g.Particle.CreateSystem("parch");
        SpaceSetUp(g, s);
    }
}

TEST_F(Space, ThePauseHoldsTheFlight) {
    SpaceFrame(g, s);
    HoldKey(g, P);
    SpaceFrame(g, s);  // still flies; the pause starts with the next frame
    HoldKey(g, P, false);
    ASSERT_TRUE(g.Control.Paused());
    const float time = s.FlightTime, speed = s.AsteroidSpeed;
    HoldKey(g, Left);
    for (int i = 0; i < 10; ++i) SpaceFrame(g, s);
    EXPECT_EQ(s.FlightTime, time);
    EXPECT_EQ(s.AsteroidSpeed, speed);
    EXPECT_EQ(s.ShipDrift, 0.0f) << "no steering while paused";
    HoldKey(g, Left, false);
    HoldKey(g, P);
    SpaceFrame(g, s);
    HoldKey(g, P, false);
    EXPECT_FALSE(g.Control.Paused());
    SpaceFrame(g, s);
    EXPECT_EQ(s.FlightTime, time + 1);
}
