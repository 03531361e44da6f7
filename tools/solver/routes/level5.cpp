// Level 5's route (see src/levels/level_d.cpp for the layout it crosses).
#include <algorithm>
#include <cmath>

#include "engine/trig.h"
#include "route_steps.h"
#include "routes.h"

namespace solver {

namespace {

// The run through the first gate: from the foot of the yard's top rows up to
// the alcove under the terrace, then the jump up onto it.
constexpr float kRunX = 20, kRunFromZ = 160, kRunToZ = 358;
constexpr float kWalk = 2.2f * 2.4f;  // the alien's walk per time unit

// Hops over a plate take off 50 short of its centre: the keys reach the walk a
// frame late, so at long frames the alien still takes a step of up to 11 on the
// ground first, and the plate reaches 25 from its centre.
constexpr float kPlateReach = 50;

// The brain over the yard drifts straight on and turns right whenever the
// point 20 ahead of it leaves its rectangle. Following that rule ahead of
// time tells whether it stays clear of the alien running north through the
// gate from now on: its touch reaches 38 either way, so keep 44 in X or Z.
bool BrainClearOfTheRun(const GameState& g) {
    const Enemy& b = g.Magic[0];
    float x = b.X, z = b.Z, ty = b.TY;
    const float step = 0.25f, speed = g.SpeedFactor;
    for (float t = 0; t <= 50; t += step) {
        const float az = std::min(kRunFromZ + kWalk * t, kRunToZ);
        if (std::fabs(x - kRunX) <= 44 && std::fabs(z - az) <= 44) return false;
        const float px = x + 20 * engine::Sin(ty), pz = z + 20 * engine::Cos(ty);
        if (px < b.X1 || px > b.X2 || pz < b.Z1 || pz > b.Z2) ty += step * speed * 0.03f * b.Rych;
        x += step * b.Rych * speed * 0.4f * engine::Sin(ty);
        z += step * b.Rych * speed * 0.4f * engine::Cos(ty);
    }
    return true;
}

// The alien is in the first geyser's column from about 26 to 40 time units
// into the run (the timer grows 0.72 a unit, quiet to 40, erupting to 80):
// go while it has just fallen quiet, or when it is about to stop.
bool FirstGeyserLetsThrough(const GameState& g) {
    const ObjRec& v = g.ObjGejzir[0];
    return v.Erupting ? v.Timer > 64 : v.Timer < 10;
}

}  // namespace

std::vector<Step> Level5Route() {
    return {
        Go(0, 100, "north from the start tile"),
        Go(kRunX, 125, "onto the line through the gate"),
        Go(kRunX, kRunFromZ, "to the foot of the yard's top rows, out of the brain's reach"),
        Shoot(EnemyKind::BotB, 0, "Bot B0 on the terrace beyond the gate"),
        Turn(kRunX, 345, "face the gate"),
        Until([](const GameState& g) { return FirstGeyserLetsThrough(g) && BrainClearOfTheRun(g); },
              "wait for the geyser to rest and the brain to drift aside"),
        JumpOver(kRunX, 400, 20, 52, "through the gate and up onto Bot B0's terrace"),
        Go(65, 460, "across the terrace to the slalom's foot"),
        JumpOver(65, 520, 40, 52, "up onto the slalom"),
        Go(65, 620, "up the west side past the east plate"),
        Go(115, 620, "across the free row"),
        Go(115, 720, "up the east side past the west plate"),
        JumpOver(115, 770, 60, 52, "up onto the link"),
        Go(115, 815, "to the link's corner"),
        Go(155, 820, "east along the link"),
        Shoot(EnemyKind::BotA, 0, "Bot A0 on its terrace"),
        Turn(265, 820, "face along the link"),
        JumpOver(215, 820, 60, kPlateReach, "over the link's plate"),
        Go(415, 820, "east along the terrace's front row"),
        Go(465, 792, "onto the pier"),
        // Board while the platform is at the pier: the ride south decides nothing
        // about the phase it had when the level began.
        WaitPlatformZ(0, 725, 760, 1, "wait for the platform at the pier"),
        Board(0, "onto the platform"),
        Turn(465, 560, "face south"),
        WaitPlatformZ(0, 600, 622, -1, "ride south until it nears the landing"),
        Go(468, 568, "off onto the south landing"),
        Go(515, 555, "east onto the column"),
        Go(515, 525, "to the second gate"),
        Turn(515, 400, "face the second gate"),
        WaitGeyser(1, "wait for the second geyser to rest"),
        JumpOver(515, 360, 35, kPlateReach, "through the second gate and over the column's plate"),
        Go(515, 262, "down onto the ledge"),
        Go(715, 260, "east along the ledge"),
        Shoot(EnemyKind::BotA, 1, "Bot A1 in its block"),
        Shoot(EnemyKind::BotB, 1, "Bot B1 on the plaza"),
        Shoot(EnemyKind::BotB, 2, "Bot B2 on the plaza"),
        Go(765, 262, "to the ledge's end"),
        Go(815, 268, "down into Bot A1's block"),
        Go(815, 75, "south along the block's west side"),
        Go(865, 70, "onto the plaza row"),
        JumpOver(915, 70, 10, kPlateReach, "over the plaza's plate"),
        Go(1015, 70, "to the foot of the stairs"),
        JumpOver(1065, 70, 35, 52, "up the first flight"),
        Go(1100, 70, "in line along the first flight"),
        JumpOver(1165, 70, 35, kPlateReach, "over the stair plate"),
        JumpOver(1265, 70, 60, 52, "up the second flight"),
        Go(1365, 70, "along the second flight"),
        JumpOver(1415, 70, 85, 52, "up to the top"),
        Exit(1465, 70, "to the exit diamond"),
    };
}

}  // namespace solver
