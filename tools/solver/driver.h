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

// What a step does, in four groups: walking, jumping, shooting and waiting.
enum class Kind {
    // Walking.
    Goto,  // walk to (x, z)
    Exit,  // walk to (x, z) until the level number changes
    // Walk to (x, z) as Goto does, also over turning platforms, which turn the alien right as
    // fast as the keys can turn it left; done too when the level ends on the way (an exit
    // diamond at (x, z)).
    Cross,
    GoSpinning,  // walk to (x, z) over turning platforms, turning right only
    Board,  // walk onto the middle of moving platform `slot`, wherever it is
    Turn,  // turn on the spot to face (x, z)
    WalkUntil,  // walk towards (x, z) until `until` holds
    // Jumping: a jump towards (x, z), as `jump` says (JumpPlan).
    Jump,
    // Shooting.
    Shoot,  // turn to and shoot enemy `slot` of `enemy` until it has stopped moving
    // Turn to and shoot enemy `slot` of `enemy` until its life is gone (for the kinds that
    // never stop being Active: cuciaks and golems).
    ShootDown,
    // ShootDown, aiming at the middle of the enemy's area: in an area hardly wider than its
    // body it walks in circles, and a lead misses.
    ShootInDen,
    ShootAt,  // turn to (x, z) and fire, when within `spread` of it, until `until` holds
    ShootHarmless,  // shoot enemy `slot` of `enemy` until its life is gone and it can hurt no more
    // Waiting.
    WaitGeyser,  // stand until geyser `slot` is quiet and far from erupting
    WaitPlatform,  // stand until moving platform `slot` is between z and y (as Z bounds)
    Until,  // stand still until `until` holds (a platform's place, a geyser's phase)
};

// A jump is three choices: how it takes off, what it does in the air, and
// when the step is done. At long frames a turning step of the keys (0.07 x
// 2.4 rad per time unit) is so coarse that the heading settles up to 0.6 of a
// step off the point (Face's dead band), so the take-off allowance is the
// larger of 0.1 rad and 0.6 of a turning step + 0.01.
enum class TakeOff {
    // Jump at once from where it stands, whichever way it faces: the flight turns it towards
    // (x, z), so the view from behind starts where the alien faced (off a floor behind).
    AsFacing,
    // Walk towards (x, z) while facing it within twice the allowance; jump once facing it
    // within the allowance, within `reach` of it and not within `nearest` (from there a short
    // landing walks the rest).
    Reach,
    // Walk, and jump within `reach`, only while facing (x, z) within the allowance; on a
    // turning platform, wait for it to turn the alien towards the point, then jump.
    ReachFacing,
    // Face (x, z) within the larger of 0.12 and 0.7 of a turning step (the flight corrects the
    // rest), jump within `reach` of where the step already asked for puts the alien; on a
    // turning platform, wait until it turns the alien towards the point, then hold the turn
    // back while running up.
    ReachRough,
    // Walk while roughly facing (x, z), jump facing it within the allowance within `reach`; on a
    // turning platform, face it against the spin and jump at `reach`.
    RunUp,
    // Walk while roughly facing (x, z), jump while walking within `reach` (a standing jump
    // lands short).
    OnTheRun,
    // Turn on the spot to face (x, z), or on a turning platform wait for it to turn the alien
    // that way; jump from where it stands once no turn is needed and `until` (if given) holds.
    Standing,
};
enum class Flight {
    Steer,  // face (x, z), forward held
    HoldHeading,  // forward held, no steering: the take-off heading
    // Forward held, facing (x, z) while it lies ahead (past it, facing it would turn back).
    SteerWhileAhead,
    // Face (x, z) and walk on until within a step and a half of it, then drop onto it.
    LetGoNear,
    // Face (x, z) and walk on while it lies more than a step and a half ahead along the
    // heading.
    LetGoAbreast,
    // LetGoNear, then turn left (right) on the way down: the view from behind swings off the
    // floor just left before the drop takes the eye down past it.
    LetGoNearTurnLeft,
    LetGoNearTurnRight,
};
enum class Done {
    NearPoint,  // standing within 12 of (x, z), by a jump or on foot
    AtHeight,  // standing at height y or above, by a jump or on foot
    Landed,  // on the first landing, wherever that is
    LandedHigh,  // on a landing at height y or above; a lower landing jumps again
    // On the first landing, which must be within 30 of (x, z) at height y: anywhere else
    // fails the route.
    LandedOnPoint,
};
struct JumpPlan {
    TakeOff takeOff = TakeOff::Reach;
    Flight flight = Flight::Steer;
    Done done = Done::Landed;
    float reach = 0;  // the take-off distance from (x, z)
    float nearest = 0;  // no take-off within this of (x, z)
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
    JumpPlan jump;  // Jump
    float spread = 0;  // ShootAt: how far off the point a shot may go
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
    float TurnerBand(const GameState& g) const;
    float FaceOnTurner(const GameState& g, float x, float z, Keys& k) const;
    float FireAt(const GameState& g, float x, float z, float spread, Keys& k) const;
    float AimLed(const GameState& g, EnemyKind kind, int slot, Keys& k) const;
    void Track(const GameState& g);

    // One step's keys for this frame; true once the step is done.
    bool DoStep(const GameState& g, const Step& s, Keys& k);
    bool Walk(const GameState& g, const Step& s, Keys& k) const;
    bool GoSpinning(const GameState& g, const Step& s, Keys& k) const;
    bool Jump(const GameState& g, const Step& s, Keys& k);
    void Fly(const GameState& g, const Step& s, Keys& k) const;
    bool Land(const GameState& g, const Step& s);
    void TakeOffKeys(const GameState& g, const Step& s, Keys& k);
    void TurnerTakeOffKeys(const GameState& g, const Step& s, Keys& k);
    bool Shoot(const GameState& g, const Step& s, Keys& k);
    bool ShootHarmless(const GameState& g, const Step& s, Keys& k);
    bool Wait(const GameState& g, const Step& s) const;

    std::vector<Step> route_;
    size_t step_ = 0;
    bool finished_ = false;
    std::string failure_;
    int frames_ = 0;
    bool toggle_ = false;
    float infoTime_ = 0;
    int16_t startLevel_ = -1;
    int shots_ = 0;
    float lastCooldown_ = 0;
    // What a step keeps from frame to frame, cleared as the route moves on to the next step.
    struct Scratch {
        bool airborne = false;  // Jump: the alien has left the ground
        bool aligned = false;  // Jump: a turning platform has turned the alien towards the point
        // ShootHarmless: where the target has been lately, a running mean, and
        // the time units spent unable to turn onto it.
        float orbitX = 0, orbitZ = 0;
        bool orbitValid = false;
        float stuckTime = 0;
    } scratch_;
    // Enemy positions of the last frame, for leading the shots.
    struct Seen {
        float X = 0, Z = 0, vx = 0, vz = 0;
        bool valid = false;
    };
    std::array<std::array<Seen, 7>, kEnemyKinds> seen_{};
};

}  // namespace solver
