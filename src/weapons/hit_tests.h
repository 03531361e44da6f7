// Box tests of a flying shot against the level and each enemy kind. The enemy
// tests take the shot's damage from every enemy they hit.
#pragma once

#include <limits>

#include "core/game_state.h"

bool StrelaHitWorld(const GameState& g, const StrelaRec& shot);
bool StrelaHitBotA(GameState& g, const StrelaRec& shot);
bool StrelaHitBotB(GameState& g, const StrelaRec& shot);
bool StrelaHitRobot(GameState& g, const StrelaRec& shot);
bool StrelaHitCuciak(GameState& g, const StrelaRec& shot);
bool StrelaHitGolem(GameState& g, const StrelaRec& shot);

// The smallest and largest X, Y and Z of one enemy kind.
struct EnemyBounds {
    static constexpr float kInf = std::numeric_limits<float>::infinity();
    float xMin = kInf, xMax = -kInf, yMin = kInf, yMax = -kInf, zMin = kInf, zMax = -kInf;
};

// Where the enemy kinds stand while the shots of one update fly: a shot only
// changes lives, so the bounds hold for the whole update.
struct ShotTargets {
    EnemyBounds botA, botB, robot, cuciak, golem;
};
ShotTargets StrelaTargets(const GameState& g);

// StrelaHitBotA .. StrelaHitGolem, every one of them, in that order; a kind
// whose bounds the shot lies outside cannot be struck and is passed over.
bool StrelaHitEnemies(GameState& g, const ShotTargets& targets, const StrelaRec& shot);
