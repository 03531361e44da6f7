// The level table, the music, the starting values, the intermission, and the
// closing episode of level 9.
#pragma once

#include "core/game_state.h"

void INTlevel(GameState& g);
