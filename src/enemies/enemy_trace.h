// The trace's part for every kind of enemy, slot by slot.
#pragma once

#include "core/game_state.h"
#include "core/json_line.h"

void TraceEnemies(JsonLine& out, const GameState& g);
