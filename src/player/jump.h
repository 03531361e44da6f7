// The three jump phases and the start of the landing.
#pragma once

#include "core/game_state.h"

void Skok1(GameState& g);  // rising
void Skok2(GameState& g);  // over the top and down
void skok3(GameState& g);  // free fall
void DopadStart(GameState& g);
