// The closing space flight: the saucer steers sideways through four tumbling
// asteroids in fixed lanes that come ever faster; 850 time units win, a hit
// sends the saucer spinning away and ends the flight 30 units after the last.
#include "space/space_game.h"

#include <string>

#include "content/asset_files.h"
#include "core/parking.h"
#include "frontend/screens.h"
#include "world/placement.h"

namespace {

struct AsteroidRow {
    Vec3 start;
    float wrapBelow, wrapTo;
    float spinX, spinZ, spinY;  // degrees per time unit
};
constexpr AsteroidRow kAsteroids[4] = {
    {{-75, 0, 0}, -250, 800, 5, 1, -3},
    {{-150, 0, 500}, -300, 700, -1, 8, 3},
    {{0, 0, -100}, -400, 500, -5, 3, 8},
    {{75, 0, 300}, -300, 1000, -3, 5, -5},
};

void Exhaust(GameState& g, const char* name) {
    using engine::HelperService;
    g.Particle.CreateSystem(name);
    g.Particle.SetParticleTexture("parttex");
    g.Particle.EnableSystem(1);
    g.Particle.SetParticleSize(1.0f, 2.0f, true);
    g.Particle.SetParticleColors(HelperService::Color(255, 0, 0, 255), HelperService::Color(120, 120, 20, 255),
                                 HelperService::Color(0, 0, 0, 255), HelperService::Color(0, 0, 0, 0));
    g.Particle.SetSystem87(29, 29, 0);
    g.Particle.SetSystem93(12, 5, 0);
    g.Particle.SetEmitterPosition(HelperService::Vector3(0, 0, 0));
    g.Particle.SetSystem52(3, 3, 3);
    g.Particle.SetParticleMotion(HelperService::Vector3(0, 0, -500), HelperService::Vector3(0, 0, -1800),
                                 HelperService::Vector3(0, 0, 0));
    g.Particle.SetParticleCount(550);
}

}  // namespace

bool SpaceHit(float shipX, Vec3 p) {
    return p.x - 28 < shipX && shipX < p.x + 28 && p.z - 25 < 0 && 0 < p.z + 80;
}

void SpaceSetUp(GameState& g, SpaceState& s) {
    g.Interface2D.LoadPicture(g.Folder + "\\space.bmp", "spacpozadie", 0);
    g.Interface2D.SetPictureMode(255);
    g.Interface2D.SetPictureBackground(true);

    g.TextureLib.LoadTexture("astertex", g.Folder + content::file::kAsteroidTexture);
    g.TextureLib.LoadTexture("parttex", g.Folder + content::file::kFlameTexture);
    // The saucer's texture comes from the intro; a run started at the flight
    // has not played the intro yet.
    if (g.TextureLib.Find("ufotex") < 0)
        g.TextureLib.LoadTexture("ufotex", g.Folder + content::file::kUfoTexture);

    g.MD2.LoadModel(g.Folder + content::file::kUfoModel, "ufi");
    g.MD2.SetModelScale(g.Helper.Vector3(0.2f, 0.2f, 0.2f));
    g.MD2.SetModelPosition(g.Helper.Vector3(0, 0, 0));
    g.MD2.SetModelTexture(0, "ufotex");
    g.MD2.SetModelRotation(g.Helper.Vector3(0, 0, 0));
    g.MD2.SetModel76(0, "0");
    g.MD2.SetModel76(1, "10");
    s.ufi = g.MD2.Find("ufi");

    g.Cameras.SetCameraPosition(g.Helper.Vector3(0, 200, -200));
    g.Cameras.SetCameraLookAt(g.Helper.Vector3(0, 0, 0));

    for (int i = 0; i < 4; ++i) {
        const std::string name = "aster" + std::to_string(i);
        const AsteroidRow& row = kAsteroids[i];
        Load3ds(g, g.Folder + content::file::kAsteroidMesh, name);
        g.MeshBuilder.SetScale(g.Helper.Vector3(1.2f, 1.2f, 1.2f));
        g.MeshBuilder.SetPosition(row.start);
        g.MeshBuilder.SetTexture(0, "astertex");
        g.MeshBuilder.SetRotation(g.Helper.Vector3(0, 0, 0));
        s.AsteroidPos[static_cast<size_t>(i)] = row.start;
        s.aster[static_cast<size_t>(i)] = g.MeshBuilder.Find(name);
    }

    Exhaust(g, "spacefire1");
    Exhaust(g, "spacefire2");
    s.fire1 = g.Particle.Find("spacefire1");
    s.fire2 = g.Particle.Find("spacefire2");
    s.parch = g.Particle.Find("parch");

    s.AsteroidSpeed = 0.4f;
    s.running = true;
}

void SpaceFrame(GameState& g, SpaceState& s) {
    if (g.Control.Paused()) {  // the flight stands still; the frame only ends
        g.Control.MarkFlightFrame();
        g.Pipeline.ShowFrame();
        return;
    }
    s.FlightTime += g.Tools.TimeScale(1);
    // the level's impact sparks stay out of sight
    if (s.parch >= 0) g.Particle.SelectSystem(s.parch);
    else g.Particle.SelectSystem("parch");
    g.Particle.MoveEmitter(kParkedAway);

    // note: the sideways move is per frame, not scaled by the frame time, and
    // the drift keeps its value at the edges
    s.ShipX += s.ShipDrift / 24;
    if (s.ShipX < -160) s.ShipX -= s.ShipDrift / 24;
    if (s.ShipX > 90) s.ShipX -= s.ShipDrift / 24;

    g.MD2.SelectModel(s.ufi);
    if (!s.ShipHit) {
        g.MD2.SetModelPosition(g.Helper.Vector3(s.ShipX, 0, -60));
        g.MD2.SetModelRotation(g.Helper.Vector3(0, 0, -s.ShipDrift));  // banks against its drift
    } else {
        // tumbles away, up and towards the camera
        g.MD2.MoveModelX(g.Tools.TimeScale(4), true, true);
        g.MD2.MoveModelY(g.Tools.TimeScale(10), true, true);
        g.MD2.MoveModelZ(g.Tools.TimeScale(-10), true, true);
        g.MD2.RotateModelX(g.Tools.TimeScale(5), 2);
        g.MD2.RotateModelY(g.Tools.TimeScale(3), 2);
        g.MD2.RotateModelZ(g.Tools.TimeScale(10), 2);
    }

    const Vec3 ship = g.MD2.GetModelPosition();
    g.Particle.SelectSystem(s.fire1);
    g.Particle.SetEmitterPosition(s.ShipHit ? ship : g.Helper.Vector3(s.ShipX - 8, 0, -78));
    g.Particle.SelectSystem(s.fire2);
    g.Particle.SetEmitterPosition(s.ShipHit ? ship : g.Helper.Vector3(s.ShipX + 8, 0, -78));

    for (size_t i = 0; i < 4; ++i) {
        const AsteroidRow& row = kAsteroids[i];
        Vec3& p = s.AsteroidPos[i];
        p.z -= g.Tools.TimeScale(12 * s.AsteroidSpeed);
        if (p.z < row.wrapBelow) p.z = row.wrapTo;  // back far ahead in the same lane
        g.MeshBuilder.SelectMesh(s.aster[i]);
        g.MeshBuilder.SetPosition(p);
        g.MeshBuilder.RotateX(g.Tools.TimeScale(row.spinX), 2);
        g.MeshBuilder.RotateZ(g.Tools.TimeScale(row.spinZ), 2);
        g.MeshBuilder.RotateY(g.Tools.TimeScale(row.spinY), 2);
    }
    s.AsteroidSpeed += g.Tools.TimeScale(0.0015f);

    // note: tested also after the first hit, so HitTime follows the last overlap
    for (const Vec3& p : s.AsteroidPos) {
        if (SpaceHit(s.ShipX, p)) {
            s.ShipHit = true;
            s.HitTime = s.FlightTime;
        }
    }
    if (s.HitTime + 30 < s.FlightTime && s.ShipHit) s.running = false;
    if (s.FlightTime > 850) {
        s.running = false;
        s.FlightWon = true;  // note: wins even while tumbling after a late hit
    }

    if (g.Control.KeyDown(engine::key::Left)) s.ShipDrift -= g.Tools.TimeScale(4.5f);
    if (g.Control.KeyDown(engine::key::Right)) s.ShipDrift += g.Tools.TimeScale(4.5f);

    g.Pipeline.BeginFrame();
    g.Pipeline.RenderScene();
    g.Screen = "space";
    g.Control.MarkFlightFrame();
    g.Pipeline.ShowFrame();
}

void SpaceTearDown(GameState& g, const SpaceState& s) {
    g.MD2.SelectModel("ufi");
    g.MD2.RemoveModel();
    g.MeshBuilder.RemoveAllMeshes();
    g.Interface2D.SelectPicture("spacpozadie");
    g.Interface2D.RemovePicture();
    g.Particle.RemoveAllSystems();
    g.Sound.SelectSound("sh");
    g.Sound.StopSound();
    g.Sound.SelectSound("war2");
    g.Sound.StopSound();
    if (s.FlightWon) ShowPicture(g, 1.0f, "end2");
    else ShowPicture(g, 2.5f, "nev");
}

void SpaceGame(GameState& g) {
    SpaceState s;
    // the trace shows the flight's state while it runs
    struct Publish {
        GameState& g;
        ~Publish() { g.Space = nullptr; }
    } publish{g};
    g.Space = &s;
    SpaceSetUp(g, s);
    while (s.running) SpaceFrame(g, s);
    g.Space = nullptr;
    SpaceTearDown(g, s);
}
