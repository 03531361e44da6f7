// Moving platforms between their bounds, turning platforms, and the alien
// carried or turned by them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "player/input.h"
#include "world/platforms.h"
#include "world/placement.h"
#include "world/world_fixture.h"

namespace {

struct PlatformTest : ::testing::Test {
    GameState g = HeadlessGame();
    void SetUp() override {
        StartPlay(g);
        LoadLevelAssets(g);
    }
    // The X and Y bounds are all 0, so the platform travels along Z only. The result is a
    // reference into g.ObjA, so a test sees every later move through it.
    ObjRec& Moving(float X, float Y, float Z, float ZMin, float ZMax) {
        AddObjA(g, X, Y, Z, "Pstred", "level2", "white", 0, 0, 0, 0, ZMin, ZMax);
        FinishLevel(g);
        return g.ObjA[g.LastA];
    }
    Vec3 MeshOf(int i) {
        g.MeshBuilder.SelectMesh(g.Handles.meshA[i]);
        return g.MeshBuilder.GetPosition();
    }
};

// The step comes before the bound check. With the flag false the platform goes from 100 to 96.4,
// is then found below the bound and turns, and the next call brings it back to 100.
TEST_F(PlatformTest, AtTheLowerBoundAFalseFlagStepsBelowItAndTurnsBack) {
    ObjRec& p = Moving(0, 0, 100, 100, 200);
    const float step = 1.5f * 2.4f;
    PlosinyPosun(g);
    EXPECT_FLOAT_EQ(p.Z, 100 - step) << "not clamped at the bound";
    EXPECT_TRUE(p.ZUp);
    PlosinyPosun(g);
    EXPECT_FLOAT_EQ(p.Z, 100);
    EXPECT_FLOAT_EQ(MeshOf(0).z, 100);
}

// The flag is already false, so the platform simply goes down to 196.4 and has no reason to turn.
TEST_F(PlatformTest, AtTheUpperBoundAFalseFlagMovesDownAtOnce) {
    ObjRec& p = Moving(0, 0, 200, 100, 200);
    PlosinyPosun(g);
    EXPECT_FLOAT_EQ(p.Z, 200 - 1.5f * 2.4f);
    EXPECT_FALSE(p.ZUp);
}

// A platform exactly at a bound keeps its direction; one a hair past it turns,
// on each of the three axes. Frames of 0 time units keep it where it is put.
TEST_F(PlatformTest, ExactlyAtABoundItKeepsItsDirectionJustPastItTurns) {
    AddObjA(g, 0, 0, 0, "Pstred", "level2", "white", 100, 200, 100, 200, 100, 200);
    FinishLevel(g);
    // With no time passing the step is 0, so only the bound check can change anything.
    SetFrameTime(g, 0);
    ObjRec& p = g.ObjA[0];
    struct Case {
        float at;
        bool up, upAfter;
    } cases[] = {
        {200, true, true},   {std::nextafter(200.0f, 1e9f), true, false},
        {100, false, false}, {std::nextafter(100.0f, -1e9f), false, true},
        {150, true, true},   {150, false, false},
    };
    // Pointers to members let the same cases run on X, Y and Z.
    struct Axis {
        const char* name;
        float ObjRec::*v;
        bool ObjRec::*up;
    } axes[] = {{"X", &ObjRec::X, &ObjRec::XUp}, {"Y", &ObjRec::Y, &ObjRec::YUp}, {"Z", &ObjRec::Z, &ObjRec::ZUp}};
    for (const Axis& a : axes)
        for (const Case& c : cases) {
            // The other two axes wait in the middle of their range, where they have no reason to
            // turn.
            p.X = p.Y = p.Z = 150;
            p.XUp = p.YUp = p.ZUp = true;
            p.*a.v = c.at;
            p.*a.up = c.up;
            PlosinyPosun(g);
            EXPECT_EQ(p.*a.up, c.upAfter) << a.name << " at " << c.at << (c.up ? " heading up" : " heading down");
            EXPECT_EQ(p.*a.v, c.at) << a.name << ": a frame of no time moves nothing";
        }
}

// The platform starts in the middle, so its first leg is only half as long and is not recorded. A
// full leg is 200 units at 3.6 per update, about 55.6 updates, which the whole updates between two
// turns match to within one.
TEST_F(PlatformTest, ATravelBetween1525And1725TakesItsTimeEachWay) {
    ObjRec& p = Moving(0, 0, 1625, 1525, 1725);
    int turns = 0, lastTurn = 0, frame = 0;
    bool up = p.ZUp;
    std::vector<int> legs;
    for (frame = 1; frame <= 400; ++frame) {
        PlosinyPosun(g);
        // The platform may pass a bound by up to one step before it turns; the 0.01 covers
        // rounding.
        EXPECT_GT(p.Z, 1525 - 3.6f - 0.01f);
        EXPECT_LT(p.Z, 1725 + 3.6f + 0.01f);
        if (p.ZUp != up) {
            if (turns++ > 0) legs.push_back(frame - lastTurn);
            lastTurn = frame;
            up = p.ZUp;
        }
    }
    // Without this, an empty list would pass the loop below unchecked.
    ASSERT_GE(legs.size(), 2u);
    for (int leg : legs) EXPECT_NEAR(leg, 200 / 3.6f, 1.0f);  // 200 at 1.5 x 2.4
}

TEST_F(PlatformTest, APlatformWithoutBoundsStaysButIsRepositioned) {
    ObjRec& p = Moving(10, 0, 20, 0, 0);
    g.MeshBuilder.SelectMesh(g.Handles.meshA[0]);
    // The mesh is moved away by hand, so finding it back at 10 and 20 proves that its position is
    // written from the record even when the platform does not travel.
    g.MeshBuilder.SetPosition({500, 500, 500});
    PlosinyPosun(g);
    EXPECT_EQ(p.Z, 20);
    const Vec3 at = MeshOf(0);
    EXPECT_EQ(at.x, 10);
    EXPECT_EQ(at.z, 20);
}

// AddObjA does not reset ZUp. The second platform therefore starts upwards, to 153.6; with a false
// flag it would go down to 146.4.
TEST_F(PlatformTest, AReusedSlotKeepsItsDirectionFlags) {
    Moving(0, 0, 150, 100, 200).ZUp = true;
    g.CountA = 0;  // a later level places into the same slot
    ObjRec& p = Moving(0, 0, 150, 100, 200);
    PlosinyPosun(g);
    EXPECT_FLOAT_EQ(p.Z, 150 + 3.6f);
}

// Nahor and Nadol each carry the alien by half a platform step, 1.8 times dt, and together they
// match the 3.6 times dt that PlosinyPosun then moves the platform. Dropping or repeating one of
// the calls would let the alien slide. The 30 frames cover 126 units in all, so the platform does
// not reach its bound at 300.
TEST_F(PlatformTest, TheTwoCollisionCallsOfAFrameCarryTheAlienWithThePlatform) {
    ObjRec& p = Moving(0, 0, 0, -300, 300);
    g.AlienY = 0;
    for (float dt : {0.5f, 1.0f, 2.0f}) {
        SetFrameTime(g, dt);
        for (int i = 0; i < 10; ++i) {
            // Taken anew each frame, so the tolerance applies to a single frame and not to the sum
            // of them.
            const float offset = g.AlienZ - p.Z;
            Nahor(g);
            Nadol(g);
            PlosinyPosun(g);
            EXPECT_NEAR(g.AlienZ - p.Z, offset, 1e-3f) << "dt = " << dt;
            EXPECT_FALSE(g.Falling);
        }
    }
}

TEST_F(PlatformTest, TurningPlatformsSpinAndTurnTheAlienStandingOnThem) {
    AddObjF(g, 0, 0, 0, "Pstred", "level1", "white");
    FinishLevel(g);
    PlosinyF(g);
    PlosinyF(g);
    // Each PlosinyF call turns by 2 * 2.4 = 4.8, so two calls give 9.6. The matrices are compared
    // with a tolerance because the turn is built up in two steps.
    const engine::Mat3 expected = engine::RotationY(2 * 2 * 2.4f);
    const engine::Mat3& got = g.ctx->scene.meshes[g.Handles.meshF[0]].orientation;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got.m[r][c], expected.m[r][c], 1e-5f);

    // The platform's own turn and the alien's are separate: PlosinyF turns the mesh, while the
    // heading changes in the collision calls made by Nahor and Nadol.
    Nahor(g);
    Nadol(g);
    EXPECT_FLOAT_EQ(g.AlienAngle, 2 * 2.4f * 2 / 57.3f) << "two collision calls a frame";
}

// With no platforms placed, both updates must cope with empty lists.
TEST_F(PlatformTest, NoPlatformsNothingMoves) {
    FinishLevel(g);
    EXPECT_NO_THROW(PlosinyPosun(g));
    EXPECT_NO_THROW(PlosinyF(g));
}

}  // namespace
