// The assets every level refers to by name: textures of the level objects,
// signs, pick-ups and particles, the four effect sounds, the three materials,
// the alien's shadow mesh and the spark burst of shot impacts. Registered again
// before every level, since the end-of-level reset removes meshes and systems.
#include "world/assets.h"

#include <string>

#include "world/placement.h"

namespace {

struct TextureRow {
    const char* name;
    const char* file;  // under \media\, with its extension
    int flag;          // 1: drawn with see-through parts
};

// Registered before the effect sounds, in this order.
constexpr TextureRow kLevelTextures[] = {
    {"level1", "level1.bmp", 0},
    {"level2", "level2.bmp", 0},
    {"level3", "level3.bmp", 0},
    {"level4", "level4.bmp", 0},
    {"level5", "level5.bmp", 0},
    {"level6", "level6.bmp", 0},
    {"level7", "level7.bmp", 0},
    {"level8", "level8.bmp", 0},
    {"level9", "level9.bmp", 0},
    {"level10", "level10.bmp", 0},
    {"kam4", "kam4.bmp", 0},
    {"kam1", "kam1.bmp", 0},
    {"kam7", "kam7.bmp", 0},
    {"kam8", "kam8.bmp", 0},
    {"kam6", "kam6.bmp", 0},
    {"kam3", "kam3.bmp", 0},
    {"kam2", "kam2.bmp", 0},
    {"sigalien", "sigalien.bmp", 0},
    {"sigwc", "sigwc.bmp", 0},
    {"sigdanger", "sigdanger.bmp", 0},
    {"sigrad", "sigrad.bmp", 0},
    {"sigruka", "sigruka.bmp", 0},
    {"sigsipka", "sigsipka.bmp", 0},
    {"sigtyc", "sigtyc.bmp", 0},
    {"dia1", "dia1.bmp", 0},
    {"dia2", "dia2.bmp", 0},
    {"brain", "brain.bmp", 0},
    {"sphere", "sphere.bmp", 0},
    {"mreza2", "mreza2.bmp", 1},
    {"mreza1", "mreza1.bmp", 1},
};

// Registered after the effect sounds.
constexpr TextureRow kEffectTextures[] = {
    {"hell", "hell.bmp", 0},
    {"soptex", "soptex.bmp", 0},
    {"part", "part.bmp", 1},
    {"pozadie", "pozadie.bmp", 0},
    {"laser", "laser.bmp", 1},
    {"prachtex", "prach.bmp", 1},
    {"bul1", "bul1.bmp", 0},
    {"dravik", "dravik.bmp", 0},
};

struct SoundRow {
    const char* name;
    const char* path;  // note: three of them end in a blank, dropped when the file opens
    int volume;
};

constexpr SoundRow kSounds[] = {
    {"laser", "\\sounds\\laser7.wav ", 100},
    {"zasah", "\\sounds\\zasah.wav ", 100},
    {"au", "\\sounds\\au.wav ", 100},
    {"walki", "\\sounds\\walk.wav", 250},
};

void LoadTextures(GameState& g, const TextureRow* rows, size_t n) {
    for (size_t i = 0; i < n; ++i)
        g.TextureLib.LoadTexture(rows[i].name, g.Folder + "\\media\\" + rows[i].file, rows[i].flag);
}

template <size_t N>
void LoadTextures(GameState& g, const TextureRow (&rows)[N]) {
    LoadTextures(g, rows, N);
}

}  // namespace

void TexModMat(GameState& g) {
    LoadTextures(g, kLevelTextures);
    for (const SoundRow& s : kSounds) {
        g.Sound.LoadSound(s.name, g.Folder + s.path, 0, 0);
        g.Sound.SetSoundVolume(s.volume);
    }
    LoadTextures(g, kEffectTextures);

    g.MaterialLib.CreateMaterial("white", g.Helper.Color(255, 255, 255, 120));
    g.MaterialLib.CreateMaterial("red", g.Helper.Color(255, 70, 70, 255));
    g.MaterialLib.CreateMaterial("blue", g.Helper.Color(0, 0, 255, 255));

    g.TextureLib.LoadTexture("tien", g.Folder + "\\media\\tien.bmp", 1);

    // The alien's shadow; AlienPos lays it under the alien every frame.
    Load3ds(g, g.Folder + "\\media\\luc.3ds", "tien");
    g.MeshBuilder.SetScale({0.2f, 0.2f, 0.2f});
    g.MeshBuilder.SetMeshFlag30(1);
    g.MeshBuilder.SetMaterial("white");
    g.MeshBuilder.SetTexture(0, "tien");

    // The spark burst of shot impacts; StrelaImpact recolours and moves it.
    engine::ParticleService& p = g.Particle;
    p.CreateSystem("parch");
    p.SetSystem30(2);
    p.SetParticleTexture("part");
    p.SetSystem97(10.0f);
    p.SetParticleSize(1.0f, 2.0f, true);
    p.SetParticleColors(g.Helper.Color(255, 120, 0, 255), g.Helper.Color(0, 0, 0, 255),
                        g.Helper.Color(0, 0, 0, 255), g.Helper.Color(0, 0, 0, 255));
    p.EnableSystem(true);
    p.SetSystem87(5, 5, 0);
    p.SetParticleCount(250);
    p.SetEmitterPosition({0, 0, 0});
}
