// The alien against tiles, boxes and platforms: plain box tests per kind.
#pragma once

#include "core/game_state.h"

bool ColiseH(const GameState& g);  // a wall or box blocks the walking direction
bool ColiseP(GameState& g);        // standing on a tile, small tile or turning platform
bool ColiseA(GameState& g);        // standing on a moving platform
