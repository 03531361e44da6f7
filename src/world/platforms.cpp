// Moving platforms slide back and forth between their bounds on up to three
// axes; turning platforms spin about the vertical axis. Carrying the alien
// belongs to the collision tests.
#include "world/platforms.h"

#include "core/checked_index.h"

namespace {

// One axis of a moving platform: a step towards the bound it heads for; past a
// bound it turns round. note: the coordinate is not clamped, so it overshoots by
// up to one step and comes back over the next frames.
inline void MoveAxis(GameState& g, float& v, bool& up, float lo, float hi) {
    if (lo == hi) return;
    const float step = g.Tools.TimeScale(1.5f * g.SpeedFactor);
    v += up ? step : -step;
    if (v > hi) up = false;
    if (v < lo) up = true;
}

}  // namespace

void PlosinyPosun(GameState& g) {
    for (int i = 0, last = LoopEnd(g.ObjA, g.LastA, "ObjA"); i <= last; ++i) {
        ObjRec& o = g.ObjA[i];
        MoveAxis(g, o.X, o.XUp, o.XMin, o.XMax);
        MoveAxis(g, o.Y, o.YUp, o.YMin, o.YMax);
        MoveAxis(g, o.Z, o.ZUp, o.ZMin, o.ZMax);
        g.MeshBuilder.SelectMesh(g.Handles.meshA[i]);
        g.MeshBuilder.SetPosition({o.X, o.Y, o.Z});
    }
}

void PlosinyF(GameState& g) {
    for (int i = 0, last = LoopEnd(g.ObjF, g.LastF, "ObjF"); i <= last; ++i) {
        const ObjRec& o = g.ObjF[i];
        g.MeshBuilder.SelectMesh(g.Handles.meshF[i]);
        g.MeshBuilder.RotateY(g.Tools.TimeScale(g.SpeedFactor * 2), 2);
        g.MeshBuilder.SetPosition({o.X, o.Y, o.Z});
    }
}
