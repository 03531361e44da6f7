// The trace's part for the platforms and pick-ups.
#pragma once

#include "core/game_state.h"
#include "core/json_line.h"

void TraceWorld(JsonLine& out, const GameState& g);
