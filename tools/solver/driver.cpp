// The driver's steering rules. Headings follow the game: heading h points along
// (sin h, cos h) and growing h turns right.
#include "driver.h"

#include <cmath>
#include <cstring>

#include "engine/trig.h"

namespace solver {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kShotSpeed = 4.0f * 2.4f;  // units per time unit at the walking speed factor

float Wrap(float a) {
    while (a > kPi) a -= 2 * kPi;
    while (a < -kPi) a += 2 * kPi;
    return a;
}

bool InAir(const GameState& g) { return g.JumpUp || g.JumpDown || g.Falling; }

// Standing on a turning platform (the test the game's floor check makes).
// note: like a small tile, a turning platform leaves an alien that came down on
// it up to one drop above its top.
bool OnTurningPlatform(const GameState& g) {
    for (int i = 0; i <= g.LastF; ++i) {
        const ObjRec& o = g.ObjF[static_cast<size_t>(i)];
        if (std::fabs(g.AlienX - o.X) < 40 && std::fabs(g.AlienZ - o.Z) < 40 && o.Y - 23 < g.AlienY &&
            g.AlienY - g.Tools.TimeScale(4.1f * g.SpeedFactor) < o.Y)
            return true;
    }
    return false;
}

// Standing on a floor whose top is at y: small tiles and turning platforms let
// the alien come to rest up to one frame's drop above their top, or 2 below it.
bool StandsAt(const GameState& g, float y) {
    return g.AlienY > y - 3 && g.AlienY < y + g.Tools.TimeScale(4.1f * g.SpeedFactor) + 0.5f;
}

// The turning platform the alien stands on, if any.
const ObjRec* TurningPlatformUnder(const GameState& g) {
    if (InAir(g)) return nullptr;
    for (int i = 0; i <= g.LastF; ++i) {
        const ObjRec& f = g.ObjF[static_cast<size_t>(i)];
        if (std::fabs(g.AlienX - f.X) < 40 && std::fabs(g.AlienZ - f.Z) < 40 && StandsAt(g, f.Y)) return &f;
    }
    return nullptr;
}

// A moving platform lies under the alien.
bool OverMovingPlatform(const GameState& g) {
    for (int i = 0; i <= g.LastA; ++i) {
        const ObjRec& a = g.ObjA[static_cast<size_t>(i)];
        if (std::fabs(a.X - g.AlienX) < 40 && std::fabs(a.Z - g.AlienZ) < 40) return true;
    }
    return false;
}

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

// Turns towards where enemy `slot` of `kind` will be when a shot fired now
// arrives, and fires once facing it closely enough.
void Driver::Aim(const GameState& g, EnemyKind kind, int slot, Keys& k) const {
    const Enemy& e = EnemyOf(g, kind, slot);
    const Seen& seen = seen_[static_cast<size_t>(kind)][static_cast<size_t>(slot)];
    float px = e.X, pz = e.Z;
    for (int it = 0; it < 3; ++it) {
        const float d = std::hypot(px - g.AlienX, pz - g.AlienZ);
        const float t = d / kShotSpeed;
        px = e.X + seen.vx * t;
        pz = e.Z + seen.vz * t;
    }
    FireAt(g, px, pz, 9, k);
}

// Turns towards (x, z) and fires once facing it within `spread` of it.
void Driver::FireAt(const GameState& g, float x, float z, float spread, Keys& k) const {
    const float err = Face(g, x, z, k);
    const float d = std::hypot(x - g.AlienX, z - g.AlienZ);
    const float tolerance = std::atan2(spread, d);
    if (std::fabs(err) < tolerance && g.ShotCooldown == 0) k[engine::key::M] = true;
}

void Driver::Aim(const GameState& g, const Step& s, Keys& k) const { Aim(g, s.enemy, s.slot, k); }

// Turns to where enemy `slot` of `s.enemy` will be when a shot fired now
// arrives, and fires once the heading is within the target's width. Returns
// the heading error.
float Driver::AimLed(const GameState& g, const Step& s, Keys& k) const {
    const Enemy& e = EnemyOf(g, s.enemy, s.slot);
    const Seen& seen = seen_[static_cast<size_t>(s.enemy)][static_cast<size_t>(s.slot)];
    float px = e.X, pz = e.Z;
    for (int it = 0; it < 3; ++it) {
        const float d = std::hypot(px - g.AlienX, pz - g.AlienZ);
        const float t = d / kShotSpeed;
        px = e.X + seen.vx * t;
        pz = e.Z + seen.vz * t;
    }
    return AimAt(g, px, pz, k);
}

// Turns to (px, pz) and fires once the heading is within a target's width there.
float Driver::AimAt(const GameState& g, float px, float pz, Keys& k) const {
    const float err = Face(g, px, pz, k);
    const float d = std::hypot(px - g.AlienX, pz - g.AlienZ);
    const float tolerance = std::atan2(9.0f, d);
    if (std::fabs(err) < tolerance && g.ShotCooldown == 0) k[engine::key::M] = true;
    return err;
}

bool Driver::DoHopOver(const GameState& g, const Step& s, Keys& k) {
    const float tx = std::isnan(s.x) ? g.AlienX : s.x;
    const float hx = tx - g.AlienX, hz = s.z - g.AlienZ;
    if (InAir(g)) {
        hopOverAirborne_ = true;
        // Steer in the air (a take-off from a turning platform is only as true
        // as its last turn), and walk on while the point lies more than a step
        // and a half ahead along the heading: a key reaches the movement one
        // frame late.
        Face(g, tx, s.z, k);
        const float ahead = hx * engine::Sin(g.AlienAngle) + hz * engine::Cos(g.AlienAngle);
        if (ahead > 1.5f * g.Tools.TimeScale(g.SpeedFactor * 2.2f)) k[engine::key::Up] = true;
        // Only the walking step catches a moving platform, and in the frame the
        // descent hands over to the fall both move the alien: at long frames
        // that can carry it through a platform's window. Coming down over one,
        // slow motion keeps the last steps short (the platform slows with it).
        const bool descending = (g.JumpDown || g.Falling) && !g.JumpUp;
        const float fastest = g.Tools.TimeScale(2.4f * 4);
        if (descending && OverMovingPlatform(g) && g.AlienY - s.y < 3 * fastest + 10 && g.SlowMo > 1)
            k[engine::key::RShift] = true;
        return false;
    }
    if (hopOverAirborne_) {
        hopOverAirborne_ = false;
        // Small tiles and turning platforms do not lift an alien that came down
        // less than a drop above their top, so it may stand that much higher.
        const float drop = g.Tools.TimeScale(4.1f * g.SpeedFactor);
        if (g.AlienY < s.y - 1 || g.AlienY > s.y + drop + 1) {
            failure_ = std::string("the hop came down at height ") + std::to_string(g.AlienY) + " instead of " +
                       std::to_string(s.y) + " (" + s.note + ")";
            return false;
        }
        return true;
    }
    const bool ready = !s.until || s.until(g);
    if (OnTurningPlatform(g)) {
        // A turning platform turns the alien (two collision calls a frame) in
        // the frame the keys reach it and in the frame of the take-off; the
        // turning keys cannot hold against it to the left, so let it carry the
        // heading round and go when it will point at the target.
        const float turnNow = 2 * g.Tools.TimeScale(g.SpeedFactor * 2 / 57.3f);
        const float turnTakeOff = 2 * g.Tools.TimeScale(2.3f * 2 / 57.3f);
        const float err = Wrap(std::atan2(hx, hz) - (g.AlienAngle + turnNow + turnTakeOff));
        if (ready && std::fabs(err) <= turnNow / 2 + 1e-4f) {
            k[engine::key::Up] = true;
            k[engine::key::Space] = true;
        }
        return false;
    }
    const float err = Face(g, tx, s.z, k);
    const float band = 0.6f * g.Tools.TimeScale(g.SpeedFactor * 0.07f);
    if (ready && std::fabs(err) <= band) {
        k[engine::key::Up] = true;
        k[engine::key::Space] = true;
    }
    return false;
}

// A jump that keeps its take-off heading: forward held and no steering while in
// the air, landed on the first frame back on the ground.
Driver::Flight Driver::HoldHeadingInFlight(const GameState& g, Keys& k) {
    if (InAir(g)) {
        airborne_ = true;
        k[engine::key::Up] = true;
        return Flight::InAir;
    }
    if (!airborne_) return Flight::Grounded;
    airborne_ = false;
    return Flight::Landed;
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
    const float walk = g.Tools.TimeScale(2.4f * 2.2f);  // one frame's walk
    const float dx = s.x - g.AlienX, dz = s.z - g.AlienZ;
    const float dist = std::sqrt(dx * dx + dz * dz);
    switch (s.kind) {
        case Kind::Goto:
        case Kind::Exit: {
            if (s.kind == Kind::Exit && g.LevelNo != startLevel_) return true;
            if (s.kind == Kind::Goto && dist < 0.6f * walk + 1.5f && !InAir(g)) return true;
            const float err = Face(g, s.x, s.z, k);
            // Walk while roughly facing the point; turn on the spot otherwise.
            if (std::fabs(err) < 0.45f && dist >= 0.6f * walk + 1.5f) k[engine::key::Up] = true;
            if (s.kind == Kind::Exit && dist < 0.6f * walk + 1.5f) k[engine::key::Up] = false;
            return false;
        }
        case Kind::Jump: {
            if (!InAir(g) && g.AlienY >= s.y - 0.01f) return true;
            const float err = Face(g, s.x, s.z, k);
            // At long frames a turning step is so coarse that the heading settles
            // up to 0.6 of a step off (Face's dead band); take off within that.
            const float turn = g.Tools.TimeScale(g.SpeedFactor * 0.07f);
            const float aim = turn > 0.2f ? 0.6f * turn + 0.01f : 0.1f;
            if (std::fabs(err) < std::fmax(0.2f, 2 * aim) || InAir(g)) k[engine::key::Up] = true;
            // Take off at the tile's foot: walls block 42 from a tile's centre,
            // so at 52 the alien is at the foot or already held against it.
            if (!InAir(g) && std::fabs(err) < aim && dist < 52) k[engine::key::Space] = true;
            return false;
        }
        case Kind::Shoot: {
            const Enemy& e = EnemyOf(g, s.enemy, s.slot);
            if (!e.Active) return true;  // fallen and no longer dangerous
            if (!(e.Zivot > 0)) return false;  // dying: wait for the fall to end
            Aim(g, s, k);
            return false;
        }
        case Kind::Hop: {
            if (InAir(g)) {
                hopping_ = true;
                Face(g, s.x, s.z, k);
                k[engine::key::Up] = true;
                return false;
            }
            if (hopping_) {
                hopping_ = false;
                return true;
            }
            if (OnTurningPlatform(g)) {
                // The turntable turns the alien right, twice its own turn per frame
                // (the collision test runs twice); the keys of this frame act after
                // the next frame's turn, so jump when that turn brings the heading
                // onto the point.
                const float spin = 2 * g.Tools.TimeScale(g.SpeedFactor * 2 / 57.3f);
                const float step = g.Tools.TimeScale(g.SpeedFactor * 0.07f);
                const float heading =
                    g.AlienAngle + spin + (g.TurnRight ? step : 0.0f) - (g.TurnLeft ? step : 0.0f);
                const float err = Wrap(std::atan2(dx, dz) - heading);
                if (std::fabs(err) <= spin * 0.5f) {
                    k[engine::key::Up] = true;
                    k[engine::key::Space] = true;
                }
                return false;
            }
            // Walk and jump only once facing the point as closely as the turning
            // step allows (at long frames the heading settles up to 0.6 of a step off).
            const float err = Face(g, s.x, s.z, k);
            const float tolerance = std::fmax(0.1f, 0.6f * g.Tools.TimeScale(g.SpeedFactor * 0.07f) + 0.01f);
            if (std::fabs(err) < tolerance) {
                k[engine::key::Up] = true;
                if (dist < s.reach) k[engine::key::Space] = true;
            }
            return false;
        }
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
        case Kind::WaitGeyser: {
            const ObjRec& gz = g.ObjGejzir[static_cast<size_t>(s.slot)];
            return !gz.Erupting && gz.Timer < gz.Period * 0.3f;
        }
        case Kind::Leap: {
            if (!InAir(g) && dist < 12) return true;
            const float err = Face(g, s.x, s.z, k);
            if (std::fabs(err) < 0.2f || InAir(g)) k[engine::key::Up] = true;
            if (!InAir(g) && std::fabs(err) < 0.1f && dist < s.reach) k[engine::key::Space] = true;
            return false;
        }
        case Kind::Until:
            return s.until(g);
        case Kind::WalkUntil: {
            if (s.until(g)) return true;
            const float err = Face(g, s.x, s.z, k);
            if (std::fabs(err) < 0.45f) k[engine::key::Up] = true;
            return false;
        }
        case Kind::HopTo: {
            if (hopStep_ != step_) {
                hopStep_ = step_;
                hopAligned_ = false;
                hopAirborne_ = false;
            }
            if (InAir(g)) {
                hopAirborne_ = true;
                // Steer for the mark and walk on until over it, then drop onto it.
                Face(g, s.x, s.z, k);
                if (dist > 1.5f * g.Tools.TimeScale(g.SpeedFactor * 2.2f) + 1) k[engine::key::Up] = true;
                return false;
            }
            if (hopAirborne_) {
                if (dist < 30 && StandsAt(g, s.y)) return true;
                failure_ = "the hop of step " + std::to_string(step_) + " (" + s.note + ") landed at " +
                           std::to_string(g.AlienX) + " " + std::to_string(g.AlienY) + " " +
                           std::to_string(g.AlienZ);
                return false;
            }
            // Take-off is decided on where the alien stands once the step already
            // asked for is made: the jump key acts only after it.
            const float pending = g.WalkFwd ? g.Tools.TimeScale(g.SpeedFactor * 2.2f) : 0.0f;
            const float ahead = std::hypot(s.x - (g.AlienX + pending * engine::Sin(g.AlienAngle)),
                                           s.z - (g.AlienZ + pending * engine::Cos(g.AlienAngle)));
            if (TurningPlatformUnder(g)) {
                // The platform turns the alien by one step per collision call, two calls
                // a frame, and the keys pressed now act only after the next frame: wait
                // until the heading it will walk with faces the mark, then hold the turn
                // back with the left key while running up and jumping.
                const float call = g.Tools.TimeScale(g.SpeedFactor * 2 / 57.3f);
                if (!hopAligned_) {
                    const float err = Wrap(std::atan2(dx, dz) - (g.AlienAngle + 2 * call));
                    if (std::fabs(err) > call) return false;
                    hopAligned_ = true;
                }
                k[engine::key::Left] = true;
                k[engine::key::Up] = true;
                if (ahead < s.reach) k[engine::key::Space] = true;
                return false;
            }
            // Face the mark; the flight corrects what the turning steps cannot.
            const float err = Face(g, s.x, s.z, k);
            const float aim = std::fmax(0.12f, 0.7f * g.Tools.TimeScale(g.SpeedFactor * 0.07f));
            if (std::fabs(err) < std::fmax(0.2f, aim)) k[engine::key::Up] = true;
            if (std::fabs(err) < aim && ahead < s.reach) k[engine::key::Space] = true;
            return false;
        }
        case Kind::JumpOver: {
            if (InAir(g)) {
                jumped_ = true;
                k[engine::key::Up] = true;
                // Steer while the point is still ahead; past it, facing it would turn back.
                if (dist > 15) {
                    Keys steer{};
                    if (std::fabs(Face(g, s.x, s.z, steer)) < kPi / 2) {
                        k = steer;
                        k[engine::key::Up] = true;
                    }
                }
                return false;
            }
            if (jumped_) {
                jumped_ = false;
                if (g.AlienY >= s.y - 0.01f) return true;  // else it fell short: try again
            }
            // Take off on the run (a standing jump lands short), turning on the way.
            const float err = Face(g, s.x, s.z, k);
            if (std::fabs(err) < 0.45f) {
                k[engine::key::Up] = true;
                if (g.WalkFwd && dist < s.reach) k[engine::key::Space] = true;
            }
            return false;
        }
        case Kind::ShootAt:
            if (s.until(g)) return true;
            FireAt(g, s.x, s.z, s.reach, k);
            return false;
        case Kind::GoSpinning: {
            if (dist < 0.6f * walk + 1.5f && !InAir(g)) return true;
            const float step = g.Tools.TimeScale(g.SpeedFactor * 0.07f);
            // The spin of this frame: two collision calls on a turning platform,
            // whose standing window (that of the tiles) grows with the frame time.
            const float drop = g.Tools.TimeScale(4.1f * g.SpeedFactor);
            bool spinning = false;
            for (int i = 0; i <= g.LastF; ++i) {
                const ObjRec& f = g.ObjF[static_cast<size_t>(i)];
                spinning |= std::fabs(f.X - g.AlienX) < 40 && std::fabs(f.Z - g.AlienZ) < 40 &&
                            f.Y - 23 < g.AlienY && g.AlienY - drop < f.Y;
            }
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
        case Kind::LeapAnyRate:
        case Kind::JumpAnyRate: {
            const bool leap = s.kind == Kind::LeapAnyRate;
            if (!InAir(g) && (leap ? dist < 12 : g.AlienY >= s.y - 0.01f)) return true;
            const float err = Face(g, s.x, s.z, k);
            const float tolerance = std::fmax(0.1f, g.Tools.TimeScale(g.SpeedFactor * 0.07f) * 0.6f + 0.01f);
            if (std::fabs(err) < 2 * tolerance || InAir(g)) k[engine::key::Up] = true;
            // A leap that landed short of the point walks the rest of the way.
            const bool takeOff = leap ? dist < s.reach && dist > 40 : dist < 52;
            if (!InAir(g) && std::fabs(err) < tolerance && takeOff) k[engine::key::Space] = true;
            return false;
        }
        case Kind::ShootHarmless: {
            const Enemy& e = EnemyOf(g, s.enemy, s.slot);
            const bool lifeGone = !(e.Zivot > 0);
            bool harmless = lifeGone;  // a robot strikes only while it has life
            // Bots hurt until their collapse has ended; a cuciak walks on, and
            // touches, until its death has played; a golem falls at once.
            if (s.enemy == EnemyKind::BotA || s.enemy == EnemyKind::BotB) harmless = !e.Active;
            if (s.enemy == EnemyKind::Cuciak || s.enemy == EnemyKind::Golem) harmless = lifeGone && !e.Present;
            if (harmless) {
                orbitValid_ = false;
                return true;
            }
            if (lifeGone) return false;
            // A robot kept at the edge of its area by its steering circles
            // there: a shot led along its momentary course misses, a shot at
            // the middle of its circle finds it.
            const float blend = std::fmin(1.0f, g.Tools.TimeScale(1) / 20);
            if (!orbitValid_) orbitX_ = e.X, orbitZ_ = e.Z;
            orbitX_ += (e.X - orbitX_) * blend;
            orbitZ_ += (e.Z - orbitZ_) * blend;
            orbitValid_ = true;
            const float err = s.enemy == EnemyKind::Robot ? AimAt(g, orbitX_, orbitZ_, k) : AimLed(g, s, k);
            // A turning key moves the heading in whole steps, which may skip a
            // far, slow target for good; slow motion turns in finer steps, so
            // spend a little of the reserve once the keys have been stuck off
            // target for a while.
            const bool stuck = !k[engine::key::Left] && !k[engine::key::Right] && !k[engine::key::M] &&
                               g.ShotCooldown == 0;
            stuckTime_ = stuck ? stuckTime_ + g.Tools.TimeScale(1) : 0;
            // note: aiming leaves the last 8 of the reserve for landings (Hop).
            if (stuck && stuckTime_ > 8 && g.SlowMo > 8) {
                k[engine::key::RShift] = true;
                k[err > 0 ? engine::key::Right : engine::key::Left] = true;
            }
            return false;
        }
        case Kind::HopOver: return DoHopOver(g, s, k);
        case Kind::WaitPlatform: {
            const ObjRec& a = g.ObjA[static_cast<size_t>(s.slot)];
            const bool inside = a.Z >= s.z && a.Z <= s.y;
            return inside && (s.x == 0 || (s.x > 0) == a.ZUp);
        }
        case Kind::LeapAhead: {
            if (const Flight f = HoldHeadingInFlight(g, k); f != Flight::Grounded) return f == Flight::Landed;
            // Take off only in a frame that needs no turn, so the heading is within
            // the dead band of the target's direction at every frame time.
            Face(g, s.x, s.z, k);
            if (!k[engine::key::Left] && !k[engine::key::Right]) {
                k[engine::key::Up] = true;
                k[engine::key::Space] = true;
            }
            return false;
        }
        case Kind::ShootDown: {
            if (!(EnemyOf(g, s.enemy, s.slot).Zivot > 0)) return true;
            Aim(g, s, k);
            return false;
        }
        case Kind::ShootInDen: {
            const Enemy& e = EnemyOf(g, s.enemy, s.slot);
            if (!(e.Zivot > 0)) return true;
            const float cx = (e.X1 + e.X2) / 2, cz = (e.Z1 + e.Z2) / 2;
            const float err = Face(g, cx, cz, k);
            // Fire while the heading is within the den's half-width of its middle.
            const float tolerance = std::atan2(22.0f, std::hypot(cx - g.AlienX, cz - g.AlienZ));
            if (std::fabs(err) < tolerance && g.ShotCooldown == 0) k[engine::key::M] = true;
            return false;
        }
        case Kind::LeapOver: {
            if (const Flight f = HoldHeadingInFlight(g, k); f != Flight::Grounded) return f == Flight::Landed;
            if (OnTurningPlatform(g)) {
                const float err = FaceOnTurner(g, s.x, s.z, k);
                if (std::fabs(err) <= TurnerBand(g)) {
                    k[engine::key::Up] = dist >= s.reach;
                    if (dist < s.reach + 2) k[engine::key::Space] = true;
                }
                return false;
            }
            const float err = Face(g, s.x, s.z, k);
            if (std::fabs(err) < 0.45f) k[engine::key::Up] = true;
            // Face's dead band grows with the frame time; the take-off allows it.
            if (std::fabs(err) < std::fmax(0.1f, TurnerBand(g) + 0.01f) && dist < s.reach)
                k[engine::key::Space] = true;
            return false;
        }
        case Kind::Cross: {
            if (g.LevelNo != startLevel_) return true;
            if (dist < 0.6f * walk + 1.5f && !InAir(g)) return true;
            if (!InAir(g) && OnTurningPlatform(g)) {
                const float err = FaceOnTurner(g, s.x, s.z, k);
                if (std::fabs(err) < 0.3f) k[engine::key::Up] = true;
                return false;
            }
            const float err = Face(g, s.x, s.z, k);
            if (std::fabs(err) < 0.45f) k[engine::key::Up] = true;
            return false;
        }
    }
    return false;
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
    }
    if (step_ >= route_.size()) finished_ = true;
    return k;
}

}  // namespace solver
