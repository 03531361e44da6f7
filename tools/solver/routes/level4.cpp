// Level 4's route (see src/levels/level_c.cpp for the layout it crosses).
#include "route_steps.h"
#include "routes.h"

namespace solver {

namespace {

// A shot cuciak walks on, and hurts, until its death is played out.
Condition CuciakGone(int slot) {
    return [slot](const GameState& g) { return !g.Cuciak[static_cast<size_t>(slot)].Present; };
}

}  // namespace

std::vector<Step> Level4Route() {
    return {
        Shoot(EnemyKind::BotB, 0, "Bot B1 in the start yard"),
        Go(0, 140, "north along the yard, clear of the plate"),
        Turn(-100, 150, "face the strip west"),
        Leap(-100, 150, 100, "over the strip's plate"),
        Go(-150, 150, "to the strip's corner"),
        Turn(-150, 300, "face the lane north"),
        Leap(-150, 300, 100, "over the lane's plate"),
        JumpOnto(-150, 350, 30, "up onto the grid walkway"),
        Leap(-50, 350, 100, "across the walkway's gap"),
        Turn(50, 350, "face the vent"),
        WaitGeyser(0, "wait for the first geyser to rest"),
        Leap(50, 350, 100, "over the plate onto the vent"),
        Go(75, 352, "along the vent"),
        JumpOnto(75, 420, 50, "up onto the perch"),
        ShootDown(EnemyKind::Cuciak, 0, "the first cuciak on its terrace"),
        Until(CuciakGone(0), "until its death is played out"),
        Leap(175, 420, 100, "across onto the terrace"),
        Go(225, 425, "along the terrace"),
        Go(222, 560, "north over the turntables, clear of the kerb"),
        Leap(225, 670, 100, "over the lane's plate"),
        Leap(225, 770, 100, "across the lane's gap"),
        Go(300, 795, "down onto the row"),
        Leap(400, 795, 100, "over the first plate"),
        Leap(500, 795, 100, "over the second plate"),
        Go(515, 795, "to the row's end, in sight of the pit"),
        ShootDown(EnemyKind::Cuciak, 1, "the second cuciak in its pit"),
        Until(CuciakGone(1), "until its death is played out"),
        Leap(600, 795, 100, "down into the pit"),
        Go(650, 795, "across the pit's front row"),
        JumpOnto(700, 795, -25, "first step of the climb"),
        JumpOnto(750, 795, 5, "top of the climb"),
        ShootDown(EnemyKind::Golem, 0, "the golem on its terrace"),
        JumpOnto(800, 770, 20, "up onto the walkway"),
        Leap(950, 770, 100, "across the walkway's gap"),
        Turn(1000, 722, "face the geyser"),
        WaitGeyser(1, "wait for the second geyser to rest"),
        Go(1000, 722, "through the geyser onto the terrace"),
        Go(1020, 720, "to the terrace's east edge"),
        Turn(1125, 720, "face the lane east"),
        Leap(1125, 720, 100, "over the plate off the terrace"),
        Shoot(EnemyKind::BotB, 1, "Bot B2 on its column"),
        Leap(1225, 720, 100, "across the lane's first gap"),
        Leap(1325, 720, 100, "across the second gap"),
        Go(1325, 625, "south along the column"),
        Go(1440, 620, "off the edge, down onto the ledge"),
        Leap(1525, 620, 100, "over the ledge's plate"),
        Go(1628, 620, "off the edge, down into the lava pit"),
        Leap(1725, 620, 100, "between the towers over the plate"),
        JumpOnto(1775, 645, -135, "first step up"),
        JumpOnto(1825, 670, -110, "second step up"),
        Exit(1875, 670, "to the exit diamond"),
    };
}

}  // namespace solver
