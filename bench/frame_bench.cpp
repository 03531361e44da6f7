// One gameplay frame of the world, player and weapon steps on a level-sized
// fixture: 88 tiles, 45 boxes, 16 hazard tiles, 5 moving and 8 turning
// platforms, 2 geysers and 10 shots in flight, the alien walking in a circle.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "bench_world.h"

#include "flow/game_loop.h"
#include "engine/scancodes.h"
#include "frontend/screens.h"
#include "player/camera.h"
#include "world/placement.h"
#include "world/world_fixture.h"

namespace {

void BuildLevel(GameState& g) {
    StartPlay(g);
    LoadLevelAssets(g);
    for (int i = 0; i < 88; ++i)  // an 11 x 8 floor, 50 apart
        AddObjS(g, 50.0f * (i % 11), 0, 50.0f * (i / 11), "Pstred", "level1", "white");
    for (int i = 0; i < 45; ++i)  // a wall round three sides
        AddBox(g, -50.0f + 25 * (i % 23), 0, i < 23 ? -60.0f : 410.0f, "kam4", "red");
    for (int i = 0; i < 16; ++i)
        AddObjP(g, 300.0f + 50 * (i % 4), 0, 50.0f * (i / 4), "prhlava", "level1", "white");
    for (int i = 0; i < 5; ++i)
        AddObjA(g, 600, 10.0f * i, 100.0f * i, "Pstred", "level2", "white", 0, 0, 0, 0,
                100.0f * i - 50, 100.0f * i + 50);
    for (int i = 0; i < 8; ++i) AddObjF(g, 700, 0, 60.0f * i, "Pstred", "level1", "white");
    AddGejzir(g, 450, 15, 300, "level1", "white", 155, 155, 255, 30);
    AddGejzir(g, 350, -10, 300, "Level4", "red", 255, 55, 255, 25);
    AddLekar(g, 94, -10, 800, 0, 0, 0, 0, 1, "dend", "dia2", "white");
    AddLekar(g, 725, 90, 375, 0, 0, 0, 15, 0, "dblue", "dia1", "white");
    FinishLevel(g);
    g.AlienX = 100;
    g.AlienZ = 100;
    HoldKey(g, engine::key::Up);
    HoldKey(g, engine::key::Right);
}

// A frame's steps as the frame loop runs them, without the render: the
// gameplay list, the every-frame list, and the camera placement.
void BM_GameplayFrame(benchmark::State& state) {
    GameState g = HeadlessGame();
    g.LanguageName = "english";
    ObrazkyINT(g);  // the exit prompt's picture, should the alien fall off
    BuildLevel(g);
    AllocationCount allocs;
    for (auto _ : state) {
        KeepShotsFlying(g, 10, 0.6f);
        GameplayUpdate(g);
        EveryFrame(g);
        CamPos(g);
        g.Health = 100;  // the hazard tiles would end the run otherwise
        benchmark::ClobberMemory();
    }
    allocs.Report(state);
}
BENCHMARK(BM_GameplayFrame);

// The whole frame as the game runs it: the same steps plus the HUD text and
// the headless frame presentation.
void BM_FrameStep(benchmark::State& state) {
    GameState g = HeadlessGame();
    g.LanguageName = "english";
    ObrazkyINT(g);  // the status bar and the exit prompt's pictures
    BuildLevel(g);
    BitMapInt(g);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        KeepShotsFlying(g, 10, 0.6f);
        FrameStep(g);
        g.Health = 100;
    }
    AllocationCount allocs;
    for (auto _ : state) {
        KeepShotsFlying(g, 10, 0.6f);
        FrameStep(g);
        g.Health = 100;
        benchmark::ClobberMemory();
    }
    allocs.Report(state);
}
BENCHMARK(BM_FrameStep);

}  // namespace
