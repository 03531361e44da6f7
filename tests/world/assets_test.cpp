// The per-level assets: registered again before every level without leaving
// doubles, found again regardless of case.
#include <gtest/gtest.h>

#include "world/assets.h"
#include "world/world_fixture.h"

namespace {

// The counts are taken after the first TexModMat and compared after the second on the same game,
// so an asset that was added again instead of replaced would raise one of them.
TEST(Assets, ASecondLevelLeavesOneOfEverything) {
    GameState g = HeadlessGame();
    TexModMat(g);
    const int textures = g.TextureLib.Count();
    const int sounds = g.Sound.GetSoundCount();
    const int meshes = g.MeshBuilder.Count();
    const int systems = g.Particle.Count();
    TexModMat(g);
    EXPECT_EQ(g.TextureLib.Count(), textures);
    EXPECT_EQ(g.Sound.GetSoundCount(), sounds);
    EXPECT_EQ(g.MeshBuilder.Count(), meshes) << "one tien mesh";
    EXPECT_EQ(g.Particle.Count(), systems) << "one parch system";
    // Fixed numbers as well, because equal counts alone would also hold if nothing had been
    // registered.
    EXPECT_EQ(meshes, 1);
    EXPECT_EQ(systems, 1);
}

TEST(Assets, NamesAreFoundRegardlessOfCaseAndSoundsHaveTheirVolumes) {
    GameState g = HeadlessGame();
    TexModMat(g);
    EXPECT_EQ(g.TextureLib.Find("Level4"), g.TextureLib.Find("level4"));
    EXPECT_GE(g.TextureLib.Find("Mreza1"), 0);
    EXPECT_GE(g.MaterialLib.Find("red"), 0);
    // Only the first entry spells out std::pair; the others take their type from it.
    for (auto [name, volume] : {std::pair{"laser", 100}, {"zasah", 100}, {"au", 100},
                                {"walki", 250}}) {
        const int slot = g.Sound.Find(name);
        // ASSERT, because the slot is used as an index right below and a negative one would read
        // outside the sounds.
        ASSERT_GE(slot, 0) << name;
        EXPECT_EQ(g.ctx->scene.sounds[slot].volume, volume) << name;
    }
    const auto& sparks = g.ctx->scene.particles[g.Particle.Find("parch")];
    EXPECT_EQ(sparks.count, 250);
    EXPECT_EQ(sparks.colors[0].g, 120);
}

}  // namespace
