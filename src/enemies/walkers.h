// The per-frame steps and touch tests of the six enemy kinds.
#pragma once

#include "core/game_state.h"

void chodzaBotov1(GameState& g);    // Bot A
void AniBotA(GameState& g, int i, char anim, const Enemy& rec);
void ColBotA(GameState& g);

void chodzaBotov2(GameState& g);    // Bot B
void AniBotB(GameState& g, int i, char anim, const Enemy& rec);
bool BotBGround(const GameState& g, Vec3 p);
void BotBStartDeath(GameState& g, int i);
void ColBotB(GameState& g);

void chodzaCuciakov(GameState& g);
void ColCuciak(GameState& g);

void chodzaGolemov(GameState& g);
void ColGolem(GameState& g);

void ChodzaRobotov(GameState& g);
void AlienPrekaza(GameState& g, int i);
void AlienPrekazaUtok(GameState& g, int i);
void ColRobot(GameState& g);

void ChodzaMagicov(GameState& g);
void ColMagic(GameState& g);
