// Level 1's route (see src/levels/level_a.cpp for the layout it crosses).
#include "route_steps.h"
#include "routes.h"

namespace solver {

// Builds the walk through the level as a flat list of steps, each relying on the alien being where
// the one before left it. Shots come before the walk into that enemy's ground, and hazards that
// come and go are handled as a turn, a wait and then a move. The last stretch rides moving
// platform 0 north and ends at the exit.
std::vector<Step> Level1Route() {
    // Slots count from 0 and the notes from 1, so slot 1 of BotA is Bot A2. The Turn before
    // WaitGeyser aims at the same point as the Go after it, (450, -290), so the quiet spell isn't
    // spent turning. Both platform waits ask for heading 1: boarding needs it between -700 and
    // -655, around the row at -675, and stepping off needs it between -640 and -620.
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
        Turn(450, -290, "face the geyser"),
        WaitGeyser(0, "wait for the geyser to rest"),
        Go(450, -290, "past the geyser"),
        Shoot(EnemyKind::BotB, 0, "Bot B1 in the south rows"),
        Go(450, -390, "down into the south column"),
        Go(450, -672, "south along the column"),
        Go(160, -675, "west along the row to the platform"),
        // Board while the platform is at the row and on its way north.
        WaitPlatformZ(0, -700, -655, 1, "wait for the platform"),
        Board(0, "onto the platform"),
        Turn(100, -400, "face the way off the platform"),
        WaitPlatformZ(0, -640, -620, 1, "ride north until it nears the far side"),
        Go(100, -540, "off onto the way to the exit"),
        Exit(96, -379, "to the exit diamond"),
    };
}

}  // namespace solver
