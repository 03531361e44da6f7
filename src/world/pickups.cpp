// Geysers, hazard tiles and pick-ups: the objects that act on the alien by
// touch. The damage step asks ColiseObjP and ColiseGejzir; later in the frame
// the geysers run their cycle and the pick-ups spin and are collected.
#include "world/pickups.h"

#include "core/checked_index.h"
#include "core/parking.h"

namespace {

inline bool InBox(float v, float centre, float below, float above) {
    return v > centre - below && v < centre + above;
}

}  // namespace

void Gejzire(GameState& g) {
    for (int i = 0, last = LoopEnd(g.ObjGejzir, g.LastGejzir, "ObjGejzir"); i <= last; ++i) {
        ObjRec& o = g.ObjGejzir[i];
        o.Timer += g.Tools.TimeScale(g.SpeedFactor * 0.3f);
        // A cycle is Period of quiet, then Period of eruption. note: the system is
        // created with the eruption's look, so the first quiet phase of a level
        // looks like an eruption; from the first stop on the look follows Erupting.
        if (o.Timer > o.Period && !o.Erupting) {
            o.Erupting = true;
            g.Particle.SelectSystem(g.Handles.systemGej[i]);
            g.Particle.SetParticleMotion({0, 470, 0}, {0, 1200, 0}, {0, 0, 0});
            g.Particle.SetSystem93(18, 4, 0);
        }
        if (o.Timer > o.Period + o.Period) {
            o.Erupting = false;
            o.Timer = 0;
            g.Particle.SelectSystem(g.Handles.systemGej[i]);
            g.Particle.SetParticleMotion({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
            g.Particle.SetSystem93(0, 0, 0);
        }
    }
}

bool ColiseObjP(const GameState& g) {
    bool touching = false;
    for (int i = 0, last = LoopEnd(g.ObjP, g.LastP, "ObjP"); i <= last; ++i) {
        const ObjRec& o = g.ObjP[i];
        if (InBox(g.AlienX, o.X, 25, 25) && InBox(g.AlienZ, o.Z, 25, 25) &&
            InBox(g.AlienY, o.Y, 1, 10))
            touching = true;
    }
    return touching;
}

bool ColiseGejzir(const GameState& g) {
    bool touching = false;
    for (int i = 0, last = LoopEnd(g.ObjGejzir, g.LastGejzir, "ObjGejzir"); i <= last; ++i) {
        const ObjRec& o = g.ObjGejzir[i];
        if (InBox(g.AlienX, o.X, 25, 25) && InBox(g.AlienZ, o.Z, 25, 25) &&
            InBox(g.AlienY, o.Y, 5, 65) && o.Erupting)
            touching = true;
    }
    return touching;
}

void RotaciaLekarov(GameState& g) {
    for (int i = 0, last = LoopEnd(g.ObjLekar, g.LastLekar, "ObjLekar"); i <= last; ++i) {
        const LekarRec& o = g.ObjLekar[i];
        g.MeshBuilder.SelectMesh(g.Handles.meshLekar[i]);
        g.MeshBuilder.SetPosition({o.X, o.Y, o.Z});
        g.MeshBuilder.RotateY(g.Tools.TimeScale(g.SpeedFactor * 5), 2);
    }
}

void ColiseLek(GameState& g) {
    for (int i = 0, last = LoopEnd(g.ObjLekar, g.LastLekar, "ObjLekar"); i <= last; ++i) {
        LekarRec& o = g.ObjLekar[i];
        if (!(InBox(g.AlienX, o.X, 20, 20) && InBox(g.AlienZ, o.Z, 20, 20) &&
              InBox(g.AlienY, o.Y, 20, 25)))
            continue;
        g.ShotInterval -= o.IntervalCut;
        g.Health += o.HealthGain;
        g.SlowMo += o.SlowMoGain;
        for (int s = 0, lastShot = LoopEnd(g.Strely, g.StrelaLast, "Strely"); s <= lastShot; ++s)
            g.Strely[s].Damage += o.DamageGain;
        // Collected: moved where nothing reaches it; RotaciaLekarov takes its mesh along.
        o.X = kCollectedAwayX;
        g.ExitPrompt = false;  // note: any pick-up also dismisses a raised exit prompt
        if (o.EndsLevel) {
            ++g.LevelNo;
            g.InLevel = false;
            g.ShowIntro = false;
        }
    }
}
