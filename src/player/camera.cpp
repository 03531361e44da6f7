// The chase camera: CamPos aims at the alien and picks the goal 110 behind it
// (50 when that spot is inside a tile or box); OPXprocedure glides the camera
// towards the goal and notices a fall below the world.
#include "player/camera.h"

#include "engine/trig.h"
#include "world/static_index.h"

#include <cmath>

#include "core/checked_index.h"
#include "core/parking.h"

void CamPos(GameState& g) {
    const float s = engine::Sin(g.AlienAngle);
    const float c = engine::Cos(g.AlienAngle);
    Vec3 G{g.AlienX - 110 * s, g.AlienY + 80, g.AlienZ - 110 * c};
    g.Cameras.SetCameraLookAt({g.AlienX, g.AlienY + 35, g.AlienZ});
    if (CamBlocked(g, G)) {
        G.x = g.AlienX - 50 * s;
        G.z = g.AlienZ - 50 * c;
    }
    g.CamGoal = {G.x, G.z};
}

bool CamBlocked(const GameState& g, Vec3 P) {
    bool blocked = false;
    ForEachNear(g.ObjS, g.LastS, g.GridS, "ObjS", 42, P.x, P.z, [&](const ObjRec& o) {
        if (std::fabs(P.x - o.X) < 42 && std::fabs(P.z - o.Z) < 42 && o.Y - 25 < P.y && P.y < o.Y)
            blocked = true;
    });
    ForEachNear(g.ObjBox, g.LastBox, g.GridBox, "ObjBox", 35, P.x, P.z, [&](const ObjRec& o) {
        if (std::fabs(P.x - o.X) < 35 && std::fabs(P.z - o.Z) < 35 && o.Y < P.y && P.y < o.Y + 45)
            blocked = true;
    });
    return blocked;
}

void OPXprocedure(GameState& g) {
    // note: the smoothing chases the goal of the previous update, so the camera
    // trails the goal by one update.
    g.CamSmooth.X += g.Tools.TimeScale(g.SpeedFactor * (g.CamGoalPrev.X - g.CamSmooth.X) / 18);
    g.CamSmooth.Z += g.Tools.TimeScale(g.SpeedFactor * (g.CamGoalPrev.Z - g.CamSmooth.Z) / 18);
    g.CamGoalPrev = g.CamGoal;
    if (g.AlienY + 85 < -100) {
        // Fallen below the world: the camera stays at the bottom and watches the
        // alien drop away while the exit prompt asks what next.
        g.ExitPrompt = true;
        g.AlienY -= g.Tools.TimeScale(g.SpeedFactor * 3);
        g.Cameras.SetCameraPosition({g.CamSmooth.X, -100, g.CamSmooth.Z});
        g.Particle.SelectSystem(g.Handles.parch);
        g.Particle.MoveEmitter(kParkedAway);
    } else {
        g.Cameras.SetCameraPosition({g.CamSmooth.X, g.AlienY + 85, g.CamSmooth.Z});
    }
}
