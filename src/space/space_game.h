// The closing space flight: the saucer dodges four asteroids for 850 time units.
#pragma once

#include <array>

#include "core/game_state.h"

struct SpaceState {
    bool running = true;
    float FlightTime = 0;
    float ShipX = 0;
    float ShipDrift = 0;
    float AsteroidSpeed = 0.4f;
    std::array<Vec3, 4> AsteroidPos{};
    bool ShipHit = false;
    float HitTime = 0;
    bool FlightWon = false;
    // handles looked up once at set-up, so the frame never searches by name
    int ufi = -1, parch = -1, fire1 = -1, fire2 = -1;
    std::array<int, 4> aster{};
};

void SpaceGame(GameState& g);

// The flight's pieces, for tests: the scene, one frame, and the tear-down with
// its closing picture.
void SpaceSetUp(GameState& g, SpaceState& s);
void SpaceFrame(GameState& g, SpaceState& s);
void SpaceTearDown(GameState& g, const SpaceState& s);
// True when the saucer at `shipX` (depth 0) overlaps an asteroid at `p`.
bool SpaceHit(float shipX, Vec3 p);
