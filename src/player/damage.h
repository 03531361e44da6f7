// Damage from every source, the hit reaction and the death pose.
#pragma once

#include "core/game_state.h"

void ColAlien(GameState& g);
void Azasahnutie(GameState& g);  // hit reaction
void alienSMRT(GameState& g);    // death
