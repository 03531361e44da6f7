// A GameState on the headless engine, reading the generated data folder.
#pragma once

#include <string>

#include "core/game_state.h"
#include "engine/headless/headless.h"

GameState HeadlessGame(const std::string& dataDir = VELMORA_DATA_DIR);

// Holds or releases a key (scan code, or engine::key::Mouse1..3) for the
// following input reads; keys stay held across frames until released.
void HoldKey(GameState& g, int scanCode, bool down = true);
// The horizontal mouse movement every ReadMouse reports until the next frame.
void MoveMouse(GameState& g, int dx);
// Fixes the duration of every following frame, in time units.
void SetFrameTime(GameState& g, float dt);
