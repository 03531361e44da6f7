// Level 8's route (see src/levels/level_g.cpp for the layout it crosses).
#include "route_steps.h"
#include "routes.h"

namespace solver {

namespace {

// Slots in g.ObjA, numbered for this level alone: level 7 has its slider in 4 and its lift in 3,
// so these stay local to the file. The slider is boarded once its X is below 745, whichever way it
// moves, and left once X is past 915, for a target at 952. The lift is boarded only below -50 and
// sinking: at -60 and rising, the wait goes on.
constexpr int kSlider = 0, kLift = 1;          // moving platforms
// Geyser slots count separately from the platform slots above, though both use 0 and 1. They also
// run against the route: the yard's geyser, slot 1, is the "first" one in the step texts, and slot
// 0 is the "second". Swapped, each wait would watch the geyser at the other end of the level. Both
// waits come after the turn and right before the crossing, so no turning is done once the geyser
// rests.
constexpr int kEastGeyser = 0, kYardGeyser = 1;  // geysers

}  // namespace

// Bot names in the step texts count from 1 and slots from 0, so Bot B1 is slot 0. After each
// cuciak is shot, the route waits until it is no longer Present before going on towards its den;
// the shot alone doesn't end that wait. The step back to (1135, -105) before the third gap
// lengthens the run to (1200, -200): from the previous target at (1150, -125) it would be about
// 90, from here it is about 115. The last Cross and the Exit share one target, because the diamond
// is where that crossing ends.
std::vector<Step> Level8Route() {
    return {
        Shoot(EnemyKind::BotB, 0, "Bot B1 in the start yard"),
        Go(50, 50, "to the yard's east column"),
        Go(50, 140, "north to the foot of the strip"),
        Turn(50, 250, "face the first geyser"),
        WaitGeyser(kYardGeyser, "wait for the first geyser to rest"),
        JumpOnto(50, 200, 25, "up onto the strip, over the geyser's vent"),
        Go(20, 300, "clear of the geyser, to the strip's west side"),
        Go(20, 500, "north along the strip, below the golem's dust and under the ledge's edge"),
        Go(5, 545, "to the strip's end"),
        LeapOver(0, 615, 85, "up onto the far corner"),
        ShootDown(EnemyKind::Golem, 0, "the golem on its ledge"),
        Go(60, 585, "along the corner"),
        Go(110, 552, "onto the north row"),
        Go(205, 550, "east to the lava plate"),
        LeapOver(310, 550, 100, "over the lava plate"),
        Go(355, 550, "to the row's gap, in the cuciak's wake distance"),
        ShootInDen(EnemyKind::Cuciak, 0, "the first cuciak in its den"),
        Until([](const GameState& g) { return !g.Cuciak[0].Present; }, "let the first cuciak die out"),
        LeapOver(460, 550, 100, "across the gap"),
        Go(530, 575, "through the den"),
        LeapOver(640, 590, 75, "up to the platform's west stop"),
        Go(690, 600, "to the stop's end"),
        Until([](const GameState& g) { return g.ObjA[kSlider].X < 745; }, "wait for the sliding platform"),
        Board(kSlider, "onto the sliding platform"),
        Turn(975, 600, "face the east stop"),
        Until([](const GameState& g) { return g.ObjA[kSlider].X > 915; }, "ride to the east stop"),
        Go(952, 600, "off onto the east stop"),
        Go(950, 585, "towards the stop's south edge"),
        LeapAhead(900, 475, "down onto the balcony, out from under the sliding platform"),
        Shoot(EnemyKind::BotB, 1, "Bot B2 on the plaza"),
        Shoot(EnemyKind::BotB, 2, "Bot B3 on the plaza"),
        Go(945, 455, "down onto the step"),
        Go(1000, 420, "down onto the plaza"),
        Go(1000, 350, "to the lift's edge"),
        Until([](const GameState& g) { return g.ObjA[kLift].Y < -50 && !g.ObjA[kLift].YUp; },
              "wait for the lift to sink below the plaza"),
        Board(kLift, "down onto the lift"),
        Turn(1000, 200, "face the look-out"),
        // Off once the lift comes back down to the look-out, so that it sinks
        // out of the view behind the alien instead of rising through it.
        Until([](const GameState& g) { return g.ObjA[kLift].Y < 170 && !g.ObjA[kLift].YUp; },
              "ride up to the top and back down to the look-out"),
        Go(1000, 235, "off onto the look-out"),
        Turn(1100, 235, "face east, the lift out of the view behind"),
        Until([](const GameState& g) { return g.BotA[0].Z < 120; }, "wait for Bot A to walk off"),
        Go(1050, 195, "down onto the ledge over the terrace"),
        Go(1060, 200, "to the ledge's middle"),
        Shoot(EnemyKind::BotA, 0, "Bot A on its terrace"),
        Go(1040, 135, "onto the terrace, clear of the lava plate"),
        Go(1070, 95, "to the terrace's east side"),
        Go(1150, 90, "down onto the east strip"),
        ShootDown(EnemyKind::Golem, 1, "the second golem, from out of its reach"),
        LeapOver(1150, -25, 100, "across the first gap"),
        LeapOver(1150, -125, 100, "across the second gap"),
        Go(1135, -105, "back to the second tile's far corner"),
        LeapOver(1200, -200, 100, "across the third gap"),
        LeapOver(1200, -300, 100, "across the fourth gap"),
        Go(1200, -345, "to the second geyser's row"),
        Turn(1300, -350, "face the second geyser"),
        WaitGeyser(kEastGeyser, "wait for the second geyser to rest"),
        Cross(1350, -350, "past the geyser, over the turning platform"),
        Go(1400, -395, "down to the bridge head"),
        Go(1440, -400, "to the bridge"),
        Go(1498, -400, "onto the bridge"),
        Cross(1613, -400, "over the bridge's turning platform"),
        Go(1689, -400, "along the bridge's far half"),
        Go(1785, -400, "off the bridge"),
        Go(1800, -445, "down onto the step over the den"),
        ShootDown(EnemyKind::Cuciak, 1, "the second cuciak in its den"),
        Until([](const GameState& g) { return !g.Cuciak[1].Present; }, "let the second cuciak die out"),
        Go(1900, -450, "down into the den"),
        Go(2000, -425, "out of the den"),
        LeapOver(2125, -425, 110, "onto the first turning platform"),
        LeapOver(2255, -425, 100, "onto the second"),
        LeapOver(2385, -425, 100, "onto the third"),
        Cross(2450, -425, "across the last turning platform to the exit diamond"),
        Exit(2450, -425, "to the exit diamond"),
    };
}

}  // namespace solver
