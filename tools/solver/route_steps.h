// Short ways to write the steps of a route (see driver.h for what each does).
// The jumps are one step kind; each helper here names one plan for it.
#pragma once

#include <cmath>
#include <utility>

#include "driver.h"

namespace solver {

namespace steps {

// A step at (x, z) (and y), or one about enemy `slot` of `enemy`.
inline Step Of(Kind kind, float x, float z, float y, const char* note, Condition until = {}) {
    return {kind, x, z, y, EnemyKind::BotA, 0, note, std::move(until), {}, 0};
}
inline Step At(Kind kind, EnemyKind enemy, int slot, const char* note) {
    return {kind, 0, 0, 0, enemy, slot, note, {}, {}, 0};
}
inline Step Jump(float x, float z, float y, JumpPlan plan, const char* note, Condition when = {}) {
    Step s = Of(Kind::Jump, x, z, y, note, std::move(when));
    s.jump = plan;
    return s;
}

}  // namespace steps

inline Step Go(float x, float z, const char* note) { return steps::Of(Kind::Goto, x, z, 0, note); }
// A jump onto the tile at (x, z), taken at its foot: walls block 42 from a
// tile's centre, so at 52 the alien is at the foot or already held against
// it. Done once standing at height y (it jumps again if it falls short).
inline Step JumpOnto(float x, float z, float y, const char* note) {
    return steps::Jump(x, z, y, {TakeOff::Reach, Flight::Steer, Done::AtHeight, 52}, note);
}
inline Step Shoot(EnemyKind kind, int slot, const char* note) { return steps::At(Kind::Shoot, kind, slot, note); }
// A jump across a gap or down onto a far tile: take off `reach` short of (x,
// z), done once standing within 12 of it.
inline Step Leap(float x, float z, float reach, const char* note) {
    return steps::Jump(x, z, 0, {TakeOff::Reach, Flight::Steer, Done::NearPoint, reach}, note);
}
// A jump towards (x, z) from `reach` short of it, done on landing; on a
// turntable the jump waits until the turntable has turned the alien towards it.
inline Step Hop(float x, float z, float reach, const char* note) {
    return steps::Jump(x, z, 0, {TakeOff::ReachFacing, Flight::Steer, Done::Landed, reach}, note);
}
// A jump over a plate or up onto a ledge: take off on the run `reach` short of
// (x, z), and carry on once landed at height y or above, wherever that is
// (Leap insists on ending within 12 of the point).
inline Step JumpOver(float x, float z, float y, float reach, const char* note) {
    return steps::Jump(x, z, y, {TakeOff::OnTheRun, Flight::SteerWhileAhead, Done::LandedHigh, reach}, note);
}
inline Step Turn(float x, float z, const char* note) { return steps::Of(Kind::Turn, x, z, 0, note); }
inline Step WaitGeyser(int slot, const char* note) { return steps::At(Kind::WaitGeyser, EnemyKind::BotA, slot, note); }
// Until moving platform `slot` is between zMin and zMax in Z; heading: +1 north,
// -1 south, 0 either way.
inline Step WaitPlatformZ(int slot, float zMin, float zMax, float heading, const char* note) {
    Step s = steps::Of(Kind::WaitPlatform, heading, zMin, zMax, note);
    s.slot = slot;
    return s;
}
inline Step Board(int slot, const char* note) { return steps::At(Kind::Board, EnemyKind::BotA, slot, note); }
inline Step Until(Condition until, const char* note) { return steps::Of(Kind::Until, 0, 0, 0, note, std::move(until)); }
inline Step WalkUntil(float x, float z, Condition until, const char* note) {
    return steps::Of(Kind::WalkUntil, x, z, 0, note, std::move(until));
}
// Shoot until the enemy's life is gone; a cuciak or golem stays Active when dead,
// so Shoot would wait on it for ever.
inline Step ShootDown(EnemyKind kind, int slot, const char* note) {
    return steps::At(Kind::ShootDown, kind, slot, note);
}
// A jump from where the alien stands towards (x, z), over a plate or a gap,
// keeping the heading through the air; done on landing.
inline Step LeapAhead(float x, float z, const char* note) {
    return steps::Jump(x, z, 0, {TakeOff::Standing, Flight::HoldHeading, Done::Landed}, note);
}
// ShootDown for an enemy walking in circles in a small den: aim at its middle.
inline Step ShootInDen(EnemyKind kind, int slot, const char* note) {
    return steps::At(Kind::ShootInDen, kind, slot, note);
}
// A jump across a gap, taken `reach` short of (x, z) after a run-up (also from
// a turning platform), keeping the heading through the air; done on landing.
inline Step LeapOver(float x, float z, float reach, const char* note) {
    return steps::Jump(x, z, 0, {TakeOff::RunUp, Flight::HoldHeading, Done::Landed, reach}, note);
}
// Walk to (x, z), over turning platforms too.
inline Step Cross(float x, float z, const char* note) { return steps::Of(Kind::Cross, x, z, 0, note); }
// A jump that lands on (x, z) at height y (an island, a turning platform):
// take off within `reach` of it, drop onto it once over it; landing anywhere
// else fails the route.
inline Step HopTo(float x, float z, float y, float reach, const char* note) {
    return steps::Jump(x, z, y, {TakeOff::ReachRough, Flight::LetGoNear, Done::LandedOnPoint, reach}, note);
}
// HopTo, turning left (right) once over the point: off a long floor, the view
// from behind swings aside instead of trailing down through the floor just left.
inline Step HopToTurningLeft(float x, float z, float y, float reach, const char* note) {
    return steps::Jump(x, z, y, {TakeOff::ReachRough, Flight::LetGoNearTurnLeft, Done::LandedOnPoint, reach}, note);
}
inline Step HopToTurningRight(float x, float z, float y, float reach, const char* note) {
    return steps::Jump(x, z, y, {TakeOff::ReachRough, Flight::LetGoNearTurnRight, Done::LandedOnPoint, reach}, note);
}
// A jump from where the alien stands, as it faces, turning in the air towards
// (x, z) and dropping onto it at height y (else the route fails): the view
// from behind is still where the alien faced while the jump lifts it.
inline Step HopToFromFacing(float x, float z, float y, const char* note) {
    return steps::Jump(x, z, y, {TakeOff::AsFacing, Flight::LetGoNear, Done::LandedOnPoint}, note);
}
// Fire at a point until `until` holds, whenever facing it within `spread` of
// it at its distance: for a target that circles on the spot (a robot held at
// the edge of its area), where leading by its speed misses.
inline Step ShootAt(float x, float z, float spread, Condition until, const char* note) {
    Step s = steps::Of(Kind::ShootAt, x, z, 0, note, std::move(until));
    s.spread = spread;
    return s;
}
// Goto across turning platforms: their spin turns the alien right as fast as
// the keys turn it, so it can only turn further right (the long way round) and
// hold its heading with the left key.
inline Step GoSpinning(float x, float z, const char* note) { return steps::Of(Kind::GoSpinning, x, z, 0, note); }
// Leap, except that a landing short of the point walks the rest from within
// 40 of it instead of jumping again.
inline Step LeapAnyRate(float x, float z, float reach, const char* note) {
    return steps::Jump(x, z, 0, {TakeOff::Reach, Flight::Steer, Done::NearPoint, reach, 40}, note);
}
// JumpOnto: the take-off allowance serves every frame time.
inline Step JumpAnyRate(float x, float z, float y, const char* note) { return JumpOnto(x, z, y, note); }
// Shoot until the enemy is down for good (any kind: see Kind::ShootHarmless).
inline Step ShootHarmless(EnemyKind kind, int slot, const char* note) {
    return steps::At(Kind::ShootHarmless, kind, slot, note);
}
// Jump from where the alien stands to (x, z), coming down at height y within
// 30 of it (else the route fails); `when` (if given) holds the take-off back.
// In the air it walks on only until level with the point.
inline Step HopOver(float x, float z, float y, const char* note, Condition when = {}) {
    return steps::Jump(x, z, y, {TakeOff::Standing, Flight::LetGoAbreast, Done::LandedOnPoint}, note, std::move(when));
}
// Jump straight along Z to z, keeping the alien's X (off and onto platforms that slide in X).
inline Step HopZ(float z, float y, const char* note, Condition when = {}) {
    return HopOver(std::nanf(""), z, y, note, std::move(when));
}
inline Step Exit(float x, float z, const char* note) { return steps::Of(Kind::Exit, x, z, 0, note); }

}  // namespace solver
