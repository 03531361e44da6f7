// The enemies of the eight levels; the level builders and the restart call them.
#include "levels/levels.h"
void LEVELANEP(GameState& g) { (void)g; }
void LEVELBNEP(GameState& g) { (void)g; }
void LEVELCNEP(GameState& g) { (void)g; }
void LEVELDNEP(GameState& g) { (void)g; }
void LEVELENEP(GameState& g) { (void)g; }
void LEVELFNEP(GameState& g) { (void)g; }
void LEVELGNEP(GameState& g) { (void)g; }
void LEVELHNEP(GameState& g) { (void)g; }
