// Magic: a floating brain under a spinning glass sphere that drifts through its
// rectangle, bobbing, and hurts on touch. It has no life and never dies.
#include <cmath>

#include "core/angles.h"
#include "enemies/enemy_common.h"
#include "enemies/walkers.h"
#include "engine/trig.h"

using enemy::ProbeOutside;
using enemy::StepForward;

void ChodzaMagicov(GameState& g) {
    const int last = LoopEnd(g.Magic, g.MagicLast, "Magic");
    for (int i = 0; i <= last; ++i) {  // no activity flag: every slot, always
        Enemy& m = g.Magic[i];
        const float speed = g.SpeedFactor;

        if (ProbeOutside(m)) m.TY += g.Tools.TimeScale(speed * 0.03f * m.Rych);
        StepForward(g, m, m.Rych * speed * 0.4f);
        m.Phase += g.Tools.TimeScale(speed * 0.09f);
        const float bob = 5 * engine::Sin(m.Phase);

        g.MeshBuilder.SelectMesh(At(g.EnemyH.brain, i, "EnemyH.brain"));
        g.MeshBuilder.SetPosition(g.Helper.Vector3(m.X, m.Y + 10 + bob, m.Z));
        g.MeshBuilder.SetRotation(g.Helper.Vector3(0, m.TY * kMagicDegPerRad + 180, 0));

        // The sphere's orientation only ever changes by these increments.
        g.MeshBuilder.SelectMesh(At(g.EnemyH.sphere, i, "EnemyH.sphere"));
        g.MeshBuilder.SetPosition(g.Helper.Vector3(m.X, m.Y + 35 + bob, m.Z));
        g.MeshBuilder.RotateX(g.Tools.TimeScale(speed * 3), 2);
        g.MeshBuilder.RotateY(g.Tools.TimeScale(speed * 2), 2);
        g.MeshBuilder.RotateZ(g.Tools.TimeScale(speed * 4), 2);
    }
}

// From 10 below to 35 above the brain's base, 38 to each side, bounds included.
void ColMagic(GameState& g) {
    const int last = LoopEnd(g.Magic, g.MagicLast, "Magic");
    for (int j = 0; j <= last; ++j) {
        const Enemy& m = g.Magic[j];
        if (m.X - 38 <= g.AlienX && g.AlienX <= m.X + 38 && m.Z - 38 <= g.AlienZ &&
            g.AlienZ <= m.Z + 38 && m.Y - 10 <= g.AlienY && g.AlienY <= m.Y + 35 &&
            !g.AlienHit && !g.AlienDead) {
            g.AlienHit = true;
            g.Health -= m.Sila;
        }
    }
}
