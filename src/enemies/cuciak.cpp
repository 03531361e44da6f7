// Cuciak: lies dormant where the level put it until the alien comes within its
// wake-up distance, then unfolds and walks straight on through its rectangle,
// turning at the edges. Shot down, it finishes its walk cycle, dies and stays.
#include <cmath>

#include "core/angles.h"
#include "core/math_helpers.h"
#include "enemies/enemy_common.h"
#include "enemies/walkers.h"
#include "engine/trig.h"

using enemy::ProbeOutside;
using enemy::StepForward;

void chodzaCuciakov(GameState& g) {
    const int last = LoopEnd(g.Cuciak, g.CuciakLast, "Cuciak");
    for (int i = 0; i <= last; ++i) {
        Enemy& c = g.Cuciak[i];
        const float speed = g.SpeedFactor;

        // Shown in every state: dormant at frame 0, walking, or lying dead.
        g.MD2.SelectModel(At(g.EnemyH.cuciak, i, "EnemyH.cuciak"));
        g.MD2.SetModelPosition(g.Helper.Vector3(c.X, c.Y, c.Z));
        g.MD2.SetModelRotation(g.Helper.Vector3(0, c.TY * kDegPerRad + 180, 0));
        g.MD2.SetFrame(0, 1, c.Frame);

        // note: a cuciak walks on at full speed through its death animation.
        if (c.Present) StepForward(g, c, c.Rych * speed);

        // Waking needs life: a dead cuciak never wakes again.
        if (c.Zivot > 0 && !c.Present &&
            Distance3D({g.AlienX, g.AlienY, g.AlienZ}, {c.X, c.Y, c.Z}) < c.Kedy) {
            c.Present = true;
            c.Flag1 = true;
        }

        if (c.Flag1) {  // unfolding, frames 0-21
            c.Present = true;
            c.Frame += g.Tools.TimeScale(speed * 0.4f * c.Rych);
            if (c.Frame > 21) {
                c.Flag2 = true;
                c.Flag1 = false;
            }
        }

        if (c.Flag2) {  // walk cycle, frames 21-31; a shot cuciak dies after it
            c.Frame += g.Tools.TimeScale(speed * 0.4f * c.Rych);
            if (c.Frame > 31) {
                if (c.Zivot > 0) {
                    c.Frame = 21;
                } else {
                    c.Flag3 = true;
                    c.Flag2 = false;
                }
            }
        }

        if (c.Flag3) {  // death, frames 31-68
            c.Frame += g.Tools.TimeScale(speed * 0.8f * c.Rych);
            if (c.Frame > 68) {
                c.Flag3 = false;
                c.Present = false;
            }
        }

        // note: dormant and dead cuciaks turn on the spot too while the point
        // ahead lies outside the rectangle.
        if (ProbeOutside(c)) c.TY += g.Tools.TimeScale(speed * 0.06f * c.Rych);
    }
}

// The body is three boxes: the centre and a point 16 to each side.
void ColCuciak(GameState& g) {
    const int last = LoopEnd(g.Cuciak, g.CuciakLast, "Cuciak");
    for (int j = 0; j <= last; ++j) {
        const Enemy& c = g.Cuciak[j];
        const Vec3 boxes[3] = {
            {c.X, c.Y, c.Z},
            {c.X + 16 * engine::Sin(c.TY + 1.27f), c.Y, c.Z + 16 * engine::Cos(c.TY + 1.27f)},
            {c.X + 16 * engine::Sin(c.TY - 1.27f), c.Y, c.Z + 16 * engine::Cos(c.TY - 1.27f)},
        };
        for (const Vec3& b : boxes) {
            const bool inside = b.x - 25 <= g.AlienX && g.AlienX <= b.x + 25 &&
                                b.z - 25 <= g.AlienZ && g.AlienZ <= b.z + 25 &&
                                b.y - 25 <= g.AlienY && g.AlienY <= b.y + 50;
            if (inside && !g.AlienHit && c.Present && !g.AlienDead) {
                g.AlienHit = true;
                g.Health -= c.Sila;
            }
        }
    }
}
