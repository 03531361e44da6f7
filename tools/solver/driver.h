// A closed-loop driver for a headless game: each frame it looks at the game
// state and decides which keys to hold in the next frame, working through a
// route of steps (walk to a point, jump onto a tile, shoot an enemy, wait for a
// geyser or a platform). Because it steers by the state, the same route works
// at any frame time.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "engine/scancodes.h"

namespace solver {

enum class Kind {
    Goto,         // walk to (x, z)
    Jump,         // walk towards the tile at (x, z), jump, until standing at height y
    Shoot,        // turn to and shoot enemy `slot` of `enemy` until it has stopped moving
    WaitGeyser,   // stand until geyser `slot` is quiet and far from erupting
    WaitPlatform, // stand until moving platform `slot` is between z and y (as Z bounds)
    Board,        // walk onto the middle of moving platform `slot`, wherever it is
    Turn,         // turn on the spot to face (x, z)
    Exit,         // walk to (x, z) until the level number changes
    Leap,         // walk towards (x, z), take off `reach` short of it, land within 12 of it
    Until,        // stand still until `until` holds (a platform's place, a geyser's phase)
    WalkUntil,    // walk towards (x, z) until `until` holds
    ShootDown,    // turn to and shoot enemy `slot` of `enemy` until its life is gone (for the
                  // kinds that never stop being Active: cuciaks and golems)
    LeapAhead,    // turn on the spot to face (x, z), jump from where the alien stands and
                  // keep the heading through the air; done on landing
    ShootInDen,   // ShootDown, aiming at the middle of the enemy's area: in an area
                  // hardly wider than its body it walks in circles, and a lead misses
    LeapOver,     // walk towards (x, z), take off `reach` short of it, keep the heading
                  // through the air; done on landing, wherever that is (also from a
                  // turning platform)
    Cross,        // walk to (x, z) as Goto does, also over turning platforms, which turn
                  // the alien right as fast as the keys can turn it left; done too when
                  // the level ends on the way (an exit diamond at (x, z))
    Hop,          // as Leap, but done on landing wherever it lands; standing on a
                  // turning platform, wait for it to turn the alien towards (x, z), then jump
    HopTo,        // jump to land on (x, z) at height y: take off within `reach` of it, let go of
                  // forward once over it; on a turning platform wait for it to turn the alien
                  // towards (x, z) first. Landing anywhere else fails.
    JumpOver,     // walk towards (x, z), take off on the run `reach` short of it, steer in the
                  // air while it is ahead, until landed at height y or above
    ShootAt,      // turn to (x, z) and fire whenever ready until `until` holds
    GoSpinning,   // walk to (x, z) over turning platforms, turning right only
    LeapAnyRate,  // Leap, taking off as soon as the heading is as close as the keys can set it
    JumpAnyRate,  // Jump, likewise
    ShootHarmless, // shoot enemy `slot` of `enemy` until its life is gone and it can hurt no more
    HopOver,      // jump from where the alien stands to (x, z), once `until` holds (if given);
                  // from a turning platform wait for it to turn the alien that way; in the air
                  // walk on only until above the point; done on landing, which must be at height
                  // y. x may be NaN: straight along Z, keeping the alien's X
};

enum class EnemyKind { BotA, BotB, Cuciak, Golem, Robot, Magic };
constexpr int kEnemyKinds = 6;

using Condition = std::function<bool(const GameState&)>;

struct Step {
    Kind kind;
    float x = 0, z = 0, y = 0;
    EnemyKind enemy = EnemyKind::BotA;
    int slot = 0;
    const char* note = "";
    Condition until;
    float reach = 0;  // Leap: the take-off distance from (x, z); ShootAt: the spread
};

// The enemy record of a kind's slot.
const Enemy& EnemyOf(const GameState& g, EnemyKind kind, int slot);

using Keys = std::array<bool, engine::key::StateSize>;

class Driver {
public:
    explicit Driver(std::vector<Step> route) : route_(std::move(route)) {}

    // Called after every shown frame; returns the keys for the next frame.
    Keys Decide(const GameState& g);

    bool Finished() const { return finished_; }
    bool Failed() const { return !failure_.empty(); }
    const std::string& Failure() const { return failure_; }
    size_t StepIndex() const { return step_; }
    int ShotsFired() const { return shots_; }

private:
    float Face(const GameState& g, float x, float z, Keys& k) const;
    void Aim(const GameState& g, const Step& s, Keys& k) const;
    float TurnerBand(const GameState& g) const;
    float FaceOnTurner(const GameState& g, float x, float z, Keys& k) const;
    void Aim(const GameState& g, EnemyKind kind, int slot, Keys& k) const;
    void FireAt(const GameState& g, float x, float z, float spread, Keys& k) const;
    float AimLed(const GameState& g, const Step& s, Keys& k) const;
    float AimAt(const GameState& g, float px, float pz, Keys& k) const;
    bool DoStep(const GameState& g, const Step& s, Keys& k);
    enum class Flight { Grounded, InAir, Landed };
    Flight HoldHeadingInFlight(const GameState& g, Keys& k);
    bool DoHopOver(const GameState& g, const Step& s, Keys& k);
    void Track(const GameState& g);

    std::vector<Step> route_;
    size_t step_ = 0;
    bool finished_ = false;
    std::string failure_;
    int frames_ = 0;
    bool toggle_ = false;
    float infoTime_ = 0;
    int16_t startLevel_ = -1;
    int shots_ = 0;
    bool hopping_ = false;  // Hop: the alien has left the ground during this step
    bool hopOverAirborne_ = false;  // HopOver: the alien has left the ground
    // ShootHarmless: where the target has been lately, a running mean.
    float orbitX_ = 0, orbitZ_ = 0;
    bool orbitValid_ = false;
    float stuckTime_ = 0;  // ShootHarmless: time units spent unable to turn onto the target
    float lastCooldown_ = 0;
    bool airborne_ = false;  // LeapAhead, LeapOver: the jump has left the ground
    // HopTo: the step the flags below belong to, whether the alien faces the mark
    // on a turning platform, and whether it has left the ground.
    size_t hopStep_ = static_cast<size_t>(-1);
    bool hopAligned_ = false;
    bool hopAirborne_ = false;
    bool jumped_ = false;  // JumpOver: the jump has left the ground
    // Enemy positions of the last frame, for leading the shots.
    struct Seen {
        float X = 0, Z = 0, vx = 0, vz = 0;
        bool valid = false;
    };
    std::array<std::array<Seen, 7>, kEnemyKinds> seen_{};
};

}  // namespace solver
