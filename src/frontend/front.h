// Language choice, intro and main menu.
#pragma once

#include "core/game_state.h"

void Language(GameState& g);
void MenuIntro(GameState& g);
void IntroUFo(GameState& g);
void MenuGame(GameState& g);
