// Frame-rate independence: one second of walking, turning with the keys and a
// shot's flight cover the same ground at every frame duration.
#include <gtest/gtest.h>

#include "engine/scancodes.h"
#include "player/input.h"
#include "weapons/shots.h"
#include "world/world_fixture.h"

namespace {

// 30 units at 2, 1, 0.5 and 0.25 per frame make 15, 30, 60 and 120 frames, so each run spans the
// same game time.
constexpr float kSecond = 30;  // time units
constexpr float kDurations[] = {0.25f, 0.5f, 1, 2};

struct Outcome {
    float walked, turned, flown;
};

// A new GameState per call keeps position, angle and shots of one duration out of the next.
Outcome PlayOneSecond(float dt) {
    GameState g = HeadlessGame();
    StartPlay(g);
    LoadLevelAssets(g);
    for (int i = 0; i < 6; ++i) PutTile(g, 0, 0, 50.0f * i);  // a path along +Z
    FinishLevel(g);
    SetFrameTime(g, dt);
    Outcome out{};

    HoldKey(g, engine::key::Up);
    // Stopping half a frame short of 30 keeps the frame count right even if the sum of dt is
    // slightly off: at dt = 2 the last t is 28.
    for (float t = 0; t < kSecond - dt / 2; t += dt) {
        KeyDo(g);
        Nahor(g);
        Nadol(g);
    }
    out.walked = g.AlienZ;
    HoldKey(g, engine::key::Up, false);

    HoldKey(g, engine::key::Right);
    for (float t = 0; t < kSecond - dt / 2; t += dt) {
        KeyDo(g);
        Doprava(g);
        Dolava(g);
    }
    out.turned = g.AlienAngle;
    HoldKey(g, engine::key::Right, false);

    // After turning, the heading is about 5.04 radians; at 0 the shot flies along +Z, so the Z
    // difference is its whole path.
    g.AlienAngle = 0;
    StrelaFire(g);
    const float start = g.Strely[0].Z;
    for (float t = 0; t < kSecond - dt / 2; t += dt) LetStrielAlien(g);
    out.flown = g.Strely[0].Z - start;
    return out;
}

TEST(FrameRate, WalkTurnAndShotFlightMatchAtEveryFrameDuration) {
    // The reference is checked against absolute speeds first, otherwise equally wrong runs would
    // still agree with each other.
    const Outcome reference = PlayOneSecond(1);
    EXPECT_NEAR(reference.walked, 5.28f * kSecond, 0.01f);
    EXPECT_NEAR(reference.turned, 0.168f * kSecond, 0.001f);
    EXPECT_NEAR(reference.flown, 9.6f * kSecond, 0.01f);
    for (float dt : kDurations) {
        const Outcome o = PlayOneSecond(dt);
        EXPECT_NEAR(o.walked, reference.walked, reference.walked * 0.01f) << "dt = " << dt;
        EXPECT_NEAR(o.turned, reference.turned, reference.turned * 0.01f) << "dt = " << dt;
        EXPECT_NEAR(o.flown, reference.flown, reference.flown * 0.01f) << "dt = " << dt;
    }
}

}  // namespace
