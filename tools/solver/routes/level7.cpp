// Level 7's route (see src/levels/level_f.cpp for the layout it crosses).
#include <cmath>

#include "engine/trig.h"
#include "route_steps.h"
#include "routes.h"

namespace solver {

namespace {

// The one slot that the wait, the boarding and both conditions of the ferry leg share, so all of
// them follow the same platform. The walk to its back edge is measured from the ferry itself: with
// the ferry at Z 1670 it ends once the alien is below 1658.
constexpr int kFerry = 2;   // the east ferry of three
// No Board step takes this slot: the alien is picked up at the lift's edge, and the wait there
// reads the alien's own height. The slot matters for getting off, which needs Y above 90 and the
// lift still rising; at 95 and sinking, the wait goes on.
constexpr int kLift = 3;
// Its front edge is found relative to its moving Z: at 720 the walk ends once the alien is past
// 732. A fixed Z would not fit a platform that moves meanwhile.
constexpr int kSlider = 4;
// An index into g.Magic, not ObjA like the three above, so it must not be handed to Platform or to
// the platform steps.
constexpr int kLaneBrain = 2;

// Looks the record up anew on every call, so a condition that calls it sees the platform where it
// is at that check. The slot is not checked and has to exist in ObjA.
const ObjRec& Platform(const GameState& g, int slot) { return g.ObjA[static_cast<size_t>(slot)]; }

}  // namespace

// The steps are one chain: each starts where the one before left the alien, so moving a target
// also changes the line walked to the next. The rides depend on their order too: wait for the
// platform, board, walk to the leading edge, wait for a position in the level, step off. On the
// slider that last wait ends past Z 930, with the landing's target at 1010. The conditions capture
// nothing and read only the state passed in.
std::vector<Step> Level7Route() {
    return {
        Go(0, 110, "north from the start tile"),
        Go(30, 120, "aside, clear of the lava plate"),
        Go(30, 185, "past the lava plate"),
        Go(0, 250, "back onto the causeway's middle"),
        Shoot(EnemyKind::BotB, 0, "Bot B1 in its yard, over the brain's lane"),
        // The brain drifts across the lane; go while it is far west and
        // drifting further away, so it cannot come back in time.
        Until([](const GameState& g) {
            const Enemy& b = g.Magic[kLaneBrain];
            // Position and heading must both hold, since the alien walks the lane at X 0. A
            // negative sine of the heading means X is falling: at X -90 with a sine of -0.5 the
            // alien goes, at -90 with 0.5 or at -60 it waits. The walk has to follow directly, as
            // the answer describes this moment only.
            return b.X < -70 && engine::Sin(b.TY) < 0;
        }, "wait for the brain to drift west"),
        Go(0, 500, "through the brain's lane"),
        JumpOnto(0, 550, 0, "up into the yard"),
        Go(0, 630, "north in the yard"),
        Go(-100, 660, "west, clear of the yard's lava plate"),
        Go(-100, 745, "to the foot of the geyser step"),
        Turn(-100, 800, "face the geyser"),
        WaitGeyser(0, "wait for the geyser to rest"),
        JumpOnto(-100, 800, 25, "up onto the geyser step"),
        JumpOnto(-100, 850, 40, "up onto the rest step"),
        Go(-100, 848, "out of the geyser's column"),
        Shoot(EnemyKind::BotB, 1, "Bot B2 on the ledge"),
        JumpOnto(-100, 900, 50, "up onto the ledge"),
        Go(-50, 940, "onto the ledge's middle"),
        Go(100, 950, "east along the ledge"),
        GoSpinning(150, 950, "down onto the first turning platform"),
        GoSpinning(150, 900, "down the spinning stair"),
        GoSpinning(150, 850, "down the spinning stair"),
        GoSpinning(150, 800, "down the spinning stair"),
        GoSpinning(150, 750, "down onto the last turning platform"),
        GoSpinning(150, 700, "down onto the tile below the stair"),
        LeapAnyRate(150, 600, 100, "across the first gap"),
        // The robot comes to the west edge of its area and circles there, 15
        // about this point: a shot within 25 of it finds the robot now and then.
        ShootAt(380, 503, 25, [](const GameState& g) { return !(g.Robot[0].Zivot > 0); },
                "the robot on its terrace, from out of its reach"),
        LeapAnyRate(150, 500, 100, "across the second gap"),
        Go(195, 455, "down into the lift's yard"),
        Go(225, 425, "across the yard's corner"),
        Go(262, 400, "to the lift's edge"),
        Until([](const GameState& g) { return g.AlienY > -25; }, "wait for the lift to pick us up"),
        Go(300, 380, "to the middle of the lift"),
        WalkUntil(300, 470, [](const GameState& g) { return g.AlienZ > 398; }, "to the lift's north edge"),
        Until([](const GameState& g) { return Platform(g, kLift).Y > 90 && Platform(g, kLift).YUp; },
              "ride the lift nearly to the top"),
        Go(300, 470, "off onto the high deck"),
        Go(300, 680, "north to the deck's end"),
        WaitPlatformZ(kSlider, 690, 712, 1, "wait for the slider to turn at the deck's end"),
        Board(kSlider, "onto the slider"),
        WalkUntil(300, 1010, [](const GameState& g) { return g.AlienZ > Platform(g, kSlider).Z + 12; },
                  "to the slider's front edge"),
        Until([](const GameState& g) { return Platform(g, kSlider).Z > 930; }, "ride north"),
        Go(300, 1010, "off onto the north landing"),
        // From the landing the whole pit is in view: drop in while both twins
        // are far along it and walking away, so they come back one by one.
        Until([](const GameState& g) {
            // Slots 2 and 3 are the same two that are shot from the corner step after the drop.
            for (int i : {2, 3}) {
                const Enemy& b = g.BotB[static_cast<size_t>(i)];
                // One twin too near or heading east is enough to keep waiting; an inactive one is
                // passed over, so it can't block the route. The drop is at X 300, which leaves at
                // least 150 between it and an active twin. Twins at 120 and 90, both heading west,
                // let the alien go.
                if (b.Active && (b.X > 150 || engine::Sin(b.TY) > 0)) return false;
            }
            return true;
        }, "wait for the twins to walk off west"),
        HopToTurningLeft(300, 1100, -55, 90, "down into the twins' pit"),
        Go(400, 1100, "east, down onto the corner step out of the twins' reach"),
        Shoot(EnemyKind::BotB, 2, "the first twin"),
        Shoot(EnemyKind::BotB, 3, "the second twin"),
        Go(400, 1112, "onto the corner's north side"),
        Go(420, 1140, "round the corner, clear of its lava plate"),
        Go(450, 1170, "to the catwalk's foot"),
        Shoot(EnemyKind::BotB, 4, "Bot B5 on its plaza"),
        Go(450, 1340, "north along the catwalk"),
        Go(550, 1345, "across the plaza, clear of the crate footing's wall"),
        Go(550, 1395, "north to the plaza's corner, in line with the climb"),
        JumpAnyRate(550, 1450, -55, "first step of the climb"),
        JumpAnyRate(550, 1500, -30, "second step"),
        JumpAnyRate(550, 1550, -5, "third step"),
        JumpAnyRate(550, 1600, 20, "up to the north row"),
        Go(505, 1645, "onto the north row"),
        Go(420, 1644, "west, past the lava plate's edge"),
        Go(380, 1665, "to the ferry's side"),
        WaitPlatformZ(kFerry, 1650, 1690, 1, "wait for the east ferry"),
        Board(kFerry, "onto the east ferry"),
        WalkUntil(300, 1440, [](const GameState& g) { return g.AlienZ < Platform(g, kFerry).Z - 12; },
                  "to the ferry's back edge"),
        Until([](const GameState& g) { return Platform(g, kFerry).Z < 1545; }, "ride south"),
        Go(300, 1470, "off onto the south stop"),
        Go(312, 1480, "in line with the last gap"),
        LeapAnyRate(325, 1350, 112, "across the last gap"),
        Exit(325, 1275, "to the exit diamond"),
    };
}

}  // namespace solver
