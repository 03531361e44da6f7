// Moving platforms slide between their bounds; turning platforms spin.
#pragma once

#include "core/game_state.h"

void PlosinyPosun(GameState& g);
void PlosinyF(GameState& g);
