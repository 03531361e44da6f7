// The driver's steering rules. Headings follow the game: heading h points along
// (sin h, cos h) and growing h turns right.
#include "driver.h"

#include <cmath>
#include <cstring>

#include "core/checked_index.h"
#include "engine/trig.h"
#include "world/collision.h"

namespace solver {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kShotSpeed = 4.0f * 2.4f;  // units per time unit at the walking speed factor
constexpr float kTargetWidth = 9;  // how far off an enemy's middle a shot still hits

float Wrap(float a) {
    while (a > kPi) a -= 2 * kPi;
    while (a < -kPi) a += 2 * kPi;
    return a;
}

bool InAir(const GameState& g) { return g.JumpUp || g.JumpDown || g.Falling; }

// Standing on a turning platform, as the game's floor test finds it (which
// also turns the alien).
bool OnAnyTurningPlatform(const GameState& g) {
    const float probe = FloorProbe(g);
    for (int i = 0, last = LoopEnd(g.ObjF, g.LastF, "ObjF"); i <= last; ++i)
        if (OnTurningPlatform(g, g.ObjF[static_cast<size_t>(i)], probe)) return true;
    return false;
}

// Standing on a floor whose top is at y: small tiles and turning platforms let
// the alien come to rest up to one frame's drop above their top, or 2 below it.
bool StandsAt(const GameState& g, float y) {
    return g.AlienY > y - 3 && g.AlienY < y + g.Tools.TimeScale(4.1f * g.SpeedFactor) + 0.5f;
}

// A moving platform lies under the alien.
bool OverMovingPlatform(const GameState& g) {
    for (int i = 0; i <= g.LastA; ++i) {
        const ObjRec& a = g.ObjA[static_cast<size_t>(i)];
        if (std::fabs(a.X - g.AlienX) < 40 && std::fabs(a.Z - g.AlienZ) < 40) return true;
    }
    return false;
}

// The take-off allowance: how closely a jump at a distance faces the point.
// At long frames a turning step is so coarse that the heading settles up to
// 0.6 of a step off (Face's dead band); the allowance takes that in.
float TakeOffAllowance(const GameState& g) {
    return std::fmax(0.1f, 0.6f * g.Tools.TimeScale(g.SpeedFactor * 0.07f) + 0.01f);
}

// The distance to (x, z) from where the alien stands once the step already
// asked for is made: a jump key acts only after it.
float PendingDistance(const GameState& g, float x, float z) {
    const float pending = g.WalkFwd ? g.Tools.TimeScale(g.SpeedFactor * 2.2f) : 0.0f;
    return std::hypot(x - (g.AlienX + pending * engine::Sin(g.AlienAngle)),
                      z - (g.AlienZ + pending * engine::Cos(g.AlienAngle)));
}

// The point of a jump: (x, z), or straight along Z from the alien when x is NaN.
float JumpX(const GameState& g, const Step& s) { return std::isnan(s.x) ? g.AlienX : s.x; }

}  // namespace

const Enemy& EnemyOf(const GameState& g, EnemyKind kind, int slot) {
    const size_t i = static_cast<size_t>(slot);
    switch (kind) {
        case EnemyKind::BotA: return g.BotA.at(i);
        case EnemyKind::BotB: return g.BotB.at(i);
        case EnemyKind::Cuciak: return g.Cuciak.at(i);
        case EnemyKind::Golem: return g.Golem.at(i);
        case EnemyKind::Robot: return g.Robot.at(i);
        case EnemyKind::Magic: return g.Magic.at(i);
    }
    return g.BotA.at(i);
}

// Turns towards (x, z) and returns the remaining heading error. The dead band
// of 0.6 of a turning step keeps the heading from flicking left and right.
float Driver::Face(const GameState& g, float x, float z, Keys& k) const {
    // The keys of a frame reach the movement one frame later (KeyDo sets the
    // requests after the movement steps ran), so steer from where the alien
    // will be once the requests already made have been carried out.
    const float step = g.Tools.TimeScale(g.SpeedFactor * 0.07f);
    const float heading = g.AlienAngle + (g.TurnRight ? step : 0.0f) - (g.TurnLeft ? step : 0.0f);
    const float walk = g.WalkFwd ? g.Tools.TimeScale(g.SpeedFactor * 2.2f) : 0.0f;
    const float ax = g.AlienX + walk * engine::Sin(g.AlienAngle);
    const float az = g.AlienZ + walk * engine::Cos(g.AlienAngle);
    const float want = std::atan2(x - ax, z - az);
    float err = Wrap(want - heading);
    // A point straight behind always turns right, or the sign of the error
    // would flip with every step across the back.
    if (std::fabs(err) > kPi - step) err = std::fabs(err);
    if (err > step * 0.6f) k[engine::key::Right] = true;
    else if (err < -step * 0.6f) k[engine::key::Left] = true;
    return err;
}

// Turns towards (x, z) and fires once facing it within `spread` of it there.
// Returns the heading error.
float Driver::FireAt(const GameState& g, float x, float z, float spread, Keys& k) const {
    const float err = Face(g, x, z, k);
    const float d = std::hypot(x - g.AlienX, z - g.AlienZ);
    const float tolerance = std::atan2(spread, d);
    if (std::fabs(err) < tolerance && g.ShotCooldown == 0) k[engine::key::M] = true;
    return err;
}

// Turns to where enemy `slot` of `kind` will be when a shot fired now arrives,
// and fires once the heading is within the target's width. Returns the
// heading error.
float Driver::AimLed(const GameState& g, EnemyKind kind, int slot, Keys& k) const {
    const Enemy& e = EnemyOf(g, kind, slot);
    const Seen& seen = seen_[static_cast<size_t>(kind)][static_cast<size_t>(slot)];
    float px = e.X, pz = e.Z;
    for (int it = 0; it < 3; ++it) {
        const float d = std::hypot(px - g.AlienX, pz - g.AlienZ);
        const float t = d / kShotSpeed;
        px = e.X + seen.vx * t;
        pz = e.Z + seen.vz * t;
    }
    return FireAt(g, px, pz, kTargetWidth, k);
}

void Driver::Track(const GameState& g) {
    const float dt = g.Tools.TimeScale(1);
    auto track = [dt](Seen& s, const Enemy& e) {
        if (s.valid && dt > 0) {
            s.vx = (e.X - s.X) / dt;
            s.vz = (e.Z - s.Z) / dt;
        }
        s.X = e.X;
        s.Z = e.Z;
        s.valid = true;
    };
    const float last[kEnemyKinds] = {g.BotALast, g.BotBLast, g.CuciakLast, g.GolemLast, g.RobotLast, g.MagicLast};
    for (int kind = 0; kind < kEnemyKinds; ++kind)
        for (int i = 0; i <= static_cast<int>(last[kind]) && i < 7; ++i)
            track(seen_[static_cast<size_t>(kind)][static_cast<size_t>(i)],
                  EnemyOf(g, static_cast<EnemyKind>(kind), i));
}

// The dead band of the heading on a turning platform: more than half of what
// the platform turns the alien in a frame, so the turn always stops inside it.
float Driver::TurnerBand(const GameState& g) const {
    return std::fmax(0.6f * g.Tools.TimeScale(g.SpeedFactor * 0.07f), 0.06f);
}

// Facing on a turning platform: it turns the alien right as fast as the keys
// turn it, so a turn left only holds the heading. Turn right, with the platform
// alone or with the key too (the long way round when the point lies to the
// left), and hold the heading with the left key once it faces the point.
float Driver::FaceOnTurner(const GameState& g, float x, float z, Keys& k) const {
    const float step = g.Tools.TimeScale(g.SpeedFactor * 0.07f);
    const float want = std::atan2(x - g.AlienX, z - g.AlienZ);
    const float err = Wrap(want - g.AlienAngle - (g.TurnRight ? step : 0.0f));
    if (std::fabs(err) <= TurnerBand(g)) k[engine::key::Left] = true;
    else if (err < 0 || err > 0.5f) k[engine::key::Right] = true;
    return err;
}

bool Driver::DoStep(const GameState& g, const Step& s, Keys& k) {
    switch (s.kind) {
        case Kind::Goto:
        case Kind::Exit:
        case Kind::Cross:
        case Kind::GoSpinning:
        case Kind::Board:
        case Kind::Turn:
        case Kind::WalkUntil: return Walk(g, s, k);
        case Kind::Jump: return Jump(g, s, k);
        case Kind::Shoot:
        case Kind::ShootDown:
        case Kind::ShootInDen:
        case Kind::ShootAt:
        case Kind::ShootHarmless: return Shoot(g, s, k);
        case Kind::WaitGeyser:
        case Kind::WaitPlatform:
        case Kind::Until: return Wait(g, s);
    }
    return false;
}

bool Driver::Walk(const GameState& g, const Step& s, Keys& k) const {
    const float walk = g.Tools.TimeScale(2.4f * 2.2f);  // one frame's walk
    const float dx = s.x - g.AlienX, dz = s.z - g.AlienZ;
    const float dist = std::sqrt(dx * dx + dz * dz);
    const bool arrived = dist < 0.6f * walk + 1.5f;
    switch (s.kind) {
        case Kind::Goto:
        case Kind::Exit: {
            if (s.kind == Kind::Exit && g.LevelNo != startLevel_) return true;
            if (s.kind == Kind::Goto && arrived && !InAir(g)) return true;
            const float err = Face(g, s.x, s.z, k);
            // Walk while roughly facing the point; turn on the spot otherwise.
            if (std::fabs(err) < 0.45f && !arrived) k[engine::key::Up] = true;
            if (s.kind == Kind::Exit && arrived) k[engine::key::Up] = false;
            return false;
        }
        case Kind::Cross: {
            if (g.LevelNo != startLevel_) return true;
            if (arrived && !InAir(g)) return true;
            if (!InAir(g) && OnAnyTurningPlatform(g)) {
                const float err = FaceOnTurner(g, s.x, s.z, k);
                if (std::fabs(err) < 0.3f) k[engine::key::Up] = true;
                return false;
            }
            const float err = Face(g, s.x, s.z, k);
            if (std::fabs(err) < 0.45f) k[engine::key::Up] = true;
            return false;
        }
        case Kind::GoSpinning: return GoSpinning(g, s, k);
        case Kind::Board: {
            const ObjRec& a = g.ObjA[static_cast<size_t>(s.slot)];
            const float bx = a.X - g.AlienX, bz = a.Z - g.AlienZ;
            if (std::sqrt(bx * bx + bz * bz) < 0.6f * walk + 3.0f && !InAir(g)) return true;
            const float err = Face(g, a.X, a.Z, k);
            if (std::fabs(err) < 0.45f) k[engine::key::Up] = true;
            return false;
        }
        case Kind::Turn: {
            const float err = Face(g, s.x, s.z, k);
            return std::fabs(err) < g.Tools.TimeScale(g.SpeedFactor * 0.07f);
        }
        case Kind::WalkUntil: {
            if (s.until(g)) return true;
            const float err = Face(g, s.x, s.z, k);
            if (std::fabs(err) < 0.45f) k[engine::key::Up] = true;
            return false;
        }
        default: return false;
    }
}

bool Driver::GoSpinning(const GameState& g, const Step& s, Keys& k) const {
    const float walk = g.Tools.TimeScale(2.4f * 2.2f);
    const float dx = s.x - g.AlienX, dz = s.z - g.AlienZ;
    const float dist = std::sqrt(dx * dx + dz * dz);
    if (dist < 0.6f * walk + 1.5f && !InAir(g)) return true;
    const float step = g.Tools.TimeScale(g.SpeedFactor * 0.07f);
    // The spin of this frame: two collision calls on a turning platform.
    const bool spinning = OnAnyTurningPlatform(g);
    const float spin = spinning ? 2 * g.Tools.TimeScale(g.SpeedFactor * 2 / 57.3f) : 0.0f;
    const float heading = g.AlienAngle + spin + (g.TurnRight ? step : 0.0f) - (g.TurnLeft ? step : 0.0f);
    const float ax = g.AlienX + (g.WalkFwd ? walk * engine::Sin(g.AlienAngle) : 0.0f);
    const float az = g.AlienZ + (g.WalkFwd ? walk * engine::Cos(g.AlienAngle) : 0.0f);
    const float err = Wrap(std::atan2(s.x - ax, s.z - az) - heading);
    if (std::fabs(err) <= step * 0.6f) {
        if (spinning) k[engine::key::Left] = true;  // hold against the spin
    } else if (err > 0 || spinning) {
        // note: on a turning platform a point to the left is reached by
        // turning right the long way round; a small error is kept and
        // walked out instead.
        if (err > 0 || err < -0.3f) k[engine::key::Right] = true;
        else k[engine::key::Left] = true;
    } else {
        k[engine::key::Left] = true;
    }
    if (std::fabs(err) < 0.45f && dist >= 0.6f * walk + 1.5f) k[engine::key::Up] = true;
    return false;
}

bool Driver::Jump(const GameState& g, const Step& s, Keys& k) {
    if (InAir(g)) {
        scratch_.airborne = true;
        Fly(g, s, k);
        return false;
    }
    if (scratch_.airborne) {
        scratch_.airborne = false;
        if (Land(g, s)) return true;
        if (Failed()) return false;
    }
    const float x = JumpX(g, s);
    const float dx = x - g.AlienX, dz = s.z - g.AlienZ;
    if (s.jump.done == Done::NearPoint && std::sqrt(dx * dx + dz * dz) < 12) return true;
    if (s.jump.done == Done::AtHeight && g.AlienY >= s.y - 0.01f) return true;
    TakeOffKeys(g, s, k);
    return false;
}

// The keys in the air.
void Driver::Fly(const GameState& g, const Step& s, Keys& k) const {
    const float x = JumpX(g, s);
    const float dx = x - g.AlienX, dz = s.z - g.AlienZ;
    const float dist = std::sqrt(dx * dx + dz * dz);
    // A key reaches the movement one frame late: a step and a half of walking.
    const float lead = 1.5f * g.Tools.TimeScale(g.SpeedFactor * 2.2f);
    switch (s.jump.flight) {
        case Flight::Steer:
            Face(g, x, s.z, k);
            k[engine::key::Up] = true;
            return;
        case Flight::HoldHeading: k[engine::key::Up] = true; return;
        case Flight::SteerWhileAhead:
            k[engine::key::Up] = true;
            if (dist > 15) {
                Keys steer{};
                if (std::fabs(Face(g, x, s.z, steer)) < kPi / 2) {
                    k = steer;
                    k[engine::key::Up] = true;
                }
            }
            return;
        case Flight::LetGoNear:
        case Flight::LetGoNearTurnLeft:
        case Flight::LetGoNearTurnRight:
        case Flight::LetGoAbreast: {
            // Steer in the air (a take-off from a turning platform is only as
            // true as its last turn), then drop onto the point.
            Face(g, x, s.z, k);
            const bool walkOn = s.jump.flight == Flight::LetGoAbreast
                                    ? dx * engine::Sin(g.AlienAngle) + dz * engine::Cos(g.AlienAngle) > lead
                                    : dist > lead + 1;
            if (walkOn) k[engine::key::Up] = true;
            const bool turnLeft = s.jump.flight == Flight::LetGoNearTurnLeft;
            const bool turnRight = s.jump.flight == Flight::LetGoNearTurnRight;
            if (!walkOn && (turnLeft || turnRight)) {  // over the point: turn on the way down
                k[engine::key::Left] = turnLeft;
                k[engine::key::Right] = turnRight;
            }
            // Only the walking step catches a moving platform, and in the frame the
            // descent hands over to the fall both move the alien: at long frames
            // that can carry it through a platform's window. Coming down over one,
            // slow motion keeps the last steps short (the platform slows with it).
            const bool descending = (g.JumpDown || g.Falling) && !g.JumpUp;
            const float fastest = g.Tools.TimeScale(2.4f * 4);
            if (descending && OverMovingPlatform(g) && g.AlienY - s.y < 3 * fastest + 10 && g.SlowMo > 1)
                k[engine::key::RShift] = true;
            return;
        }
    }
}

// A landing: true when it ends the step; a landing that fails the route says why.
bool Driver::Land(const GameState& g, const Step& s) {
    switch (s.jump.done) {
        case Done::NearPoint:
        case Done::AtHeight: return false;  // judged where it stands
        case Done::Landed: return true;
        case Done::LandedHigh: return g.AlienY >= s.y - 0.01f;  // else it fell short: try again
        case Done::LandedOnPoint: {
            const float dx = JumpX(g, s) - g.AlienX, dz = s.z - g.AlienZ;
            if (std::sqrt(dx * dx + dz * dz) < 30 && StandsAt(g, s.y)) return true;
            failure_ = "the jump of step " + std::to_string(step_) + " (" + s.note + ") came down at " +
                       std::to_string(g.AlienX) + " " + std::to_string(g.AlienY) + " " + std::to_string(g.AlienZ) +
                       ", not at height " + std::to_string(s.y);
            return false;
        }
    }
    return false;
}

// The keys on the ground, up to and with the take-off.
void Driver::TakeOffKeys(const GameState& g, const Step& s, Keys& k) {
    const JumpPlan& j = s.jump;
    // Whichever way the alien faces, on a turning platform too.
    if (j.takeOff == TakeOff::AsFacing) {
        if (!s.until || s.until(g)) k[engine::key::Space] = true;
        return;
    }
    if (j.takeOff != TakeOff::Reach && j.takeOff != TakeOff::OnTheRun && OnAnyTurningPlatform(g)) {
        TurnerTakeOffKeys(g, s, k);
        return;
    }
    const float x = JumpX(g, s);
    const float dx = x - g.AlienX, dz = s.z - g.AlienZ;
    const float dist = std::sqrt(dx * dx + dz * dz);
    const float allowance = TakeOffAllowance(g);
    const float err = Face(g, x, s.z, k);
    switch (j.takeOff) {
        case TakeOff::AsFacing: return;  // taken above
        case TakeOff::Reach: {
            if (std::fabs(err) < 2 * allowance) k[engine::key::Up] = true;
            const bool farEnough = j.nearest <= 0 || dist > j.nearest;
            if (std::fabs(err) < allowance && dist < j.reach && farEnough) k[engine::key::Space] = true;
            return;
        }
        case TakeOff::ReachFacing:
            if (std::fabs(err) < allowance) {
                k[engine::key::Up] = true;
                if (dist < j.reach) k[engine::key::Space] = true;
            }
            return;
        case TakeOff::ReachRough: {
            // Face the mark; the flight corrects what the turning steps cannot.
            const float aim = std::fmax(0.12f, 0.7f * g.Tools.TimeScale(g.SpeedFactor * 0.07f));
            if (std::fabs(err) < std::fmax(0.2f, aim)) k[engine::key::Up] = true;
            if (std::fabs(err) < aim && PendingDistance(g, x, s.z) < j.reach) k[engine::key::Space] = true;
            return;
        }
        case TakeOff::RunUp:
            if (std::fabs(err) < 0.45f) k[engine::key::Up] = true;
            if (std::fabs(err) < allowance && dist < j.reach) k[engine::key::Space] = true;
            return;
        case TakeOff::OnTheRun:
            if (std::fabs(err) < 0.45f) {
                k[engine::key::Up] = true;
                if (g.WalkFwd && dist < j.reach) k[engine::key::Space] = true;
            }
            return;
        case TakeOff::Standing:
            // Take off only in a frame that needs no turn, so the heading is within
            // the dead band of the target's direction at every frame time.
            if ((!s.until || s.until(g)) && !k[engine::key::Left] && !k[engine::key::Right]) {
                k[engine::key::Up] = true;
                k[engine::key::Space] = true;
            }
            return;
    }
}

// The take-off from a turning platform, which turns the alien right by
// `call` in each of the two collision calls of a frame, as fast as the keys
// turn it: the turning keys cannot hold against it to the left, and the keys
// pressed now act only after the next frame's turn.
void Driver::TurnerTakeOffKeys(const GameState& g, const Step& s, Keys& k) {
    const JumpPlan& j = s.jump;
    const float x = JumpX(g, s);
    const float dx = x - g.AlienX, dz = s.z - g.AlienZ;
    const float dist = std::sqrt(dx * dx + dz * dz);
    const float call = g.Tools.TimeScale(g.SpeedFactor * 2 / 57.3f);
    const float spin = 2 * call;  // a frame's turn
    const float want = std::atan2(dx, dz);
    auto jump = [&] {
        k[engine::key::Up] = true;
        k[engine::key::Space] = true;
    };
    switch (j.takeOff) {
        case TakeOff::ReachFacing: {
            // Jump when the next frame's turn brings the heading onto the point.
            const float turn = g.Tools.TimeScale(g.SpeedFactor * 0.07f);
            const float heading = g.AlienAngle + spin + (g.TurnRight ? turn : 0.0f) - (g.TurnLeft ? turn : 0.0f);
            if (std::fabs(Wrap(want - heading)) <= spin * 0.5f) jump();
            return;
        }
        case TakeOff::ReachRough:
            // Wait until the heading it will walk with faces the mark, then hold
            // the turn back with the left key while running up and jumping.
            if (!scratch_.aligned) {
                if (std::fabs(Wrap(want - (g.AlienAngle + spin))) > call) return;
                scratch_.aligned = true;
            }
            k[engine::key::Left] = true;
            k[engine::key::Up] = true;
            if (PendingDistance(g, x, s.z) < j.reach) k[engine::key::Space] = true;
            return;
        case TakeOff::RunUp: {
            const float err = FaceOnTurner(g, x, s.z, k);
            if (std::fabs(err) <= TurnerBand(g)) {
                k[engine::key::Up] = dist >= j.reach;
                if (dist < j.reach + 2) k[engine::key::Space] = true;
            }
            return;
        }
        case TakeOff::Standing: {
            // Let the platform carry the heading round (it turns the alien in the
            // frame the keys reach it and in the frame of the take-off) and go
            // when it will point at the target.
            const float turnTakeOff = 2 * g.Tools.TimeScale(2.3f * 2 / 57.3f);
            const float err = Wrap(want - (g.AlienAngle + spin + turnTakeOff));
            if ((!s.until || s.until(g)) && std::fabs(err) <= spin / 2 + 1e-4f) jump();
            return;
        }
        case TakeOff::Reach:
        case TakeOff::OnTheRun:
        case TakeOff::AsFacing: return;  // these take off as off a platform
    }
}

bool Driver::Shoot(const GameState& g, const Step& s, Keys& k) {
    switch (s.kind) {
        case Kind::Shoot: {
            const Enemy& e = EnemyOf(g, s.enemy, s.slot);
            if (!e.Active) return true;  // fallen and no longer dangerous
            if (!(e.Zivot > 0)) return false;  // dying: wait for the fall to end
            AimLed(g, s.enemy, s.slot, k);
            return false;
        }
        case Kind::ShootDown: {
            if (!(EnemyOf(g, s.enemy, s.slot).Zivot > 0)) return true;
            AimLed(g, s.enemy, s.slot, k);
            return false;
        }
        case Kind::ShootInDen: {
            const Enemy& e = EnemyOf(g, s.enemy, s.slot);
            if (!(e.Zivot > 0)) return true;
            const float cx = (e.X1 + e.X2) / 2, cz = (e.Z1 + e.Z2) / 2;
            // Fire while the heading is within the den's half-width of its middle.
            FireAt(g, cx, cz, 22, k);
            return false;
        }
        case Kind::ShootAt:
            if (s.until(g)) return true;
            FireAt(g, s.x, s.z, s.spread, k);
            return false;
        case Kind::ShootHarmless: return ShootHarmless(g, s, k);
        default: return false;
    }
}

bool Driver::ShootHarmless(const GameState& g, const Step& s, Keys& k) {
    const Enemy& e = EnemyOf(g, s.enemy, s.slot);
    const bool lifeGone = !(e.Zivot > 0);
    bool harmless = lifeGone;  // a robot strikes only while it has life
    // Bots hurt until their collapse has ended; a cuciak walks on, and
    // touches, until its death has played; a golem falls at once.
    if (s.enemy == EnemyKind::BotA || s.enemy == EnemyKind::BotB) harmless = !e.Active;
    if (s.enemy == EnemyKind::Cuciak || s.enemy == EnemyKind::Golem) harmless = lifeGone && !e.Present;
    if (harmless) return true;
    if (lifeGone) return false;
    // A robot kept at the edge of its area by its steering circles
    // there: a shot led along its momentary course misses, a shot at
    // the middle of its circle finds it.
    Scratch& m = scratch_;
    const float blend = std::fmin(1.0f, g.Tools.TimeScale(1) / 20);
    if (!m.orbitValid) m.orbitX = e.X, m.orbitZ = e.Z;
    m.orbitX += (e.X - m.orbitX) * blend;
    m.orbitZ += (e.Z - m.orbitZ) * blend;
    m.orbitValid = true;
    const float err =
        s.enemy == EnemyKind::Robot ? FireAt(g, m.orbitX, m.orbitZ, kTargetWidth, k) : AimLed(g, s.enemy, s.slot, k);
    // A turning key moves the heading in whole steps, which may skip a
    // far, slow target for good; slow motion turns in finer steps, so
    // spend a little of the reserve once the keys have been stuck off
    // target for a while.
    const bool stuck = !k[engine::key::Left] && !k[engine::key::Right] && !k[engine::key::M] && g.ShotCooldown == 0;
    m.stuckTime = stuck ? m.stuckTime + g.Tools.TimeScale(1) : 0;
    // note: aiming leaves the last 8 of the reserve for landings.
    if (stuck && m.stuckTime > 8 && g.SlowMo > 8) {
        k[engine::key::RShift] = true;
        k[err > 0 ? engine::key::Right : engine::key::Left] = true;
    }
    return false;
}

bool Driver::Wait(const GameState& g, const Step& s) const {
    switch (s.kind) {
        case Kind::WaitGeyser: {
            const ObjRec& gz = g.ObjGejzir[static_cast<size_t>(s.slot)];
            return !gz.Erupting && gz.Timer < gz.Period * 0.3f;
        }
        case Kind::WaitPlatform: {
            const ObjRec& a = g.ObjA[static_cast<size_t>(s.slot)];
            const bool inside = a.Z >= s.z && a.Z <= s.y;
            return inside && (s.x == 0 || (s.x > 0) == a.ZUp);
        }
        case Kind::Until: return s.until(g);
        default: return false;
    }
}

Keys Driver::Decide(const GameState& g) {
    Keys k{};
    ++frames_;
    if (finished_ || Failed()) return k;
    if (std::strcmp(g.Screen, "levelinfo") == 0) {
        // The intermission takes Space only after 50 time units; from then on
        // press it on every other frame until play begins.
        infoTime_ += g.Tools.TimeScale(1);
        if (infoTime_ > 49) {
            toggle_ = !toggle_;
            k[engine::key::Space] = toggle_;
        }
        return k;
    }
    if (std::strcmp(g.Screen, "play") != 0 || !g.LevelStarted) return k;
    if (startLevel_ < 0) startLevel_ = g.LevelNo;
    Track(g);
    if (g.AlienDead) {
        failure_ = "the alien died at step " + std::to_string(step_) + " (" + route_[step_].note + ")";
        return k;
    }
    if (g.AlienY + 85 < -100) {  // the camera's world bottom: the exit prompt comes up
        failure_ = "the alien fell out of the level at step " + std::to_string(step_) + " (" +
                   route_[step_].note + ")";
        return k;
    }
    if (g.ShotCooldown > lastCooldown_) ++shots_;
    lastCooldown_ = g.ShotCooldown;
    while (step_ < route_.size()) {
        Keys sk{};
        if (!DoStep(g, route_[step_], sk)) {
            k = sk;
            break;
        }
        ++step_;
        scratch_ = Scratch{};
    }
    if (step_ >= route_.size()) finished_ = true;
    return k;
}

}  // namespace solver
