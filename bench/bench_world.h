// What several benchmarks set up alike: a level built by its own builder with
// the alien walking a circle, and shots kept in flight.
#pragma once

#include "flow/game_loop.h"
#include "flow/startup.h"
#include "engine/scancodes.h"
#include "frontend/screens.h"
#include "levels/level_table.h"
#include "world/world_fixture.h"

// The first frames grow a few buffers once (the HUD's text, the frame's lists);
// a benchmark that counts allocations runs this many before it starts.
constexpr int kWarmUpFrames = 100;

// Level `level` as the game builds it, all its enemies placed, the status bar
// up, and the alien at (x, z) holding Up and Right, so it walks a small circle.
inline void BuildLevelWalking(GameState& g, int16_t level, float x, float z) {
    StartPlay(g);
    g.LevelNo = level;
    g.LanguageName = "english";
    AllModels(g);
    LoadLevelAssets(g);
    FindLevel(level)->build(g);
    FinishLevel(g);
    BitMapInt(g);
    g.AlienX = x;
    g.AlienZ = z;
    HoldKey(g, engine::key::Up);
    HoldKey(g, engine::key::Right);
}

// Keeps shot slots 0..count-1 in the air: a shot that ended is fired again
// from the alien, slot i at heading i * fan.
inline void KeepShotsFlying(GameState& g, int count, float fan) {
    for (int i = 0; i < count; ++i) {
        StrelaRec& s = g.Strely[static_cast<size_t>(i)];
        if (s.Active) continue;
        s.Active = true;
        s.X = g.AlienX;
        s.Y = g.AlienY + 30;
        s.Z = g.AlienZ;
        s.Angle = fan * static_cast<float>(i);
    }
}
