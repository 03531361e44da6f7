// Small pieces the enemy kinds share: the probe point ahead against the patrol
// rectangle, the touch box and the model display of the two bots. Slots and
// handles by enemy number go through At (core/checked_index.h).
#pragma once

#include <cmath>
#include <initializer_list>

#include "core/angles.h"
#include "core/checked_index.h"
#include "core/game_state.h"
#include "core/parking.h"
#include "engine/trig.h"

namespace enemy {

// True when the point `dist` units ahead along the heading lies outside the
// patrol rectangle, which makes the walkers turn (always towards larger TY).
inline bool ProbeOutside(const Enemy& e, float dist = 20.0f) {
    const float px = e.X + dist * engine::Sin(e.TY);
    const float pz = e.Z + dist * engine::Cos(e.TY);
    return px < e.X1 || px > e.X2 || pz < e.Z1 || pz > e.Z2;
}

// The bots' reach: 38 to each side in X and Z, from 5 below to 35 above the
// feet, bounds included.
inline bool BotReach(const GameState& g, const Enemy& e) {
    return e.X - 38 <= g.AlienX && g.AlienX <= e.X + 38 && e.Z - 38 <= g.AlienZ &&
           g.AlienZ <= e.Z + 38 && e.Y - 5 <= g.AlienY && g.AlienY <= e.Y + 35;
}

// Forward by TimeScale(v) along the heading, one TimeScale call per axis.
inline void StepForward(GameState& g, Enemy& e, float v) {
    e.X += g.Tools.TimeScale(v) * engine::Sin(e.TY);
    e.Z += g.Tools.TimeScale(v) * engine::Cos(e.TY);
}

// A bot's animation step: every model of its slot, in the order given, is moved
// far out of sight, then `shown` is placed on the record, turned by its heading
// (TY × 57.3 − 90 degrees) and set to its frame without interpolation.
inline void ShowOnlyBotModel(GameState& g, std::initializer_list<int> models, int shown,
                             const Enemy& rec) {
    for (int model : models) {
        g.MD2.SelectModel(model);
        g.MD2.SetModelPosition(kBotModelAway);
    }
    g.MD2.SelectModel(shown);
    g.MD2.SetModelPosition(g.Helper.Vector3(rec.X, rec.Y, rec.Z));
    g.MD2.SetModelRotation(g.Helper.Vector3(0, rec.TY * kDegPerRad - 90, 0));
    g.MD2.SetFrame(0, 0, rec.Frame);
}

}  // namespace enemy
