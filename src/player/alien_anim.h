// The alien's model: loading, the frame choice of every pose, placement and shadow.
#pragma once

#include "core/game_state.h"

void AlienModels(GameState& g);
void animacia(GameState& g);    // walking and walk-stop
void AniP1(GameState& g);       // jump rising
void AniP2(GameState& g);       // jump coming down
void AniP3(GameState& g);       // landing
void AniLook(GameState& g);     // idle
void AniVystrel(GameState& g);  // shooting
void AlienPos(GameState& g);
void Tien(GameState& g);        // shadow height
