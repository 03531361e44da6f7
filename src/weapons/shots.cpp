// The laser: a fixed ring of 151 shot slots, each with its own mesh built once
// per level, so firing only takes the next free slot and moves its mesh. Shots
// fly level along the heading until the first hit or 800 units from the alien.
#include "weapons/shots.h"

#include <cmath>
#include <optional>

#include "content/alien_frames.h"
#include "content/asset_files.h"
#include "core/angles.h"
#include "core/checked_index.h"
#include "core/math_helpers.h"
#include "core/parking.h"
#include "engine/trig.h"
#include "weapons/hit_tests.h"
#include "world/number_names.h"
#include "world/placement.h"

namespace {

// The next slot in the ring, back to 0 past the last.
inline void StepNext(GameState& g) {
    g.StrelaNext += 1;
    if (g.StrelaNext > g.StrelaLast) g.StrelaNext = 0;
}

}  // namespace

void StrelaModels(GameState& g) {
    g.StrelaLast = 150;
    for (int i = 0; i <= g.StrelaLast; ++i) {
        Load3ds(g, g.Folder + content::file::kShotMesh, NumberedName("laser", static_cast<float>(i)));
        g.MeshBuilder.SetMeshFlag30(1);
        g.MeshBuilder.SetTexture(0, "laser");
        g.MeshBuilder.SetMaterial("white");
        g.MeshBuilder.SetPosition(kParkedAway);
        g.MeshBuilder.SetScale({1.5f, 1.5f, 1.5f});
        StrelaRec& s = g.Strely[i];
        s.X = kParkedAway.x;
        s.Y = kParkedAway.y;
        s.Z = kParkedAway.z;
        s.Damage = 20;
        s.Speed = 4;
        s.SparkColor = g.Helper.Color(255, 120, 0, 255);
        // note: Active is kept; a shot still flying from the last level is parked
        // and ends on the range test in the first update.
    }
}

void StrelaFire(GameState& g) {
    const int i = static_cast<int>(g.StrelaNext);
    StrelaRec& s = At(g.Strely, i, "Strely");
    s.X = g.AlienX;
    s.Y = g.AlienY + 30;  // chest height
    s.Z = g.AlienZ;
    s.Angle = g.AlienAngle;
    s.Active = true;
    g.MeshBuilder.SelectMesh(At(g.Handles.laser, i, "Handles.laser"));
    g.MeshBuilder.SetRotation({0, s.Angle * kShotDegPerRad, 0});
    g.MeshBuilder.SetPosition({s.X, s.Y, s.Z});

    // note: firing cycles through slots 0-148; 149 and 150 are reached only by
    // skipping slots still in flight, at most three of them. Past 150 the skip
    // goes round to 0, so the ring index always names a slot.
    g.StrelaNext += 1;
    if (g.StrelaNext > g.StrelaLast - 2) g.StrelaNext = 0;
    for (int skip = 0; skip < 3; ++skip)
        if (At(g.Strely, static_cast<int>(g.StrelaNext), "Strely").Active) StepNext(g);

    if (!(g.ShootAnim || g.JumpUp || g.Landing || g.Falling || g.JumpDown || g.WalkAnim)) {
        g.AlienFrame = content::alien::kShoot.first;
        g.ShootAnim = true;
    }
}

void LetStrielAlien(GameState& g) {
    std::optional<ShotTargets> targets;  // taken when the first shot in flight needs them
    for (int i = 0, last = LoopEnd(g.Strely, g.StrelaLast, "Strely"); i <= last; ++i) {
        StrelaRec& s = g.Strely[i];
        if (!s.Active) continue;
        if (!targets) targets = StrelaTargets(g);
        const float step = g.Tools.TimeScale(s.Speed * g.SpeedFactor);
        if (s.TrigAngle != s.Angle) {
            s.SinAngle = engine::Sin(s.Angle);
            s.CosAngle = engine::Cos(s.Angle);
            s.TrigAngle = s.Angle;
        }
        s.X += step * s.SinAngle;
        s.Z += step * s.CosAngle;
        g.MeshBuilder.SelectMesh(g.Handles.laser[i]);
        g.MeshBuilder.SetPosition({s.X, s.Y, s.Z});
        g.MeshBuilder.SetRotation({0, s.Angle * kShotDegPerRad, 0});

        // Every enemy test runs, none stops at the first hit: one shot damages
        // every enemy it is inside. The range changes nothing, so it is only
        // asked when nothing else ended the shot.
        bool hit = StrelaHitWorld(g, s);
        hit |= StrelaHitEnemies(g, *targets, s);
        hit = hit || StrelaOutOfRange(g, s);
        if (!hit) continue;

        // note: the enemy tests run a second time on the update a shot ends, so an
        // enemy that survived the first pass loses the damage twice; only a hit
        // in this pass plays the hit sound.
        if (StrelaHitEnemies(g, *targets, s)) {
            g.Sound.SelectSound(g.Handles.soundZasah);
            g.Sound.StopSound();
            g.Sound.PlaySound(false, true);
        }
        StrelaImpact(g, s.SparkColor, s);
        s.Active = false;
        s.X = kParkedAway.x;
        s.Y = kParkedAway.y;
        s.Z = kParkedAway.z;
        g.MeshBuilder.SelectMesh(g.Handles.laser[i]);
        g.MeshBuilder.SetPosition(kParkedAway);
    }
}

bool StrelaOutOfRange(const GameState& g, const StrelaRec& shot) {
    const float d2 = DistanceSquared3D({g.AlienX, g.AlienY, g.AlienZ}, {shot.X, shot.Y, shot.Z});
    return d2 > 800 * 800 && std::sqrt(d2) > 800;  // the same root Distance3D takes
}

void StrelaImpact(GameState& g, Color color, const StrelaRec& shot) {
    g.ImpactColor = color;
    g.FadeColor = g.Helper.Color(0, 0, 0, 0);
    g.ImpactAge = 0;
    g.Particle.SelectSystem(g.Handles.parch);
    g.Particle.SetParticleColors(g.ImpactColor, g.FadeColor, g.FadeColor, g.FadeColor);
    g.Particle.MoveEmitter({shot.X, shot.Y, shot.Z});
}

void StrelaKeyTime(GameState& g) {
    if (g.ShotCooldown == 0) return;
    g.ShotCooldown -= g.Tools.TimeScale(g.SpeedFactor);
    if (g.ShotCooldown < 0) g.ShotCooldown = 0;  // KeyDo fires only at exactly 0
}
