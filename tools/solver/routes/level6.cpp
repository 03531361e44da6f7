// Level 6's route (see src/levels/level_e.cpp for the layout it crosses).
#include <cmath>

#include "route_steps.h"
#include "routes.h"

namespace solver {

namespace {

constexpr float kFar = 100000;  // a point this far north gives a heading of 0 from anywhere

// Where sliding platform `slot` will be in X once the alien, jumping with the
// keys chosen now, comes down: one frame to the take-off at the walking speed
// factor, then the flight, during which the game runs at the jumping one.
float PlatformXAtLanding(const GameState& g, int slot) {
    constexpr float kFlight = 20.5f;  // time units from the take-off to the landing
    const ObjRec& a = g.ObjA[static_cast<size_t>(slot)];
    const float dt = g.Tools.TimeScale(1);
    float x = a.X;
    bool up = a.XUp;
    const int frames = 1 + static_cast<int>(std::ceil(kFlight / dt));
    for (int f = 0; f < frames; ++f) {
        const float step = dt * 1.5f * (f == 0 ? 2.4f : 2.3f);
        x += up ? step : -step;
        if (x > a.XMax) up = false;
        if (x < a.XMin) up = true;
    }
    return x;
}

// Where the alien will leave the platform it stands on: carried one more frame.
float AlienXAtTakeOff(const GameState& g, int slot) {
    const ObjRec& a = g.ObjA[static_cast<size_t>(slot)];
    const float carry = g.Tools.TimeScale(1.5f * 2.4f);
    return g.AlienX + (a.XUp ? carry : -carry);
}

// The next platform will be under the alien when it comes down.
Condition NextPlatformUnder(int from, int to) {
    return [from, to](const GameState& g) {
        return std::fabs(PlatformXAtLanding(g, to) - AlienXAtTakeOff(g, from)) < 14;
    };
}

// Walking south, the alien will stand at or north of z once it stops: the key
// reaches the movement one frame late, so stop a step early.
Condition StepsShortOf(float z) {
    return [z](const GameState& g) { return g.AlienZ - g.Tools.TimeScale(2.4f * 2.2f) <= z; };
}

}  // namespace

std::vector<Step> Level6Route() {
    return {
        // The start ledge: both Bot Bs from across the gap, then over it.
        Go(0, 40, "north on the start ledge"),
        Shoot(EnemyKind::BotB, 0, "Bot B1 in the yard"),
        Shoot(EnemyKind::BotB, 1, "Bot B2 in the yard"),
        Go(0, 75, "to the ledge's edge"),
        HopOver(0, 195, 0, "across the gap into the yard"),
        // The yard's slalom between the lava plates.
        Go(60, 200, "east, south of the first plate"),
        Go(65, 240, "north, past the second"),
        Go(145, 240, "east along the yard"),
        Go(165, 215, "to the yard's east edge"),
        HopOver(225, 200, 20, "up onto the turning stone"),
        HopOver(300, 200, 40, "up onto the geyser walk"),
        // The first geyser, crossed between eruptions.
        Turn(400, 200, "face the geyser"),
        WaitGeyser(0, "wait for the geyser to rest"),
        Go(400, 200, "through the geyser"),
        // The cuciak: woken from the walk's end, shot from out of its reach.
        WalkUntil(400, 100, StepsShortOf(124), "to the walk's end, waking the cuciak"),
        Go(400, 172, "back out of its reach"),
        ShootHarmless(EnemyKind::Cuciak, 0, "the cuciak on the terrace"),
        WalkUntil(400, 100, StepsShortOf(124), "to the walk's end again"),
        HopOver(400, 50, 60, "up onto the terrace"),
        // The golem in the court, shot from the lookout's west half. The drop
        // onto the lookout and the jump off it turn the alien in the air, so
        // that the view from behind never sinks through the terrace.
        Go(412, 62, "to the terrace's north-east corner"),
        HopToTurningRight(475, 0, -60, 100, "off its east edge, down onto the lookout"),
        Go(452, 0, "back out of the golem's dust"),
        // Fired on while in the court's middle, where its body comes to lie on the floor.
        Until([](const GameState& g) { return g.Golem[0].X > 615 && g.Golem[0].Z > 20; },
              "until the golem is in the court's middle"),
        ShootHarmless(EnemyKind::Golem, 0, "the golem in the court"),
        Go(498, -20, "to the lookout's south-east corner"),
        Turn(498, 200, "face north: the view swings south, off the terrace"),
        Until([](const GameState& g) { return g.CamSmooth.Z < -80; }, "until the view is clear of the terrace"),
        HopToFromFacing(550, 0, -50, "onto the turning stone, turning east in the air"),
        HopOver(600, 0, -70, "down into the court"),
        Go(600, 50, "north, clear of the plates"),
        // Coming onto the first stone a little left of east, its turn brings the
        // alien round to the second at once, before the view behind swings
        // through the crates on the court's north-east tile.
        Go(672, 30, "to the court's east edge, south of the crates"),
        HopOver(750, 40, -85, "down onto the first stone out"),
        HopOver(850, 50, -100, "on to the second"),
        HopOver(950, 50, -100, "to the hall's west end"),
        // The robot, shot before the walk along its pit comes into its reach.
        ShootHarmless(EnemyKind::Robot, 0, "the robot over its pit"),
        Go(972, 72, "to the hall's corner"),
        HopOver(1050, 150, -100, "onto the stone at the walk's head"),
        HopOver(1100, 150, -100, "onto the walk"),
        Go(1105, 150, "to the edge of the lava plate"),
        HopOver(1200, 150, -100, "over the plate"),
        Go(1250, 150, "along the walk past the crate wall"),
        Go(1250, 172, "to the walk's end"),
        HopOver(1250, 250, -75, "up onto the climb"),
        Go(1250, 300, "onto the small-tile bridge"),
        Go(1250, 420, "along the bridge"),
        HopOver(1245, 475, -50, "up onto the platforms' landing"),
        Go(1245, 498, "to the landing's north edge"),
        // The crossing.
        Until([](const GameState& g) { return std::fabs(g.ObjA[0].X - g.AlienX) < 12; },
              "wait for the first platform"),
        Board(0, "onto the first platform"),
        Turn(1345, kFar, "face north"),
        WalkUntil(1345, kFar, [](const GameState& g) { return g.AlienZ >= 565; }, "to its north edge"),
        HopZ(650, -50, "onto the second platform", NextPlatformUnder(0, 1)),
        ShootHarmless(EnemyKind::Golem, 1, "the golem on the plaza, from out of its dust"),
        Turn(1345, kFar, "face north again"),
        WalkUntil(1345, kFar, [](const GameState& g) { return g.AlienZ >= 665; }, "to its north edge"),
        HopZ(750, -50, "onto the third platform", NextPlatformUnder(1, 2)),
        Turn(1345, kFar, "face north again"),
        WalkUntil(1345, kFar, [](const GameState& g) { return g.AlienZ >= 765; }, "to its north edge"),
        HopZ(830, -50, "off at the west end onto the far landing",
             [](const GameState& g) { return std::fabs(AlienXAtTakeOff(g, 2) - 1245) < 18; }),
        // The plaza and its cuciak.
        Go(1185, 825, "west off the landing"),
        Go(1062, 825, "onto the plaza, waking the cuciak"),
        ShootHarmless(EnemyKind::Cuciak, 1, "the cuciak on the plaza"),
        // Turning west there, the view behind passes south of the crate tower
        // at the row's east end.
        Go(1060, 870, "to the plaza's north row, clear of the plates"),
        Go(935, 875, "west along the north row"),
        Go(925, 898, "to the plaza's north-west corner"),
        HopOver(925, 960, -25, "up onto the turning stone"),
        HopOver(925, 1030, 0, "up to the way to the geyser"),
        Go(875, 1050, "beside the geyser"),
        // The second geyser, then the plate behind it.
        Turn(845, 1100, "face the geyser"),
        WaitGeyser(1, "wait for the geyser to rest"),
        Go(845, 1100, "into the geyser"),
        HopOver(750, 1100, 0, "over the lava plate"),
        Go(728, 1100, "to the walk's west edge"),
        HopOver(650, 1100, 0, "onto the first turning stone"),
        HopOver(550, 1100, 0, "onto the second"),
        HopOver(450, 1100, 0, "between the lava beds"),
        Exit(397, 1100, "to the exit diamond"),
    };
}

}  // namespace solver
