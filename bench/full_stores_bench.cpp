// One frame with every object store full: 251 tiles, 51 boxes, 150 shots in
// flight and 18 enemies (five Bot A, five Bot B, four cuciaks, four golems: as
// many as there are model sets) - the most a level can hold. Run once with the level's static index and once with the
// full scans it replaces (the grids left unbuilt), side by side.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "bench_world.h"

#include "flow/game_loop.h"
#include "flow/startup.h"
#include "enemies/models.h"
#include "engine/scancodes.h"
#include "frontend/screens.h"
#include "world/placement.h"
#include "world/world_fixture.h"

namespace {

void BuildFullLevel(GameState& g) {
    StartPlay(g);
    g.LanguageName = "english";
    AllModels(g);
    LoadLevelAssets(g);
    ObrazkyINT(g);
    for (int i = 0; i < 251; ++i)  // a 16 x 16 floor, 50 apart, less five tiles
        AddObjS(g, 50.0f * (i % 16), 0, 50.0f * (i / 16), "Pstred", "level1", "white");
    for (int i = 0; i < 51; ++i)  // a wall along the south and west edges
        AddBox(g, i < 26 ? 30.0f * i : -60.0f, 0, i < 26 ? -60.0f : 30.0f * (i - 26), "kam4", "red");
    for (int i = 0; i < 5; ++i) {
        const float x = 100.0f + 120 * i;
        AddBotA(g, x, 0, 300, 0, x - 30, x + 30, 280, 340, 1.3f, 100, 45);
        AddBotB(g, x, 0, 500, 0, 1.3f, 45, 100, 20);
        if (i == 4) continue;
        AddCuciak(g, x, 0, 650, 0, x - 25, x + 25, 630, 700, 150, 1.1f, 55, 130);
        AddGolem(g, x, 0, 720, 0, x - 25, x + 25, 700, 745, 250, 1, 80);
    }
    FinishLevel(g);
    BitMapInt(g);
    g.AlienX = 400;
    g.AlienZ = 150;
    HoldKey(g, engine::key::Up);
    HoldKey(g, engine::key::Right);
}

void BM_FullStoresFrameStep(benchmark::State& state) {
    GameState g = HeadlessGame();
    BuildFullLevel(g);
    if (state.range(0) == 0) g.GridS = g.GridW = g.GridBox = StaticGrid{};  // the full scans
    for (int i = 0; i < kWarmUpFrames; ++i) {
        KeepShotsFlying(g, 151, 0.0416f);
        FrameStep(g);
        g.Health = 100;
    }
    AllocationCount allocs;
    for (auto _ : state) {
        KeepShotsFlying(g, 151, 0.0416f);
        FrameStep(g);
        g.Health = 100;
        benchmark::ClobberMemory();
    }
    allocs.Report(state);
    state.SetLabel(state.range(0) ? "static index" : "full scans");
}
BENCHMARK(BM_FullStoresFrameStep)->Arg(1)->Arg(0);

}  // namespace
