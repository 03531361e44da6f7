// Level builders (objects, then enemies) and the enemy builders a restart
// calls again. Level 3 is built by LEVELH; the table in level_table.h says
// which builder serves which level.
#pragma once

#include "core/game_state.h"

void LEVELA(GameState& g);
void LEVELB(GameState& g);
void LEVELC(GameState& g);
void LEVELD(GameState& g);
void LEVELE(GameState& g);
void LEVELF(GameState& g);
void LEVELG(GameState& g);
void LEVELH(GameState& g);

void LEVELANEP(GameState& g);
void LEVELBNEP(GameState& g);
void LEVELCNEP(GameState& g);
void LEVELDNEP(GameState& g);
void LEVELENEP(GameState& g);
void LEVELFNEP(GameState& g);
void LEVELGNEP(GameState& g);
void LEVELHNEP(GameState& g);
