// The trace's part for the space flight's state table.
#pragma once

#include "core/game_state.h"
#include "core/json_line.h"

void TraceSpace(JsonLine& out, const GameState& g);
