// The picture registry, the status bar and the three blocking screen routines.
#pragma once

#include <string_view>

#include "core/game_state.h"

void ObrazkyINT(GameState& g);
void BitMapInt(GameState& g);
void ShowPicture(GameState& g, float speed, std::string_view name);
void ShowScreen(GameState& g, std::string_view name);
void ShowLevelInfo(GameState& g, std::string_view levelName, std::string_view code);
