// The assets every level refers to by name: textures of the level objects,
// signs, pick-ups and particles, the four effect sounds, the three materials,
// the alien's shadow mesh and the spark burst of shot impacts. Registered again
// before every level, since the end-of-level reset removes meshes and systems.
#include "world/assets.h"

#include <string>

#include "content/asset_files.h"
#include "world/placement.h"

namespace {

void LoadTextures(GameState& g, const content::NamedTexture* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) g.TextureLib.LoadTexture(rows[i].name, g.Folder + rows[i].path, rows[i].flag);
}

template <size_t N>
void LoadTextures(GameState& g, const content::NamedTexture (&rows)[N]) {
    LoadTextures(g, rows, N);
}

}  // namespace

void TexModMat(GameState& g) {
    LoadTextures(g, content::kLevelTextures);
    for (const content::EffectSound& s : content::kEffectSounds) {
        g.Sound.LoadSound(s.name, g.Folder + s.path, 0, 0);
        g.Sound.SetSoundVolume(s.volume);
    }
    LoadTextures(g, content::kEffectTextures);

    g.MaterialLib.CreateMaterial("white", g.Helper.Color(255, 255, 255, 120));
    g.MaterialLib.CreateMaterial("red", g.Helper.Color(255, 70, 70, 255));
    g.MaterialLib.CreateMaterial("blue", g.Helper.Color(0, 0, 255, 255));

    g.TextureLib.LoadTexture("tien", g.Folder + content::file::kShadowTexture, 1);

    // The alien's shadow; AlienPos lays it under the alien every frame.
    Load3ds(g, g.Folder + content::file::kFlatMesh, "tien");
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
