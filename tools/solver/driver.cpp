// The driver's steering rules. Headings follow the game: heading h points along
// (sin h, cos h) and growing h turns right.
#include "driver.h"

#include <cmath>
#include <cstring>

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

// The turning platform the alien stands on, or -1.
int SpinnerUnder(const GameState& g) {
    for (int i = 0; i <= g.LastF; ++i) {
        const ObjRec& f = g.ObjF[static_cast<size_t>(i)];
        // note: the collision's own window; a turning platform, like a small
        // tile, leaves an alien that came down on it up to one drop above its top.
        if (std::fabs(f.X - g.AlienX) < 40 && std::fabs(f.Z - g.AlienZ) < 40 && f.Y - 23 < g.AlienY &&
            g.AlienY - g.Tools.TimeScale(4.1f * g.SpeedFactor) < f.Y)
            return i;
    }
    return -1;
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

bool Driver::DoHop(const GameState& g, const Step& s, Keys& k) {
    const float tx = std::isnan(s.x) ? g.AlienX : s.x;
    const float hx = tx - g.AlienX, hz = s.z - g.AlienZ;
    if (InAir(g)) {
        hopAirborne_ = true;
        // Steer in the air (a take-off from a turning platform is only as true
        // as its last turn), and walk on while the point lies more than a step
        // and a half ahead along the heading: a key reaches the movement one
        // frame late.
        Face(g, tx, s.z, k);
        const float ahead = hx * std::sin(g.AlienAngle) + hz * std::cos(g.AlienAngle);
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
    if (hopAirborne_) {
        hopAirborne_ = false;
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
    if (SpinnerUnder(g) >= 0) {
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
    const float ax = g.AlienX + walk * std::sin(g.AlienAngle);
    const float az = g.AlienZ + walk * std::cos(g.AlienAngle);
    const float want = std::atan2(x - ax, z - az);
    float err = Wrap(want - heading);
    // A point straight behind always turns right, or the sign of the error
    // would flip with every step across the back.
    if (std::fabs(err) > kPi - step) err = std::fabs(err);
    if (err > step * 0.6f) k[engine::key::Right] = true;
    else if (err < -step * 0.6f) k[engine::key::Left] = true;
    return err;
}

// Turns to where enemy `slot` of `s.enemy` will be when a shot fired now
// arrives, and fires once the heading is within the target's width. Returns
// the heading error.
float Driver::Aim(const GameState& g, const Step& s, Keys& k) const {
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
            if (std::fabs(err) < 0.2f || InAir(g)) k[engine::key::Up] = true;
            // Take off at the tile's foot: walls block 42 from a tile's centre,
            // so at 52 the alien is at the foot or already held against it.
            if (!InAir(g) && std::fabs(err) < 0.1f && dist < 52) k[engine::key::Space] = true;
            return false;
        }
        case Kind::Shoot: {
            const Enemy& e = EnemyOf(g, s.enemy, s.slot);
            if (!e.Active) return true;  // fallen and no longer dangerous
            if (!(e.Zivot > 0)) return false;  // dying: wait for the fall to end
            Aim(g, s, k);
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
        case Kind::WaitPlatform: {
            const ObjRec& a = g.ObjA[static_cast<size_t>(s.slot)];
            const bool inside = a.Z >= s.z && a.Z <= s.y;
            return inside && (s.x == 0 || (s.x > 0) == a.ZUp);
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
            const float err = s.enemy == EnemyKind::Robot ? AimAt(g, orbitX_, orbitZ_, k) : Aim(g, s, k);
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
        case Kind::Hop: return DoHop(g, s, k);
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
