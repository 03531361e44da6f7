// Golem: patrols a rectangle and, when the alien comes near the spot in front
// of its feet, stamps up a dust cloud that hurts for a moment. Shot down, it
// plays a long fall and stays lying.
#include <array>
#include <cmath>
#include <string_view>

#include "core/angles.h"
#include "enemies/enemy_common.h"
#include "enemies/walkers.h"
#include "engine/trig.h"

using enemy::ProbeOutside;
using enemy::StepForward;

namespace {

// The dust materials by slot; the material library is searched by name only.
constexpr std::array<std::string_view, 4> kPrachMat = {"prachmat0", "prachmat1", "prachmat2", "prachmat3"};

// The dust zone around the dust point, strict bounds.
bool InDust(const GameState& g, const Enemy& e) {
    return e.PX - 75 < g.AlienX && g.AlienX < e.PX + 75 && e.PZ - 75 < g.AlienZ &&
           g.AlienZ < e.PZ + 75 && e.PY - 25 < g.AlienY && g.AlienY < e.PY + 80;
}

void ShowGolem(GameState& g, int model, const Enemy& e, float frame) {
    g.MD2.SelectModel(model);
    g.MD2.SetModelPosition(g.Helper.Vector3(e.X, e.Y + 25, e.Z));
    g.MD2.SetModelRotation(g.Helper.Vector3(0, e.TY * kDegPerRad + 270, 0));
    g.MD2.SetFrame(0, 1, frame);
}

}  // namespace

void chodzaGolemov(GameState& g) {
    const int last = LoopEnd(g.Golem, g.GolemLast, "Golem");
    for (int i = 0; i <= last; ++i) {
        Enemy& e = g.Golem[i];
        const float speed = g.SpeedFactor;
        const int model = At(g.EnemyH.golem, i, "EnemyH.golem");

        if (e.Present) {
            // note: shown before this pass changes anything, so the model is a pass behind.
            ShowGolem(g, model, e, e.Frame);

            // note: the dust colour follows Dust only while the golem is present; a
            // golem that dies leaves its cloud at the colour it had.
            const int grey = static_cast<int>(std::nearbyint(e.Dust));
            const std::string_view material = At(kPrachMat, i, "golem dust materials");
            g.MaterialLib.SelectMaterial(material);
            g.MaterialLib.SetMaterialColor(g.Helper.Color(grey, grey, grey, 255));

            e.PX = e.X + 45 * engine::Sin(e.TY);
            e.PY = e.Y + 2;
            e.PZ = e.Z + 45 * engine::Cos(e.TY);
            g.MeshBuilder.SelectMesh(At(g.EnemyH.prach, i, "EnemyH.prach"));
            g.MeshBuilder.SetPosition(g.Helper.Vector3(e.PX, e.PY, e.PZ));
            g.MeshBuilder.SetMaterial(material);

            if (e.Active) {
                e.Frame += g.Tools.TimeScale(e.Rych * speed * 0.75f);
                // frames 0-8 only start the walk; the feet move from frame 8 on
                if (e.Frame > 8) StepForward(g, e, e.Rych * speed);
                if (e.Frame > 32) e.Frame = 8;
            }

            if (InDust(g, e)) {
                if (!e.Attacking) e.Frame = 33;
                e.Attacking = true;
            }

            if (e.Attacking) {
                e.Active = false;
                e.Frame += g.Tools.TimeScale(e.Rych * speed * 1.25f);
                if (e.Frame > 53) {
                    if (e.Dust == 0) {  // the cloud comes up, once per attack
                        e.Dust = 255;
                        g.Sound.SelectSound(At(g.EnemyH.golemSound, i, "EnemyH.golemSound"));
                        g.Sound.StopSound();
                        g.Sound.PlaySound(false, true);
                    }
                    // note: may fade below 0 for slow golems; passed on unchanged
                    e.Dust -= g.Tools.TimeScale(speed * 10);
                }
                if (e.Zivot > 0 && e.Frame > 86) {
                    if (!InDust(g, e)) {
                        e.Frame = 0;
                        e.Active = true;
                        e.Attacking = false;
                    } else {
                        e.Frame = 37;  // the alien is still there: stamp again
                    }
                    e.Dust = 0;
                }
            }

            // Turns at the edge while attacking too.
            if (ProbeOutside(e)) e.TY += g.Tools.TimeScale(speed * 0.065f * e.Rych);

            if (!(e.Zivot > 0)) {
                e.Present = false;
                e.Attacking = false;
                e.Dying = true;
                e.Frame = 80;
            }
        }

        // The fall, frames 80-125; the golem then lies at 125 for good.
        if (e.Dying) {
            e.Frame += g.Tools.TimeScale(e.Rych * speed * 2);
            ShowGolem(g, model, e, e.Frame);
            if (e.Frame > 125) {
                e.Dust = 0;
                ShowGolem(g, model, e, 125);
                e.Dying = false;
            }
        }
    }
}

// note: neither Present nor Zivot is tested: a fresh cloud (Dust above 180)
// keeps hurting while its golem falls.
void ColGolem(GameState& g) {
    const int last = LoopEnd(g.Golem, g.GolemLast, "Golem");
    for (int j = 0; j <= last; ++j) {
        const Enemy& e = g.Golem[j];
        if (InDust(g, e) && e.Dust > 180 && !g.AlienHit) {
            g.AlienHit = true;
            g.Health -= e.Sila;
        }
    }
}
