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
// A jump towards (x, z) from `reach` short of it, done on landing; on a
// turntable the jump waits until the turntable has turned the alien towards it.
inline Step Hop(float x, float z, float reach, const char* note) {
    Step s{Kind::Hop, x, z, 0, EnemyKind::BotA, 0, note, {}};
    s.reach = reach;
    return s;
}
// A jump over a plate or up onto a ledge: take off on the run `reach` short of
// (x, z), and carry on once landed at height y or above, wherever that is
// (Leap insists on landing within 12 of the point and jumps again otherwise).
inline Step JumpOver(float x, float z, float y, float reach, const char* note) {
    Step s{Kind::JumpOver, x, z, y, EnemyKind::BotA, 0, note, {}};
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
// Shoot until the enemy's life is gone; a cuciak or golem stays Active when dead,
// so Shoot would wait on it for ever.
inline Step ShootDown(EnemyKind kind, int slot, const char* note) {
    return {Kind::ShootDown, 0, 0, 0, kind, slot, note, {}};
}
// A jump from where the alien stands towards (x, z), over a plate or a gap.
inline Step LeapAhead(float x, float z, const char* note) {
    return {Kind::LeapAhead, x, z, 0, EnemyKind::BotA, 0, note, {}};
}
// ShootDown for an enemy walking in circles in a small den: aim at its middle.
inline Step ShootInDen(EnemyKind kind, int slot, const char* note) {
    return {Kind::ShootInDen, 0, 0, 0, kind, slot, note, {}};
}
// A jump across a gap, taken `reach` short of (x, z); done at the landing.
inline Step LeapOver(float x, float z, float reach, const char* note) {
    Step s{Kind::LeapOver, x, z, 0, EnemyKind::BotA, 0, note, {}};
    s.reach = reach;
    return s;
}
// Walk to (x, z), over turning platforms too.
inline Step Cross(float x, float z, const char* note) { return {Kind::Cross, x, z, 0, EnemyKind::BotA, 0, note, {}}; }
// A jump that lands on (x, z) at height y (an island, a turning platform):
// take off within `reach` of it, drop onto it once over it.
inline Step HopTo(float x, float z, float y, float reach, const char* note) {
    Step s{Kind::HopTo, x, z, y, EnemyKind::BotA, 0, note, {}};
    s.reach = reach;
    return s;
}
// Fire at a point until `until` holds, whenever facing it within `spread` of
// it at its distance: for a target that circles on the spot (a robot held at
// the edge of its area), where leading by its speed misses.
inline Step ShootAt(float x, float z, float spread, Condition until, const char* note) {
    Step s{Kind::ShootAt, x, z, 0, EnemyKind::BotA, 0, note, std::move(until)};
    s.reach = spread;
    return s;
}
// Goto across turning platforms: their spin turns the alien right as fast as
// the keys turn it, so it can only turn further right (the long way round) and
// hold its heading with the left key.
inline Step GoSpinning(float x, float z, const char* note) {
    return {Kind::GoSpinning, x, z, 0, EnemyKind::BotA, 0, note, {}};
}
// Leap, for any frame time: the keys turn in steps of 0.07 x 2.4 rad per time
// unit, so at long frames the heading may never come within Leap's 0.1 rad of
// the point; this one takes off once it is as close as the steps allow.
inline Step LeapAnyRate(float x, float z, float reach, const char* note) {
    Step s{Kind::LeapAnyRate, x, z, 0, EnemyKind::BotA, 0, note, {}};
    s.reach = reach;
    return s;
}
// JumpOnto with the same allowance as LeapAnyRate.
inline Step JumpAnyRate(float x, float z, float y, const char* note) {
    return {Kind::JumpAnyRate, x, z, y, EnemyKind::BotA, 0, note, {}};
}
// Shoot until the enemy is down for good (any kind: see Kind::ShootHarmless).
inline Step ShootHarmless(EnemyKind kind, int slot, const char* note) {
    return {Kind::ShootHarmless, 0, 0, 0, kind, slot, note, {}};
}
// Jump from where the alien stands to (x, z), coming down at height y; `when`
// (if given) holds the take-off back.
inline Step HopOver(float x, float z, float y, const char* note, Condition when = {}) {
    return {Kind::HopOver, x, z, y, EnemyKind::BotA, 0, note, std::move(when)};
}
// Jump straight along Z to z, keeping the alien's X (off and onto platforms that slide in X).
inline Step HopZ(float z, float y, const char* note, Condition when = {}) {
    return {Kind::HopOver, std::nanf(""), z, y, EnemyKind::BotA, 0, note, std::move(when)};
}
inline Step Exit(float x, float z, const char* note) { return {Kind::Exit, x, z, 0, EnemyKind::BotA, 0, note, {}}; }

}  // namespace solver
