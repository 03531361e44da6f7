// The clear view's drawn eye, headless: the camera itself while nothing is in
// the way, in front of a crate that cuts the line to the alien, gliding there
// and back without a jump, and starting over when the alien is placed anew.
#include <gtest/gtest.h>

#include <cmath>

#include "player/camera.h"
#include "player/clear_view.h"
#include "world/placement.h"
#include "world/world_fixture.h"

namespace {

float Distance(Vec3 a, Vec3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

struct ClearViewTest : ::testing::Test {
    GameState g = HeadlessGame();
    Vec3 camera{0, 85, -110};  // 110 behind the alien at the origin, facing +Z
    Vec3 chest{0, 35, 0};
    void SetUp() override {
        StartPlay(g);
        LoadLevelAssets(g);
        AddBox(g, 0, 30, -70, "kam4", "red");  // 30..75 high, across the line to the eye
        FinishLevel(g);
        g.Cameras.SetCameraPosition(camera);
    }
    void MoveBoxAway() {
        g.MeshBuilder.SelectMesh("box0");
        g.MeshBuilder.SetPosition({5000, 30, -70});
    }
};

TEST_F(ClearViewTest, WithNothingInTheWayTheEyeIsTheCamera) {
    MoveBoxAway();
    for (int i = 0; i < 3; ++i) {
        const Vec3 eye = ClearViewEye(g);
        EXPECT_EQ(eye.x, camera.x);
        EXPECT_EQ(eye.y, camera.y);
        EXPECT_EQ(eye.z, camera.z);
    }
}

TEST_F(ClearViewTest, TheEyeGlidesInFrontOfACrateAndBackWithoutAJump) {
    const int box = g.MeshBuilder.Find("box0");
    ASSERT_LE(g.MeshBuilder.SegmentEntry(box, chest, camera), 1.0f) << "the crate must cut the line";
    Vec3 last = camera;
    float largest = 0;
    for (int i = 0; i < 40; ++i) {
        const Vec3 eye = ClearViewEye(g);
        largest = std::max(largest, Distance(eye, last));
        last = eye;
    }
    EXPECT_GT(g.MeshBuilder.SegmentEntry(box, chest, last), 1.0f) << "the crate still cuts the line to the drawn eye";
    const float inBy = Distance(camera, chest) - Distance(last, chest);
    EXPECT_GT(Distance(last, chest), 10.0f) << "the eye went into the alien";
    EXPECT_LT(largest, 0.7f * inBy) << "the eye jumped: " << largest << " of " << inBy << " in one frame";
    // The camera itself never moved.
    EXPECT_EQ(g.Cameras.GetCameraPosition().z, camera.z);

    MoveBoxAway();
    float step = 0;
    for (int i = 0; i < 200; ++i) {
        const Vec3 eye = ClearViewEye(g);
        step = std::max(step, Distance(eye, last));
        EXPECT_GE(Distance(eye, chest) + 1e-3f, Distance(last, chest)) << "the eye went back in on a clear line";
        last = eye;
    }
    EXPECT_LT(step, 15.0f) << "the eye jumped back out";
    EXPECT_EQ(last.x, camera.x);
    EXPECT_EQ(last.y, camera.y);
    EXPECT_EQ(last.z, camera.z) << "a clear line ends at the camera itself";
}

TEST_F(ClearViewTest, AnAlienPlacedAnewStartsTheEyeOver) {
    for (int i = 0; i < 40; ++i) ClearViewEye(g);  // pulled in front of the crate
    MoveBoxAway();
    g.AlienZ = 300;  // a restart far away
    const Vec3 far{0, 85, 190};
    g.Cameras.SetCameraPosition(far);
    const Vec3 eye = ClearViewEye(g);
    EXPECT_EQ(eye.z, far.z) << "the eye glided over from the old place";
}

}  // namespace
