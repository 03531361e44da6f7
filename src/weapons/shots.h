// The laser: the 151-slot shot ring, firing, flight, impact and cooldown.
#pragma once

#include "core/game_state.h"

void StrelaModels(GameState& g);
void StrelaFire(GameState& g);
void LetStrielAlien(GameState& g);
bool StrelaOutOfRange(const GameState& g, const StrelaRec& shot);
void StrelaImpact(GameState& g, Color color, const StrelaRec& shot);
void StrelaKeyTime(GameState& g);
