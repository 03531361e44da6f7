// Enemy models loaded once at start-up and the six placement operations the
// level builders call. Models are per slot ("botaw" + n), so a level can place
// at most as many enemies of a kind as there are model sets for it.
#include "enemies/models.h"

#include <string>

#include "content/asset_files.h"
#include "core/parking.h"
#include "world/placement.h"

namespace {

// How many enemies of each kind a level can hold: the model sets loaded at
// start-up (a magic makes its meshes per placement, so its array decides).
constexpr int kBotASets = 5;
constexpr int kBotBSets = 5;
constexpr int kCuciakSets = 4;
constexpr int kGolemSets = 4;
constexpr int kRobotSets = 1;
constexpr int kMagicSlots = 6;

std::string Slot(const char* stem, int n) { return stem + std::to_string(n); }

// The slot the next placement of a kind fills; a level that asks for more
// enemies than the kind has models or slots for is reported, never written past.
int NextSlot(float count, int sets, size_t capacity, const char* kind) {
    const int n = static_cast<int>(count);
    const int limit = sets < static_cast<int>(capacity) ? sets : static_cast<int>(capacity);
    if (n < 0 || n >= limit)
        throw engine::Error(std::string(kind) + ": cannot place enemy number " +
                            std::to_string(n + 1) + "; a level holds at most " +
                            std::to_string(limit) + " of this kind");
    return n;
}

// Loads one MD2 model of a slot and returns its handle. The order of the calls
// differs between the kinds (bots scale before texturing, the others after).
struct ModelFile {
    const char* stem;
    const char* file;
};

int LoadScaledFirst(GameState& g, const ModelFile& m, int n, float s, const char* texture) {
    const std::string name = Slot(m.stem, n);
    g.MD2.LoadModel(g.Folder + m.file, name);
    g.MD2.SetModelScale(g.Helper.Vector3(s, s, s));
    g.MD2.SetModelPosition(kLoadedModelAway);
    g.MD2.SetModelTexture(0, texture);
    return g.MD2.Find(name);
}

int LoadTexturedFirst(GameState& g, const ModelFile& m, int n, float s, const char* texture) {
    const std::string name = Slot(m.stem, n);
    g.MD2.LoadModel(g.Folder + m.file, name);
    g.MD2.SetModelTexture(0, texture);
    g.MD2.SetModelScale(g.Helper.Vector3(s, s, s));
    g.MD2.SetModelPosition(kLoadedModelAway);
    return g.MD2.Find(name);
}

}  // namespace

void RobotModels(GameState& g) {
    g.EnemyH.robot[0] = LoadTexturedFirst(g, {"robot", content::file::kRobotModel}, 0, 0.27f, "robot1");
    // Registered for completeness; the strikes play their own "robots" sounds.
    g.Sound.LoadSound("robsound", g.Folder + content::file::kRobotSound, 0, 0);
}

void GolemModels(GameState& g) {
    for (int n = 0; n < kGolemSets; ++n)
        g.EnemyH.golem[n] = LoadTexturedFirst(g, {"golem", content::file::kGolemModel}, n, 0.158f, "golem");
}

void CuciakModels(GameState& g) {
    for (int n = 0; n < kCuciakSets; ++n)
        g.EnemyH.cuciak[n] =
            LoadTexturedFirst(g, {"cuciak", content::file::kCuciakModel}, n, 0.16f, "cuciak");
}

// Bot B shares the walk and death files with Bot A but has models of its own.
void BotBmodels(GameState& g) {
    for (int n = 0; n < kBotBSets; ++n) {
        auto& h = g.EnemyH.botB[n];
        h.spin = LoadScaledFirst(g, {"botbr", content::file::kBotBSpin}, n, 0.2f, "bot");
        h.walk = LoadScaledFirst(g, {"botbw", content::file::kBotWalk}, n, 0.2f, "bot");
        h.death = LoadScaledFirst(g, {"botbd", content::file::kBotDeath}, n, 0.2f, "bot");
        h.kick = LoadScaledFirst(g, {"botbk", content::file::kBotBKick}, n, 0.2f, "bot");
        h.hop = LoadScaledFirst(g, {"botbj", content::file::kBotBHop}, n, 0.2f, "bot");
    }
}

void BotAmodels(GameState& g) {
    for (int n = 0; n < kBotASets; ++n) {
        auto& h = g.EnemyH.botA[n];
        h.spin = LoadScaledFirst(g, {"botar", content::file::kBotASpin}, n, 0.2f, "bot");
        h.walk = LoadScaledFirst(g, {"botaw", content::file::kBotWalk}, n, 0.2f, "bot");
        h.death = LoadScaledFirst(g, {"botad", content::file::kBotDeath}, n, 0.2f, "bot");
    }
}

// --------------------------------------------------------------- placements
// AddBotA, AddBotB and AddCuciak make no engine calls: their models exist from
// start-up. The last indices are left to the frame loop and the restart.

void AddBotA(GameState& g, float X, float Y, float Z, float TY, float X1, float X2, float Z1,
             float Z2, float Rych, float zivot, float Sila) {
    Enemy& e = g.BotA[NextSlot(g.BotACount, kBotASets, g.BotA.size(), "AddBotA")];
    e.X = X; e.Y = Y; e.Z = Z; e.TY = TY;
    e.X1 = X1; e.X2 = X2; e.Z1 = Z1; e.Z2 = Z2;
    e.Rych = Rych; e.Zivot = zivot; e.Sila = Sila;
    e.Active = true; e.Walking = true; e.Attacking = false;
    g.BotACount += 1;
}

void AddBotB(GameState& g, float X, float Y, float Z, float TY, float Rych, float Sila,
             float zivot, float Rvalue) {
    Enemy& e = g.BotB[NextSlot(g.BotBCount, kBotBSets, g.BotB.size(), "AddBotB")];
    e.X = X; e.Y = Y; e.Z = Z; e.TY = TY;
    e.Rych = Rych; e.Sila = Sila; e.Zivot = zivot; e.Rvalue = Rvalue;
    e.Active = true; e.Walking = true; e.Attacking = false; e.Jumping = false;
    g.BotBCount += 1;
}

void AddCuciak(GameState& g, float X, float Y, float Z, float TY, float X1, float X2, float Z1,
               float Z2, float zivot, float Rych, float Sila, float kedy) {
    Enemy& e = g.Cuciak[NextSlot(g.CuciakCount, kCuciakSets, g.Cuciak.size(), "AddCuciak")];
    e.X = X; e.Y = Y; e.Z = Z; e.TY = TY;
    e.X1 = X1; e.X2 = X2; e.Z1 = Z1; e.Z2 = Z2;
    e.Zivot = zivot; e.Rych = Rych; e.Sila = Sila; e.Kedy = kedy;
    // note: a cuciak starts dormant; Present (awake) is raised by the alien coming near
    e.Active = true; e.Walking = true; e.Attacking = false;
    g.CuciakCount += 1;
}

void AddGolem(GameState& g, float X, float Y, float Z, float TY, float X1, float X2, float Z1,
              float Z2, float zivot, float Rych, float Sila) {
    const int n = NextSlot(g.GolemCount, kGolemSets, g.Golem.size(), "AddGolem");
    Enemy& e = g.Golem[n];
    e.X = X; e.Y = Y; e.Z = Z; e.TY = TY;
    e.X1 = X1; e.X2 = X2; e.Z1 = Z1; e.Z2 = Z2;
    e.Zivot = zivot; e.Rych = Rych; e.Sila = Sila;
    e.Active = true; e.Walking = true; e.Present = true; e.Attacking = false;

    const std::string mesh = Slot("prach", n);
    // A restart re-places golems whose dust mesh and material already exist.
    if (!g.Restarting) {
        const std::string mat = Slot("prachmat", n);
        // The new material is the current one: the dust starts black (unseen).
        g.MaterialLib.CreateMaterial(mat, g.Helper.Color(255, 255, 255, 255));
        g.MaterialLib.SetMaterialColor(g.Helper.Color(0, 0, 0, 255));
        Load3ds(g, g.Folder + content::file::kFlatMesh, mesh);
        g.MeshBuilder.SetTexture(0, "prachtex");
        g.MeshBuilder.SetMaterial(mat);
        g.MeshBuilder.SetMeshFlag30(1);
        g.MeshBuilder.SetScale(g.Helper.Vector3(1.4f, 1, 1.4f));
    }
    g.EnemyH.prach[n] = g.MeshBuilder.Find(mesh);

    // note: the sound is registered and played at every placement, restarts included
    const std::string sound = Slot("golems", n);
    g.Sound.LoadSound(sound, g.Folder + content::file::kGolemSound, 0, 0);
    g.Sound.SetSoundVolume(200);
    g.Sound.PlaySound(false, true);
    g.EnemyH.golemSound[n] = g.Sound.Find(sound);
    g.GolemCount += 1;
}

void AddRobot(GameState& g, float X, float Y, float Z, float TY, float X1, float X2, float Z1,
              float Z2, float Rych, float zivot, float Sila, std::string_view texture) {
    (void)texture;  // note: ignored; every robot wears "robot1", given to its model at start-up
    const int n = NextSlot(g.RobotCount, kRobotSets, g.Robot.size(), "AddRobot");
    Enemy& e = g.Robot[n];
    e.X = X; e.Y = Y; e.Z = Z; e.TY = TY;
    e.X1 = X1; e.X2 = X2; e.Z1 = Z1; e.Z2 = Z2;
    e.Rych = Rych; e.Zivot = zivot; e.Sila = Sila;
    e.PY = Y;        // the strike corridor keeps the spawn height
    e.Frame = 11;    // the walk loop starts at frame 11
    e.Present = true; e.Walking = true; e.Attacking = false;

    // Four names on one file: each strike of a series plays its own.
    static constexpr const char* kStems[4] = {"robots1", "robots2", "robots3", "robots4"};
    for (int k = 0; k < 4; ++k) {
        const std::string sound = Slot(kStems[k], n);
        g.Sound.LoadSound(sound, g.Folder + content::file::kRobotSound, 0, 0);
        g.EnemyH.robotSound[k] = g.Sound.Find(sound);
    }
    g.RobotCount += 1;
}

void AddMagic(GameState& g, float X, float Y, float Z, float TY, float X1, float X2, float Z1,
              float Z2, float Rych, float Sila) {
    const int n = NextSlot(g.MagicCount, kMagicSlots, g.Magic.size(), "AddMagic");
    Enemy& e = g.Magic[n];
    e.X = X; e.Y = Y; e.Z = Z; e.TY = TY;
    e.X1 = X1; e.X2 = X2; e.Z1 = Z1; e.Z2 = Z2;
    e.Rych = Rych; e.Sila = Sila;
    e.Active = true;  // a magic has no life

    const std::string brain = Slot("brain", n);
    Load3ds(g, g.Folder + content::file::kBrainMesh, brain);
    g.MeshBuilder.SetPosition(g.Helper.Vector3(X, Y, Z));
    // note: the heading in radians goes in as degrees; the walker sets the real turn
    g.MeshBuilder.SetRotation(g.Helper.Vector3(0, TY, 0));
    g.MeshBuilder.SetScale(g.Helper.Vector3(0.2f, 0.2f, 0.2f));
    g.MeshBuilder.SetMaterial("white");
    g.MeshBuilder.SetTexture(0, "brain");
    g.EnemyH.brain[n] = g.MeshBuilder.Find(brain);

    const std::string sphere = Slot("sphere1", n);
    Load3ds(g, g.Folder + content::file::kSphereMesh, sphere);
    g.MeshBuilder.SetMeshFlag30(1);
    g.MeshBuilder.SetPosition(g.Helper.Vector3(X, Y + 35, Z));
    g.MeshBuilder.SetRotation(g.Helper.Vector3(0, TY, 0));
    g.MeshBuilder.SetScale(g.Helper.Vector3(0.23f, 0.23f, 0.23f));
    g.MeshBuilder.SetMaterial("white");
    g.MeshBuilder.SetTexture(0, "sphere");
    g.EnemyH.sphere[n] = g.MeshBuilder.Find(sphere);
    g.MagicCount += 1;
}
