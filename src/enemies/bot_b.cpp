// Bot B: follows the floor tiles, hops, spins and kicks.
#include "enemies/walkers.h"
void chodzaBotov2(GameState& g) { (void)g; }
void AniBotB(GameState& g, int i, char anim, const Enemy& rec) { (void)g; (void)i; (void)anim; (void)rec; }
bool BotBGround(const GameState& g, Vec3 p) { (void)g; (void)p; return false; }
void BotBStartDeath(GameState& g, int i) { (void)g; (void)i; }
void ColBotB(GameState& g) { (void)g; }
