// The per-frame trace: one JSON object per shown frame with the game state.
// Each subsystem writes its own part (its Trace* function, declared beside it);
// adding a scalar field is one line in the table of the file that owns it.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/json_line.h"

// The scalar fields of GameState's core, under their own names.
void TraceCore(JsonLine& out, const GameState& g);

// The whole line of frame `frame`: {"frame":N,"screen":S, ...}.
const std::string& TraceFrame(JsonLine& line, const GameState& g, int64_t frame);
