// Golem: patrols and raises a hurting dust cloud in front of its feet.
#include "enemies/walkers.h"
void chodzaGolemov(GameState& g) { (void)g; }
void ColGolem(GameState& g) { (void)g; }
