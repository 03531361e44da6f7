// Geysers, hazard tiles and pick-ups: the objects that act on the alien by touch.
#pragma once

#include "core/game_state.h"

void Gejzire(GameState& g);
bool ColiseObjP(const GameState& g);
bool ColiseGejzir(const GameState& g);
void RotaciaLekarov(GameState& g);
void ColiseLek(GameState& g);
