// Level 2's route (see src/levels/level_b.cpp for the layout it crosses).
#include "route_steps.h"
#include "routes.h"

namespace solver {

std::vector<Step> Level2Route() {
    return {
        Go(50, 40, "north-east off the start tile, the wash-house ahead"),
        ShootDown(EnemyKind::Cuciak, 0, "the cuciak waking in the wash-house"),
        Go(50, 90, "north, clear of the lava plate"),
        Go(140, 100, "east to the terrace's foot"),
        Until([](const GameState& g) { return g.BotB[0].Z > 240; }, "until Bot B1 is at the far side"),
        JumpOnto(225, 125, 25, "up onto Bot B1's terrace"),
        Shoot(EnemyKind::BotB, 0, "Bot B1 on its terrace"),
        Go(320, 175, "across the terrace to the catwalk"),
        Go(520, 175, "out along the catwalk, beyond Bot B2's reach"),
        Shoot(EnemyKind::BotB, 1, "Bot B2 on its walk"),
        Go(600, 175, "along the catwalk"),
        Go(630, 175, "the blue diamond"),
        Go(665, 175, "to the lava plate"),
        LeapAhead(800, 175, "over the lava plate"),
        Go(790, 175, "to the walk's east end"),
        // A leap well out into the pit, so that the camera behind the alien
        // comes down clear of the walk.
        LeapAhead(990, 175, "down onto the raised landing in the pit"),
        Go(905, 225, "down off its west side to the pit's floor"),
        ShootDown(EnemyKind::Cuciak, 1, "the cuciak in its den"),
        Until([](const GameState& g) { return !g.Cuciak[1].Present; }, "until it has fallen"),
        Go(902, 150, "into the den"),
        Go(1125, 150, "east along the row to the arrow"),
        Go(1125, 405, "north up the corridor to the geyser"),
        Shoot(EnemyKind::BotB, 2, "Bot B3 on its row"),
        Turn(1125, 500, "face the geyser"),
        WaitGeyser(0, "wait for the geyser to rest"),
        Go(1125, 495, "past the geyser to the corridor's end"),
        WalkUntil(1125, 600, [](const GameState& g) { return g.AlienZ > 520; }, "onto the turning platform"),
        Go(1250, 550, "swing east with it and drop onto the row"),
        Go(1270, 550, "to the lava plate"),
        LeapAhead(1400, 550, "over the lava plate"),
        Go(1490, 550, "to the row's end, out of the golem's reach"),
        ShootDown(EnemyKind::Golem, 0, "the golem in its yard"),
        Go(1525, 575, "up the staggered way"),
        Go(1625, 650, "up the staggered way"),
        Go(1675, 700, "into the golem's yard"),
        Go(1675, 900, "north out of the yard"),
        Go(1675, 1110, "down onto the dock"),
        // Board while the platform comes back to the dock.
        WaitPlatformZ(0, 1165, 1200, -1, "wait for the platform"),
        Board(0, "onto the platform"),
        Turn(1675, 1400, "face the exit"),
        // Towards the front edge, stopping two frames' walk short of 32 ahead of the
        // platform's middle: the keys act a frame late, so the alien ends up about
        // 32 ahead at every frame time, 8 short of the edge.
        WalkUntil(1675, 1400,
                  [](const GameState& g) {
                      return g.AlienZ - g.ObjA[0].Z > 32 - 2 * g.Tools.TimeScale(g.SpeedFactor * 2.2f);
                  },
                  "to the platform's front edge"),
        WaitPlatformZ(0, 1268, 1300, 1, "ride north until it nears the far side"),
        Go(1675, 1330, "off onto the exit's landing"),
        Exit(1675, 1400, "to the exit diamond"),
    };
}

}  // namespace solver
