// The files of media/ and sounds/ the game opens, by the game's own spelling of
// their paths (the data folder matches names without regard to case, so
// "\Media\" and "\media\" are one folder; three sound paths end in a blank the
// file lookup drops). The loaders name their files through these constants, the
// asset test opens every file listed in kAllFiles, and the generator writes the
// models under these names. Pictures live in the front end's picture registry.
#pragma once

#include "content/alien_frames.h"

namespace content {

// How the game uses a file.
enum class Use {
    Texture,     // a texture drawn opaque
    SeeThrough,  // a texture loaded with flag 1: see-through where alpha is 0 (or pure black)
    Mesh,        // a 3DS mesh
    Model,       // an MD2 model
    Sound,       // a sound played once
    Loop,        // a sound played looped
};

struct AssetFile {
    const char* path;
    Use use;
    int lastFrame = 0;  // Model: the last frame the game shows (the next one is interpolated towards)
};

// A texture the game registers under a name of its own.
struct NamedTexture {
    const char* name;
    const char* path;
    int flag;  // 1: drawn with see-through parts
};

namespace file {
// models
inline constexpr const char* kAlienModel = "\\media\\alien.md2";
inline constexpr const char* kBotWalk = "\\media\\botwalk.md2";     // both bots
inline constexpr const char* kBotDeath = "\\media\\botdeath.md2";   // both bots
inline constexpr const char* kBotASpin = "\\media\\botrotaa.md2";
inline constexpr const char* kBotBSpin = "\\media\\botrota.md2";
inline constexpr const char* kBotBKick = "\\media\\botkop.md2";
inline constexpr const char* kBotBHop = "\\media\\botjump.md2";
inline constexpr const char* kCuciakModel = "\\media\\cuciak.md2";
inline constexpr const char* kGolemModel = "\\media\\golem.md2";
inline constexpr const char* kRobotModel = "\\media\\ahm.md2";
inline constexpr const char* kUfoModel = "\\media\\ufo.md2";
// meshes the game itself places (the level builders name their own: kLevelMeshes)
inline constexpr const char* kBoxMesh = "\\media\\box.3Ds";
inline constexpr const char* kGeyserMesh = "\\media\\gejzir.3ds";
inline constexpr const char* kFlatMesh = "\\media\\luc.3ds";  // under the shadow and the dust
inline constexpr const char* kShotMesh = "\\media\\laser.3Ds";
inline constexpr const char* kBrainMesh = "\\media\\brain.3ds";
inline constexpr const char* kSphereMesh = "\\media\\sphere.3ds";
inline constexpr const char* kAsteroidMesh = "\\media\\aster.3Ds";
// textures outside the level registry
inline constexpr const char* kShadowTexture = "\\media\\tien.bmp";
inline constexpr const char* kUfoTexture = "\\media\\ufotex.bmp";
inline constexpr const char* kAsteroidTexture = "\\media\\aster.bmp";
inline constexpr const char* kFlameTexture = "\\media\\parttex.bmp";
// sounds outside the level registry
inline constexpr const char* kRobotSound = "\\sounds\\robot2.wav";
inline constexpr const char* kGolemSound = "\\sounds\\golem.wav";
inline constexpr const char* kSaucerSound = "\\sounds\\alien.wav";
inline constexpr const char* kMenuConfirmSound = "\\sounds\\spark1.wav";
inline constexpr const char* kMenuCursorSound = "\\sounds\\spark2.wav";
inline constexpr const char* kLevelMusic = "\\sounds\\pozadie.wav";
inline constexpr const char* kMenuMusic = "\\sounds\\menu.wav";
inline constexpr const char* kEngineHum = "\\sounds\\spaceship.wav";
inline constexpr const char* kSiren = "\\sounds\\siren.wav";
}  // namespace file

// The textures every level refers to by name, registered before the effect
// sounds, in this order.
inline constexpr NamedTexture kLevelTextures[] = {
    {"level1", "\\media\\level1.bmp", 0},     {"level2", "\\media\\level2.bmp", 0},
    {"level3", "\\media\\level3.bmp", 0},     {"level4", "\\media\\level4.bmp", 0},
    {"level5", "\\media\\level5.bmp", 0},     {"level6", "\\media\\level6.bmp", 0},
    {"level7", "\\media\\level7.bmp", 0},     {"level8", "\\media\\level8.bmp", 0},
    {"level9", "\\media\\level9.bmp", 0},     {"level10", "\\media\\level10.bmp", 0},
    {"kam4", "\\media\\kam4.bmp", 0},         {"kam1", "\\media\\kam1.bmp", 0},
    {"kam7", "\\media\\kam7.bmp", 0},         {"kam8", "\\media\\kam8.bmp", 0},
    {"kam6", "\\media\\kam6.bmp", 0},         {"kam3", "\\media\\kam3.bmp", 0},
    {"kam2", "\\media\\kam2.bmp", 0},         {"sigalien", "\\media\\sigalien.bmp", 0},
    {"sigwc", "\\media\\sigwc.bmp", 0},       {"sigdanger", "\\media\\sigdanger.bmp", 0},
    {"sigrad", "\\media\\sigrad.bmp", 0},     {"sigruka", "\\media\\sigruka.bmp", 0},
    {"sigsipka", "\\media\\sigsipka.bmp", 0}, {"sigtyc", "\\media\\sigtyc.bmp", 0},
    {"dia1", "\\media\\dia1.bmp", 0},         {"dia2", "\\media\\dia2.bmp", 0},
    {"brain", "\\media\\brain.bmp", 0},       {"sphere", "\\media\\sphere.bmp", 0},
    {"mreza2", "\\media\\mreza2.bmp", 1},     {"mreza1", "\\media\\mreza1.bmp", 1},
};

// The effect textures, registered after the effect sounds.
inline constexpr NamedTexture kEffectTextures[] = {
    {"hell", "\\media\\hell.bmp", 0},       {"soptex", "\\media\\soptex.bmp", 0},
    {"part", "\\media\\part.bmp", 1},       {"pozadie", "\\media\\pozadie.bmp", 0},
    {"laser", "\\media\\laser.bmp", 1},     {"prachtex", "\\media\\prach.bmp", 1},
    {"bul1", "\\media\\bul1.bmp", 0},       {"dravik", "\\media\\dravik.bmp", 0},
};

// The model textures loaded once at start-up.
inline constexpr NamedTexture kModelTextures[] = {
    {"bot", "\\media\\bot.bmp", 0},           {"alien", "\\media\\alien.bmp", 0},
    {"cuciak", "\\Media\\cuciak.bmp", 0},     {"golem", "\\Media\\golem.bmp", 0},
    {"robot1", "\\Media\\robot1.bmp", 0},
};

// The four effect sounds of every level and their volumes.
struct EffectSound {
    const char* name;
    const char* path;
    int volume;
    Use use;
};
inline constexpr EffectSound kEffectSounds[] = {
    {"laser", "\\sounds\\laser7.wav ", 100, Use::Sound},
    {"zasah", "\\sounds\\zasah.wav ", 100, Use::Sound},
    {"au", "\\sounds\\au.wav ", 100, Use::Sound},
    {"walki", "\\sounds\\walk.wav", 250, Use::Loop},
};

// The tile, scenery, sign and pick-up meshes the level builders name.
inline constexpr const char* kLevelMeshes[] = {
    "\\Media\\Pstred.3ds",    "\\Media\\Phell.3ds",     "\\Media\\Pmal.3ds",    "\\Media\\prhlava.3ds",
    "\\Media\\hora1.3ds",     "\\Media\\hora2.3ds",     "\\Media\\hora3.3ds",   "\\Media\\hora4.3ds",
    "\\Media\\sopka.3ds",     "\\Media\\sigdanger.3ds", "\\Media\\sigruka.3ds", "\\Media\\sigrad.3ds",
    "\\Media\\sigwc.3ds",     "\\Media\\sigsipka.3ds",  "\\Media\\sigalien.3ds", "\\Media\\sigtyc.3ds",
    "\\Media\\dend.3ds",      "\\Media\\dblue.3ds",
};

// Every other file above with its use: what the asset test opens besides the
// registries.
inline constexpr AssetFile kOtherFiles[] = {
    {file::kAlienModel, Use::Model, alien::kLastFrame},
    {file::kBotWalk, Use::Model, 23},    // the walk loops past 22
    {file::kBotASpin, Use::Model, 27},   // the spin ends past 26
    {file::kBotBSpin, Use::Model, 27},
    {file::kBotDeath, Use::Model, 25},   // Bot B lies down past 24.5
    {file::kBotBKick, Use::Model, 28},   // the kick ends past 27.5
    {file::kBotBHop, Use::Model, 29},    // the hop ends past 28
    {file::kCuciakModel, Use::Model, 68},
    {file::kGolemModel, Use::Model, 125},
    {file::kRobotModel, Use::Model, 113},
    {file::kUfoModel, Use::Model, 10},
    {file::kBoxMesh, Use::Mesh},
    {file::kGeyserMesh, Use::Mesh},
    {file::kFlatMesh, Use::Mesh},
    {file::kShotMesh, Use::Mesh},
    {file::kBrainMesh, Use::Mesh},
    {file::kSphereMesh, Use::Mesh},
    {file::kAsteroidMesh, Use::Mesh},
    {file::kShadowTexture, Use::SeeThrough},
    {file::kUfoTexture, Use::Texture},
    {file::kAsteroidTexture, Use::Texture},
    {file::kFlameTexture, Use::Texture},
    {file::kRobotSound, Use::Sound},
    {file::kGolemSound, Use::Sound},
    {file::kSaucerSound, Use::Sound},
    {file::kMenuConfirmSound, Use::Sound},
    {file::kMenuCursorSound, Use::Sound},
    {file::kLevelMusic, Use::Loop},
    {file::kMenuMusic, Use::Loop},
    {file::kEngineHum, Use::Loop},
    {file::kSiren, Use::Loop},
};

// The file name at the end of a game path ("\media\alien.md2" -> "alien.md2").
constexpr const char* FileName(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '\\') name = p + 1;
    return name;
}

}  // namespace content
