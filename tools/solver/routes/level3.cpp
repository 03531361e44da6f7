// Level 3's route (see src/levels/level_h.cpp for the layout it crosses).
#include <cmath>

#include "route_steps.h"
#include "routes.h"

namespace solver {

namespace {

// Play has begun: the alien stands on the start tile (it starts 3 above it, and
// the Space that leaves the intermission may make it jump first). A pilot that
// plays the whole game hands over to this route on the frame the previous level
// ends, where the enemy slots still hold that level's enemies.
bool OnTheStartTile(const GameState& g) {
    return std::fabs(g.AlienX) < 1 && std::fabs(g.AlienZ) < 1 && g.AlienY >= 0 && g.AlienY <= 3 && !g.JumpUp &&
           !g.JumpDown && !g.Falling;
}
// The moving platform near the dock, on its way back to it.
bool FerryAtDock(const GameState& g) { return g.ObjA[0].X > -470 && g.ObjA[0].XUp; }
// The moving platform at its west end, still going west.
bool FerryAtWestEnd(const GameState& g) { return g.ObjA[0].X < -640 && !g.ObjA[0].XUp; }

}  // namespace

std::vector<Step> Level3Route() {
    return {
        Until(OnTheStartTile, "play begins on the start tile"),
        Shoot(EnemyKind::BotB, 0, "Bot B1 walking away beside the start tile"),
        Go(0, 140, "north along the yard between the lava plates"),
        Turn(0, 250, "face the first geyser"),
        WaitGeyser(0, "wait for the first geyser to rest"),
        HopTo(0, 200, 25, 60, "up onto the first geyser's tile"),
        Go(0, 250, "out of its column"),
        Go(50, 250, "east to the foot of the second geyser"),
        Turn(50, 350, "face the second geyser"),
        WaitGeyser(1, "wait for the second geyser to rest"),
        HopTo(50, 300, 50, 60, "up onto the second geyser's tile"),
        Go(50, 350, "out of its column"),
        Go(0, 350, "west to the foot of the gallery"),
        HopTo(0, 400, 75, 60, "up onto the gallery's west end"),
        Shoot(EnemyKind::BotA, 0, "Bot A1 on the gallery"),
        Go(250, 400, "east along the gallery"),
        Go(320, 400, "down onto the step"),
        Go(300, 462, "down onto the balcony"),
        Shoot(EnemyKind::BotA, 1, "Bot A2 on the terrace below"),
        Go(300, 475, "to the balcony's north side"),
        Go(225, 478, "down into the terrace"),
        Go(212, 580, "north past the lava column"),
        Go(200, 610, "onto the small-tile stair"),
        Go(200, 785, "down the stair onto the causeway"),
        Go(200, 825, "to the first lava plate"),
        HopTo(200, 925, -80, 95, "over the lava plate"),
        HopTo(200, 1025, -80, 95, "over the first gap"),
        Go(200, 1075, "to the second lava plate"),
        HopTo(200, 1175, -80, 95, "over the second lava plate"),
        HopTo(200, 1275, -80, 95, "over the second gap"),
        HopTo(200, 1375, -80, 95, "over the third gap"),
        Go(200, 1425, "under the brain to the corner"),
        Shoot(EnemyKind::BotB, 1, "Bot B2 on its plaza"),
        Go(100, 1425, "west to the corner's end"),
        Go(40, 1425, "down onto the plaza"),
        Go(-50, 1400, "across the plaza to its west edge"),
        HopTo(-140, 1400, -80, 75, "up onto the first turning platform"),
        HopTo(-160, 1315, -55, 75, "up onto the second turning platform"),
        HopTo(-250, 1315, -30, 75, "up onto the third turning platform"),
        HopTo(-250, 1225, -30, 75, "down onto the dock"),
        Go(-250, 1125, "south along the dock"),
        Go(-300, 1125, "west to the lava plate"),
        HopTo(-400, 1125, -30, 95, "over the lava plate to the dock's end"),
        Turn(-450, 1125, "face the moving platform"),
        Until(FerryAtDock, "wait for the moving platform to come back"),
        Board(0, "onto the moving platform"),
        Turn(-700, 1125, "face the far side"),
        Until(FerryAtWestEnd, "ride west to the far side"),
        Go(-705, 1125, "off onto the far side"),
        Go(-765, 1125, "down onto the first small tile"),
        Go(-810, 1125, "down onto the second small tile"),
        Go(-850, 1140, "down onto the ledge"),
        Shoot(EnemyKind::BotB, 2, "Bot B3 on the exit row"),
        Go(-850, 1215, "down into the exit row"),
        Go(-900, 1225, "west along the row"),
        HopTo(-1000, 1225, -135, 95, "over the last lava plate"),
        Exit(-1050, 1225, "to the exit diamond"),
    };
}

}  // namespace solver
