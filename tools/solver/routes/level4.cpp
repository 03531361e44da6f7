// Level 4's route (see src/levels/level_c.cpp for the layout it crosses).
#include "route_steps.h"
#include "routes.h"

namespace solver {

namespace {

// A shot cuciak walks on, and hurts, until its death is played out.
Condition CuciakGone(int slot) {
    // Captures the slot by value, since the condition is kept in a Step and tested on later
    // frames, long after this call has returned. It only reads Present, so a slot that holds no
    // cuciak yet counts as gone at once; the route therefore uses it right after the ShootDown for
    // the same slot.
    return [slot](const GameState& g) { return !g.Cuciak[static_cast<size_t>(slot)].Present; };
}

}  // namespace

// The steps run in list order, and each one counts on the alien standing roughly where the step
// before left it, so moving a point or a reach also affects the steps after it. A Hop ends on
// landing without checking the spot, which is why some are followed by a Go that walks the rest:
// Hop(225, 680, 100) may take off from about z 580 and come down short, and Go(225, 680) closes
// the gap.
std::vector<Step> Level4Route() {
    // Turn comes before WaitGeyser so that the alien already faces its way when the geyser rests
    // and none of the pause goes on turning. The WalkUntil onto the first turntable tests Falling
    // and JumpDown besides the height, because AlienY drops below 40 while the alien is still in
    // the air, and the next Hop needs it standing.
    return {
        Shoot(EnemyKind::BotB, 0, "Bot B1 in the start yard"),
        Go(0, 140, "north along the yard, clear of the plate"),
        Turn(-100, 150, "face the strip west"),
        Hop(-100, 150, 100, "over the strip's plate"),
        Go(-150, 150, "to the strip's corner"),
        Turn(-150, 300, "face the lane north"),
        Hop(-150, 300, 100, "over the lane's plate"),
        Hop(-150, 350, 52, "up onto the grid walkway"),
        Hop(-50, 350, 100, "across the walkway's gap"),
        Turn(50, 350, "face the vent"),
        WaitGeyser(0, "wait for the first geyser to rest"),
        Hop(50, 350, 100, "over the plate onto the vent"),
        Go(75, 352, "along the vent"),
        Hop(75, 420, 52, "up onto the perch"),
        ShootDown(EnemyKind::Cuciak, 0, "the first cuciak on its terrace"),
        Until(CuciakGone(0), "until its death is played out"),
        Hop(175, 420, 100, "across onto the terrace"),
        Go(225, 425, "along the terrace"),
        WalkUntil(225, 470, [](const GameState& g) { return g.AlienY < 40 && !g.Falling && !g.JumpDown; },
                  "off the terrace onto the first turntable"),
        Hop(225, 570, 100, "from the first turntable to the second"),
        Hop(225, 680, 100, "from the second turntable down onto the lane"),
        Go(225, 680, "to the lane's first tile"),
        Hop(225, 780, 100, "over the lane's plate"),
        Go(300, 795, "down onto the row"),
        Hop(400, 795, 100, "over the first plate"),
        Hop(500, 795, 100, "over the second plate"),
        Go(515, 795, "to the row's end, in sight of the pit"),
        ShootDown(EnemyKind::Cuciak, 1, "the second cuciak in its pit"),
        Until(CuciakGone(1), "until its death is played out"),
        Hop(600, 795, 100, "down into the pit"),
        Go(650, 795, "across the pit's front row"),
        Hop(700, 795, 52, "first step of the climb"),
        Hop(750, 795, 52, "top of the climb"),
        ShootDown(EnemyKind::Golem, 0, "the golem on its terrace"),
        Hop(850, 770, 100, "up onto the walkway"),
        Hop(925, 720, 100, "across the walkway's gap onto its last tile"),
        Turn(1000, 722, "face the geyser"),
        WaitGeyser(1, "wait for the second geyser to rest"),
        Go(1000, 722, "through the geyser onto the terrace"),
        Go(1020, 720, "to the terrace's east edge"),
        Turn(1125, 720, "face the lane east"),
        Hop(1125, 720, 100, "over the plate off the terrace"),
        Shoot(EnemyKind::BotB, 1, "Bot B2 on its column"),
        Hop(1225, 720, 100, "across the lane's first gap"),
        Hop(1325, 720, 100, "across the second gap"),
        Go(1325, 625, "south along the column"),
        Go(1405, 620, "down onto the ledge"),
        Hop(1500, 620, 95, "over the ledge's plate"),
        HopToTurningLeft(1625, 620, -160, 100, "off the edge, down into the lava pit"),
        Hop(1725, 620, 100, "between the towers over the plate"),
        Hop(1825, 620, 100, "across and up onto the first step"),
        Go(1840, 620, "along the first step, the view past the towers"),
        Hop(1825, 670, 52, "up onto the second step"),
        Exit(1875, 670, "to the exit diamond"),
    };
}

}  // namespace solver
