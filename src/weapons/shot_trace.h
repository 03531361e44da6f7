// The trace's part for the active shot slots.
#pragma once

#include "core/game_state.h"
#include "core/json_line.h"

void TraceShots(JsonLine& out, const GameState& g);
