// Level 1's route (see src/levels/level_a.cpp for the layout it crosses).
#include "routes.h"

#include <stdexcept>
#include <string>

namespace solver {

namespace {

Step Go(float x, float z, const char* note) { return {Kind::Goto, x, z, 0, EnemyKind::BotA, 0, note}; }
Step JumpOnto(float x, float z, float y, const char* note) {
    return {Kind::Jump, x, z, y, EnemyKind::BotA, 0, note};
}
Step Shoot(EnemyKind kind, int slot, const char* note) { return {Kind::Shoot, 0, 0, 0, kind, slot, note}; }

std::vector<Step> Level1() {
    return {
        Go(0, 90, "north from the start tile"),
        Go(50, 110, "aside, clear of the lava plate"),
        Go(50, 190, "north along the yard"),
        Shoot(EnemyKind::BotA, 1, "Bot A2 patrolling the gallery"),
        Go(50, 300, "into the gallery"),
        Go(150, 300, "east to the foot of the climb"),
        JumpOnto(200, 300, 25, "first step"),
        JumpOnto(250, 300, 50, "second step"),
        Go(250, 318, "onto the ledge"),
        Go(250, 548, "north along the ledge"),
        Go(302, 550, "down onto the balcony"),
        Shoot(EnemyKind::BotA, 0, "Bot A1 on its terrace"),
        Go(440, 552, "down onto the terrace and across"),
        JumpOnto(500, 550, 50, "up onto the east ledge"),
        Go(550, 550, "along the east ledge"),
        Shoot(EnemyKind::BotB, 1, "Bot B2 on the strip and plaza"),
        Go(600, 548, "to the ledge's end"),
        Go(610, 512, "down onto the strip"),
        Go(625, 470, "onto the strip's middle"),
        Go(625, 212, "south along the strip"),
        Go(575, 150, "across the plaza"),
        Go(525, 100, "to the causeway"),
        Go(525, 10, "along the causeway"),
        Go(500, -35, "down onto the geyser terrace"),
        Go(500, -172, "south along the terrace"),
        Go(455, -172, "to the geyser's path"),
        {Kind::Turn, 450, -290, 0, EnemyKind::BotA, 0, "face the geyser"},
        {Kind::WaitGeyser, 0, 0, 0, EnemyKind::BotA, 0, "wait for the geyser to rest"},
        Go(450, -290, "past the geyser"),
        Shoot(EnemyKind::BotB, 0, "Bot B1 in the south rows"),
        Go(450, -390, "down into the south column"),
        Go(450, -672, "south along the column"),
        Go(160, -675, "west along the row to the platform"),
        // Board while the platform is at the row and on its way north.
        {Kind::WaitPlatform, 1, -700, -655, EnemyKind::BotA, 0, "wait for the platform"},
        {Kind::Board, 0, 0, 0, EnemyKind::BotA, 0, "onto the platform"},
        {Kind::Turn, 100, -400, 0, EnemyKind::BotA, 0, "face the way off the platform"},
        {Kind::WaitPlatform, 1, -640, -620, EnemyKind::BotA, 0, "ride north until it nears the far side"},
        Go(100, -540, "off onto the way to the exit"),
        {Kind::Exit, 96, -379, 0, EnemyKind::BotA, 0, "to the exit diamond"},
    };
}

}  // namespace

std::vector<Step> RouteFor(int level) {
    if (level == 1) return Level1();
    throw std::invalid_argument("velmora-solver: there is no route for level " + std::to_string(level));
}

}  // namespace solver
