// Box tests of a flying shot against the level and each enemy kind, all strict.
// Every object of a kind is examined, so one shot can strike several enemies in
// one call; the enemy tests take the shot's damage from each one struck.
#include "weapons/hit_tests.h"

#include <cmath>

#include "core/checked_index.h"
#include "world/static_index.h"

namespace {

inline bool Inside(const StrelaRec& s, float X, float Z, float h) {
    return std::fabs(s.X - X) < h && std::fabs(s.Z - Z) < h;
}

// Whether an object of the store holds the shot: within 32 of it on X and Z,
// and the shot's height strictly between the object's Y - below and Y + above.
// One is enough, so the search ends at the first.
template <size_t N>
bool AnyHolds(const std::array<ObjRec, N>& store, int16_t last, const StaticGrid& grid,
              const char* what, const StrelaRec& s, float below, float above) {
    auto holds = [&](const ObjRec& o) {
        return Inside(s, o.X, o.Z, 32) && o.Y - below < s.Y && s.Y < o.Y + above;
    };
    if (grid.Serves(last, 32)) {
        const StaticGrid::Range near = grid.Near(s.X, s.Z);
        // Rounding keeps order: each object's Y - below and Y + above lie
        // between those of the cell's lowest and highest Y.
        if (!(near.yMin - below < s.Y && s.Y < near.yMax + above)) return false;
        for (const int16_t i : near)
            if (holds(store[static_cast<size_t>(i)])) return true;
        return false;
    }
    for (int i = 0, end = LoopEnd(store, last, what); i <= end; ++i)
        if (holds(store[static_cast<size_t>(i)])) return true;
    return false;
}

// How an enemy kind takes a shot.
enum class Takes {
    WhileAlive,         // counts while its life is above 0, and then loses the damage
    WhilePresent,       // counts while alive, loses the damage only while Present
    Always,             // counts and loses the damage at any life
};

// A kind's box around each enemy (half-width h on X and Z, from Y up to Y + top)
// and how it takes a shot.
struct KindRule {
    float h, top;
    Takes takes;
};
constexpr KindRule kBotA{17, 60, Takes::WhileAlive};
constexpr KindRule kBotB{17, 60, Takes::WhileAlive};
constexpr KindRule kRobot{15, 60, Takes::Always};
constexpr KindRule kCuciak{25, 60, Takes::WhilePresent};
constexpr KindRule kGolem{25, 85, Takes::WhileAlive};

template <size_t N>
bool HitKind(std::array<Enemy, N>& kind, float last, const char* what, const StrelaRec& s,
             KindRule rule) {
    bool hit = false;
    for (int i = 0, end = LoopEnd(kind, last, what); i <= end; ++i) {
        Enemy& e = kind[i];
        if (!(Inside(s, e.X, e.Z, rule.h) && e.Y < s.Y && s.Y < e.Y + rule.top)) continue;
        switch (rule.takes) {
            case Takes::WhileAlive:
                if (e.Zivot > 0) {
                    hit = true;
                    e.Zivot -= s.Damage;
                }
                break;
            case Takes::WhilePresent:
                if (e.Zivot > 0) {
                    hit = true;
                    // note: a cuciak still hidden stops the shot but loses nothing.
                    if (e.Present) e.Zivot -= s.Damage;
                }
                break;
            case Takes::Always:
                // note: a robot keeps absorbing shots at any life.
                hit = true;
                e.Zivot -= s.Damage;
                break;
        }
    }
    return hit;
}

template <size_t N>
EnemyBounds BoundsOf(const std::array<Enemy, N>& kind, float last, const char* what) {
    EnemyBounds b;
    // A coordinate that is not a number fails its test; it is left out.
    auto widen = [](float v, float& lo, float& hi) {
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    };
    for (int i = 0, end = LoopEnd(kind, last, what); i <= end; ++i) {
        const Enemy& e = kind[static_cast<size_t>(i)];
        widen(e.X, b.xMin, b.xMax);
        widen(e.Y, b.yMin, b.yMax);
        widen(e.Z, b.zMin, b.zMax);
    }
    return b;
}

// False only where no enemy within the bounds can hold the shot. Rounding keeps
// order, so s.X - xMin is at least s.X - e.X for every enemy e, s.X - xMax at
// most, and likewise on Z and for e.Y + top.
inline bool MayHold(const EnemyBounds& b, const StrelaRec& s, KindRule rule) {
    return s.X - b.xMin > -rule.h && s.X - b.xMax < rule.h && s.Z - b.zMin > -rule.h &&
           s.Z - b.zMax < rule.h && b.yMin < s.Y && s.Y < b.yMax + rule.top;
}

}  // namespace

bool StrelaHitWorld(const GameState& g, const StrelaRec& shot) {
    return AnyHolds(g.ObjS, g.LastS, g.GridS, "ObjS", shot, 30, 10) ||
           AnyHolds(g.ObjBox, g.LastBox, g.GridBox, "ObjBox", shot, 3, 50);
}

bool StrelaHitBotA(GameState& g, const StrelaRec& shot) {
    return HitKind(g.BotA, g.BotALast, "BotA", shot, kBotA);
}

bool StrelaHitBotB(GameState& g, const StrelaRec& shot) {
    return HitKind(g.BotB, g.BotBLast, "BotB", shot, kBotB);
}

bool StrelaHitRobot(GameState& g, const StrelaRec& shot) {
    return HitKind(g.Robot, g.RobotLast, "Robot", shot, kRobot);
}

bool StrelaHitCuciak(GameState& g, const StrelaRec& shot) {
    return HitKind(g.Cuciak, g.CuciakLast, "Cuciak", shot, kCuciak);
}

bool StrelaHitGolem(GameState& g, const StrelaRec& shot) {
    return HitKind(g.Golem, g.GolemLast, "Golem", shot, kGolem);
}

ShotTargets StrelaTargets(const GameState& g) {
    return {BoundsOf(g.BotA, g.BotALast, "BotA"), BoundsOf(g.BotB, g.BotBLast, "BotB"),
            BoundsOf(g.Robot, g.RobotLast, "Robot"), BoundsOf(g.Cuciak, g.CuciakLast, "Cuciak"),
            BoundsOf(g.Golem, g.GolemLast, "Golem")};
}

bool StrelaHitEnemies(GameState& g, const ShotTargets& t, const StrelaRec& shot) {
    bool hit = false;
    if (MayHold(t.botA, shot, kBotA)) hit |= StrelaHitBotA(g, shot);
    if (MayHold(t.botB, shot, kBotB)) hit |= StrelaHitBotB(g, shot);
    if (MayHold(t.robot, shot, kRobot)) hit |= StrelaHitRobot(g, shot);
    if (MayHold(t.cuciak, shot, kCuciak)) hit |= StrelaHitCuciak(g, shot);
    if (MayHold(t.golem, shot, kGolem)) hit |= StrelaHitGolem(g, shot);
    return hit;
}
