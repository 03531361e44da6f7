// A headless game with the enemy models loaded (and, for golems and magics, the
// level assets their dust and meshes use), the alien in play at normal speed,
// and helpers that run the walkers the way the frame loop does.
#pragma once

#include <gtest/gtest.h>

#include "enemies/models.h"
#include "enemies/walkers.h"
#include "world/world_fixture.h"

struct EnemyTest : ::testing::Test {
    GameState g = HeadlessGame();

    void SetUp() override {
        StartPlay(g);
        g.LanguageName = "english";  // the intermission pictures are per language
        AllModels(g);
        TexModMat(g);
    }

    // What the frame loop does once the enemies have been placed.
    void SetLasts() { SetLastIndices(g); }

    void PlaceAlien(float X, float Y, float Z) {
        g.AlienX = X;
        g.AlienY = Y;
        g.AlienZ = Z;
    }

    // Health lost to one touch test from full health with no reaction running.
    template <typename Test>
    float Damage(Test test) {
        g.Health = 100;
        g.AlienHit = false;
        test(g);
        return 100 - g.Health;
    }
};

// The position an MD2 model was last put at.
inline Vec3 ModelAt(GameState& g, const char* name) {
    g.MD2.SelectModel(name);
    return g.MD2.GetModelPosition();
}
