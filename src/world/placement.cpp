// The placement operations the level builders call: each loads a 3DS mesh under
// its own name, sets it up and, for the kinds that collide or act every frame,
// appends a record to the kind's fixed array.
#include "world/placement.h"

#include <cmath>
#include <string>

#include "content/asset_files.h"
#include "world/number_names.h"
#include "world/placement_log.h"

namespace {

// The next free slot of a kind, or an error report naming the kind when its
// array is full: the capacities are hard limits of the level data.
template <typename Rec, size_t N>
Rec& NextSlot(std::array<Rec, N>& store, int16_t count, const char* kind) {
    if (count < 0 || static_cast<size_t>(count) >= N)
        throw engine::Error(std::string("too many ") + kind + " in the level: room for " +
                            std::to_string(N));
    return store[static_cast<size_t>(count)];
}

std::string MediaPath(const GameState& g, const char* folder, sv file) {
    std::string path = g.Folder;
    path += folder;
    path += file;
    path += ".3ds";
    return path;
}

// "prefix" + X + Y + Z, the names of rocks and volcanoes.
std::string PositionName(const char* prefix, float X, float Y, float Z) {
    std::string name(prefix);
    AppendNumber(name, X);
    AppendNumber(name, Y);
    AppendNumber(name, Z);
    return name;
}

// A colour component given as a Single: rounded to the nearest whole number, a
// half to the even neighbour.
int Component(float v) { return static_cast<int>(std::lrint(v)); }

// Writes the placement down when someone asked for a log; returns the entry.
PlacedObject* Note(GameState& g, PlacedKind kind, float X, float Y, float Z, sv file, sv texture,
                   sv material) {
    if (!g.Placed) return nullptr;
    PlacedObject& o = g.Placed->objects.emplace_back();
    o.kind = kind;
    o.X = X;
    o.Y = Y;
    o.Z = Z;
    o.file = file;
    o.texture = texture;
    o.material = material;
    return &o;
}

// Tiles, small tiles, hazard tiles and turning platforms share one set-up; the
// latter two are also given a rotation.
void PlaceTile(GameState& g, ObjRec& rec, const char* prefix, int16_t& count, float X, float Y,
               float Z, sv file, sv texture, sv material, bool rotated) {
    rec.X = X;
    rec.Y = Y;
    rec.Z = Z;
    Load3ds(g, MediaPath(g, "\\media\\", file), NumberedName(prefix, count));
    g.MeshBuilder.SetPosition({X, Y, Z});
    if (rotated) g.MeshBuilder.SetRotation({0, 0, 0});
    g.MeshBuilder.SetScale({1, 1, 1});
    g.MeshBuilder.SetMaterial(material);
    g.MeshBuilder.SetTexture(0, texture);
    ++count;
}

}  // namespace

void Load3ds(GameState& g, sv path, sv meshName) {
    g.File3ds.OpenFile(path);
    g.File3ds.ImportMesh(meshName, true, 0, 0, 0, true);
    g.File3ds.CloseFile();
    g.MeshBuilder.SetMeshMode21(3);
}

void AddObjS(GameState& g, float X, float Y, float Z, sv file, sv texture, sv material) {
    Note(g, PlacedKind::Tile, X, Y, Z, file, texture, material);
    ObjRec& rec = NextSlot(g.ObjS, g.CountS, "tiles (AddObjS)");
    PlaceTile(g, rec, "S", g.CountS, X, Y, Z, file, texture, material, false);
}

void AddObjW(GameState& g, float X, float Y, float Z, sv file, sv texture, sv material) {
    Note(g, PlacedKind::SmallTile, X, Y, Z, file, texture, material);
    ObjRec& rec = NextSlot(g.ObjW, g.CountW, "small tiles (AddObjW)");
    PlaceTile(g, rec, "W", g.CountW, X, Y, Z, file, texture, material, false);
}

void AddObjP(GameState& g, float X, float Y, float Z, sv file, sv texture, sv material) {
    Note(g, PlacedKind::Hazard, X, Y, Z, file, texture, material);
    ObjRec& rec = NextSlot(g.ObjP, g.CountP, "hazard tiles (AddObjP)");
    PlaceTile(g, rec, "P", g.CountP, X, Y, Z, file, texture, material, true);
}

void AddObjF(GameState& g, float X, float Y, float Z, sv file, sv texture, sv material) {
    Note(g, PlacedKind::TurningPlatform, X, Y, Z, file, texture, material);
    ObjRec& rec = NextSlot(g.ObjF, g.CountF, "turning platforms (AddObjF)");
    PlaceTile(g, rec, "F", g.CountF, X, Y, Z, file, texture, material, true);
}

void AddObjA(GameState& g, float X, float Y, float Z, sv file, sv texture, sv material,
             float XMin, float XMax, float YMin, float YMax, float ZMin, float ZMax) {
    ObjRec& rec = NextSlot(g.ObjA, g.CountA, "moving platforms (AddObjA)");
    if (PlacedObject* o = Note(g, PlacedKind::MovingPlatform, X, Y, Z, file, texture, material)) {
        o->XMin = XMin;
        o->XMax = XMax;
        o->YMin = YMin;
        o->YMax = YMax;
        o->ZMin = ZMin;
        o->ZMax = ZMax;
    }
    // note: the direction flags are left as the slot's last occupant set them, so
    // a reused slot may first move either way; a fresh one heads for the minimum.
    rec.XMin = XMin;
    rec.XMax = XMax;
    rec.YMin = YMin;
    rec.YMax = YMax;
    rec.ZMin = ZMin;
    rec.ZMax = ZMax;
    PlaceTile(g, rec, "A", g.CountA, X, Y, Z, file, texture, material, true);
}

void AddBox(GameState& g, float X, float Y, float Z, sv texture, sv mat) {
    ObjRec& rec = NextSlot(g.ObjBox, g.CountBox, "boxes (AddBox)");
    Note(g, PlacedKind::Box, X, Y, Z, "box", texture, mat);
    Load3ds(g, g.Folder + content::file::kBoxMesh, NumberedName("box", g.CountBox));
    g.MeshBuilder.SetTexture(0, texture);
    g.MeshBuilder.SetMaterial(mat);
    g.MeshBuilder.SetPosition({X, Y, Z});
    g.MeshBuilder.SetScale({1, 1, 1});
    rec.X = X;
    rec.Y = Y;
    rec.Z = Z;
    ++g.CountBox;
}

void AddGejzir(GameState& g, float X, float Y, float Z, sv texture, sv material, float red,
               float green, float blue, float Period) {
    ObjRec& rec = NextSlot(g.ObjGejzir, g.CountGejzir, "geysers (AddGejzir)");
    if (PlacedObject* o = Note(g, PlacedKind::Geyser, X, Y, Z, "gejzir", texture, material)) o->Period = Period;
    // note: the mesh is named after the number of tiles placed so far, not after
    // the geyser's own count; nothing looks it up again.
    std::string name = NumberedName("Gejzirik", g.CountS);
    AppendNumber(name, X);
    AppendNumber(name, Y);
    AppendNumber(name, Z);
    Load3ds(g, g.Folder + content::file::kGeyserMesh, name);
    // Erupting and Timer carry over from the slot's earlier occupant.
    rec.X = X;
    rec.Y = Y;
    rec.Z = Z;
    rec.Period = Period;
    g.MeshBuilder.SetPosition({X, Y, Z});
    g.MeshBuilder.SetScale({1, 1, 1});
    g.MeshBuilder.SetMaterial(material);
    g.MeshBuilder.SetTexture(0, texture);

    engine::ParticleService& p = g.Particle;
    p.CreateSystem(NumberedName("gej", g.CountGejzir));
    p.SetParticleSize(1.0f, 2.0f, true);
    p.SetParticleTexture("part");
    p.SetParticleColors(g.Helper.Color(Component(red), Component(green), Component(blue), 255),
                        g.Helper.Color(Component(red / 2), Component(green / 2),
                                       Component(blue / 2), 255),
                        g.Helper.Color(0, 0, 0, 255), g.Helper.Color(0, 0, 0, 255));
    p.SetSystem87(37, 37, 0);
    p.SetSystem93(18, 4, 0);
    p.SetEmitterPosition({0, 0, 0});
    p.MoveEmitter({X, Y, Z});
    p.SetParticleMotion({0, 470, 0}, {0, 1200, 0}, {0, 0, 0});
    p.SetParticleCount(250);
    ++g.CountGejzir;
}

void AddLekar(GameState& g, float X, float Y, float Z, float HealthGain, float IntervalCut,
              float DamageGain, float SlowMoGain, int16_t EndsLevel, sv file, sv texture,
              sv material) {
    LekarRec& rec = NextSlot(g.ObjLekar, g.CountLekar, "pick-ups (AddLekar)");
    if (PlacedObject* o = Note(g, PlacedKind::PickUp, X, Y, Z, file, texture, material)) o->EndsLevel = EndsLevel != 0;
    Load3ds(g, MediaPath(g, "\\media\\", file), NumberedName("lekar", g.CountLekar));
    rec.X = X;
    rec.Y = Y;
    rec.Z = Z;
    rec.HealthGain = HealthGain;
    rec.IntervalCut = IntervalCut;
    rec.DamageGain = DamageGain;
    rec.EndsLevel = EndsLevel != 0;
    rec.SlowMoGain = SlowMoGain;
    g.MeshBuilder.SetPosition({X, Y, Z});
    g.MeshBuilder.SetScale({0.37f, 0.37f, 0.37f});
    g.MeshBuilder.SetMaterial(material);
    g.MeshBuilder.SetTexture(0, texture);
    ++g.CountLekar;
}

void AddRock(GameState& g, float X, float Y, float Z, float Uhol, float Xs, float Ys, float Zs,
             sv tex, sv subor, sv mat) {
    if (PlacedObject* o = Note(g, PlacedKind::Rock, X, Y, Z, subor, tex, mat)) o->angle = Uhol;
    Load3ds(g, MediaPath(g, "\\Media\\", subor), PositionName("rock", X, Y, Z));
    g.MeshBuilder.SetPosition({X, Y, Z});
    g.MeshBuilder.SetRotation({0, Uhol, 0});
    g.MeshBuilder.SetScale({Xs, Ys, Zs});
    g.MeshBuilder.SetMaterial(mat);
    g.MeshBuilder.SetTexture(0, tex);
}

void AddObj(GameState& g, float X, float Y, float Z, float Xs, float Ys, float Zs, sv tex,
            sv subor, sv mat) {
    Note(g, PlacedKind::Volcano, X, Y, Z, subor, tex, mat);
    Load3ds(g, MediaPath(g, "\\Media\\", subor), PositionName("Sop", X, Y, Z));
    g.MeshBuilder.SetPosition({X, Y, Z});
    g.MeshBuilder.SetScale({Xs, Ys, Zs});
    g.MeshBuilder.SetMaterial(mat);
    g.MeshBuilder.SetTexture(0, tex);

    // The fire only needs a name of its own; a running number gives one.
    engine::ParticleService& p = g.Particle;
    p.CreateSystem(NumberedName("sopfire", static_cast<float>(g.SceneryNames++)));
    p.SetParticleTexture("part");
    p.EnableSystem(true);
    p.SetParticleSize(1.0f, 2.0f, true);
    p.SetParticleColors(g.Helper.Color(255, 0, 0, 255), g.Helper.Color(120, 120, 20, 255),
                        g.Helper.Color(0, 0, 0, 255), g.Helper.Color(0, 0, 0, 0));
    p.SetSystem87(20, 20, 0);
    p.SetSystem93(4, 1, 0);
    p.SetEmitterPosition({X, Y + 72, Z});
    p.SetSystem52(1.5f, 1.5f, 1.5f);
    p.SetParticleMotion({0, 78, 0}, {0, 500, 0}, {0, 0, 0});
    p.SetParticleCount(120);
}

void AddSig(GameState& g, float X, float Y, float Z, float angle, sv sign) {
    if (PlacedObject* o = Note(g, PlacedKind::Sign, X, Y, Z, sign, sign, "white")) o->angle = angle;
    // Board and post only need names of their own; running numbers give them.
    Load3ds(g, MediaPath(g, "\\media\\", sign),
            NumberedName("Sig", static_cast<float>(g.SceneryNames++)));
    g.MeshBuilder.SetPosition({X, Y, Z});
    g.MeshBuilder.RotateY(angle, 2);
    g.MeshBuilder.SetScale({0.3f, 0.3f, 0.3f});
    g.MeshBuilder.SetMaterial("white");
    g.MeshBuilder.SetTexture(0, sign);

    Load3ds(g, MediaPath(g, "\\media\\", "sigtyc"),
            NumberedName("Sigk", static_cast<float>(g.SceneryNames++)));
    g.MeshBuilder.SetPosition({X, Y, Z});
    g.MeshBuilder.SetScale({0.3f, 0.3f, 0.3f});
    g.MeshBuilder.SetMaterial("white");
    g.MeshBuilder.SetTexture(0, "sigtyc");
}

const char* PlacedKindName(PlacedKind kind) {
    switch (kind) {
        case PlacedKind::Tile: return "tile";
        case PlacedKind::SmallTile: return "small tile";
        case PlacedKind::Hazard: return "hazard";
        case PlacedKind::TurningPlatform: return "turning platform";
        case PlacedKind::MovingPlatform: return "moving platform";
        case PlacedKind::Box: return "box";
        case PlacedKind::Geyser: return "geyser";
        case PlacedKind::PickUp: return "pick-up";
        case PlacedKind::Rock: return "rock";
        case PlacedKind::Volcano: return "volcano";
        case PlacedKind::Sign: return "sign";
    }
    return "?";
}
