// The status-bar texts: the frame rate, energy and slow-motion numbers drawn
// over the "status" picture in every game frame.
#pragma once

#include <cstddef>

#include "core/game_state.h"

// Writes `v` as the HUD shows a number: plain decimal, no leading blank, at most
// seven significant digits, no trailing zeros (100, 19.5, 0.3333333). Returns
// the length written into buf (kHudNumberMax bytes are always enough); no
// terminator.
constexpr size_t kHudNumberMax = 64;
size_t HudNumber(float v, char* buf);

// The HUD text of one frame, drawn between RenderScene and ShowFrame.
void DrawHud(GameState& g);
