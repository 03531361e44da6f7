// The clear view's drawn eye: the first solid piece along the line from the
// alien's chest to the camera, and the eased pull-in in front of it.
#include "player/clear_view.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kChestHeight = 35;  // the camera's look-at point above the feet
constexpr float kLowHeight = 10;  // the legs
constexpr float kGap = 6;  // how far in front of a face the eye stays
constexpr float kClosest = 12;  // nearer than this the alien fills the view
// Share of the remaining way the eye covers per time unit: quickly in front of
// something, slowly back out, so a passing lift does not make the view pump.
constexpr float kInRate = 0.6f, kOutRate = 0.12f;
// A chest that moved further than this since the last frame was placed anew
// (a level start, a restart): the eye starts over instead of gliding.
constexpr float kRestartDistance = 50;

float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

Vec3 ClearViewEye(GameState& g) {
    const Vec3 chest{g.AlienX, g.AlienY + kChestHeight, g.AlienZ};
    const Vec3 eye = g.Cameras.GetCameraPosition();
    const Vec3 way{eye.x - chest.x, eye.y - chest.y, eye.z - chest.z};
    const float full = Length(way);
    DrawnEye& drawn = g.ClearEye;
    const Vec3 moved{chest.x - drawn.chest.x, chest.y - drawn.chest.y, chest.z - drawn.chest.z};
    if (drawn.distance < 0 || Length(moved) > kRestartDistance) drawn.distance = full;
    drawn.chest = chest;
    if (!(full > kClosest) || !std::isfinite(full)) {
        drawn.distance = full;
        return eye;
    }

    // The share of the way at which a line from the alien to the eye meets
    // something: the line from the chest, and one from just above the feet, so
    // the near edge of a floor above the alien's does not hide all but its head.
    const Vec3 low{g.AlienX, g.AlienY + kLowHeight, g.AlienZ};
    float first = 2;
    const LevelHandles& h = g.Handles;
    for (int i = 0; i < h.solidCount; ++i) {
        const int mesh = h.solids[static_cast<size_t>(i)];
        first = std::min({first, g.MeshBuilder.SegmentEntry(mesh, chest, eye),
                          g.MeshBuilder.SegmentEntry(mesh, low, eye)});
    }
    float wanted = full;
    if (first <= 1) wanted = std::max(std::min(kClosest, first * full * 0.5f), first * full - kGap);

    const float rate = wanted < drawn.distance ? kInRate : kOutRate;
    drawn.distance += (wanted - drawn.distance) * std::min(1.0f, rate * g.Tools.TimeScale(1));
    // Within a hair of the camera it is the camera: a clear view draws the
    // game's own eye exactly.
    if (drawn.distance >= full - 0.05f) {
        drawn.distance = full;
        return eye;
    }
    const float k = drawn.distance / full;
    return {chest.x + way.x * k, chest.y + way.y * k, chest.z + way.z * k};
}

void DrawClearView(GameState& g) {
    if (!g.LevelStarted || !g.Cameras.ClearViewWanted()) return;
    const Vec3 eye = ClearViewEye(g);
    g.Cameras.SetDrawnEye(eye);
}
