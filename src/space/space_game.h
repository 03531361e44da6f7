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
};

void SpaceGame(GameState& g);
