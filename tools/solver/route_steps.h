// Short ways to write the steps of a route (see driver.h for what each does).
#pragma once

#include <cmath>

#include "driver.h"

namespace solver {

inline Step Go(float x, float z, const char* note) { return {Kind::Goto, x, z, 0, EnemyKind::BotA, 0, note, {}}; }
inline Step JumpOnto(float x, float z, float y, const char* note) {
    return {Kind::Jump, x, z, y, EnemyKind::BotA, 0, note, {}};
}
inline Step Shoot(EnemyKind kind, int slot, const char* note) {
    return {Kind::Shoot, 0, 0, 0, kind, slot, note, {}};
}
// A jump across a gap or down onto a far tile: take off `reach` short of (x, z).
inline Step Leap(float x, float z, float reach, const char* note) {
    Step s{Kind::Leap, x, z, 0, EnemyKind::BotA, 0, note, {}};
    s.reach = reach;
    return s;
}
inline Step Turn(float x, float z, const char* note) { return {Kind::Turn, x, z, 0, EnemyKind::BotA, 0, note, {}}; }
inline Step WaitGeyser(int slot, const char* note) {
    return {Kind::WaitGeyser, 0, 0, 0, EnemyKind::BotA, slot, note, {}};
}
// Until moving platform `slot` is between zMin and zMax in Z; heading: +1 north,
// -1 south, 0 either way.
inline Step WaitPlatformZ(int slot, float zMin, float zMax, float heading, const char* note) {
    return {Kind::WaitPlatform, heading, zMin, zMax, EnemyKind::BotA, slot, note, {}};
}
inline Step Board(int slot, const char* note) { return {Kind::Board, 0, 0, 0, EnemyKind::BotA, slot, note, {}}; }
inline Step Until(Condition until, const char* note) {
    return {Kind::Until, 0, 0, 0, EnemyKind::BotA, 0, note, std::move(until)};
}
inline Step WalkUntil(float x, float z, Condition until, const char* note) {
    return {Kind::WalkUntil, x, z, 0, EnemyKind::BotA, 0, note, std::move(until)};
}
// Shoot until the enemy is down for good (any kind: see Kind::ShootHarmless).
inline Step ShootHarmless(EnemyKind kind, int slot, const char* note) {
    return {Kind::ShootHarmless, 0, 0, 0, kind, slot, note, {}};
}
// Jump from where the alien stands to (x, z), coming down at height y; `when`
// (if given) holds the take-off back.
inline Step Hop(float x, float z, float y, const char* note, Condition when = {}) {
    return {Kind::Hop, x, z, y, EnemyKind::BotA, 0, note, std::move(when)};
}
// Jump straight along Z to z, keeping the alien's X (off and onto platforms that slide in X).
inline Step HopZ(float z, float y, const char* note, Condition when = {}) {
    return {Kind::Hop, std::nanf(""), z, y, EnemyKind::BotA, 0, note, std::move(when)};
}
inline Step Exit(float x, float z, const char* note) { return {Kind::Exit, x, z, 0, EnemyKind::BotA, 0, note, {}}; }

}  // namespace solver
