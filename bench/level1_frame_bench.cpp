// One frame of level 1 as the game runs it, with its four bots patrolling: the
// level built by its own builder, the alien walking a circle in the start yard.
// A second case times the enemy steps alone (the six walkers and the alien's
// touch tests).
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include "core/game_loop.h"
#include "core/startup.h"
#include "engine/scancodes.h"
#include "frontend/screens.h"
#include "levels/levels.h"
#include "player/damage.h"
#include "world/world_fixture.h"

namespace {

void BuildLevel1(GameState& g) {
    StartPlay(g);
    g.LanguageName = "english";
    AllModels(g);
    LoadLevelAssets(g);
    LEVELA(g);
    FinishLevel(g);
    BitMapInt(g);
    g.AlienX = 25;
    g.AlienZ = 100;
    HoldKey(g, engine::key::Up);
    HoldKey(g, engine::key::Right);
}

void BM_Level1FrameStep(benchmark::State& state) {
    GameState g = HeadlessGame();
    BuildLevel1(g);
    const long before = gAllocations;
    for (auto _ : state) {
        FrameStep(g);
        g.Health = 100;
        benchmark::ClobberMemory();
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(gAllocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Level1FrameStep);

void BM_Level1EnemySteps(benchmark::State& state) {
    GameState g = HeadlessGame();
    BuildLevel1(g);
    const long before = gAllocations;
    for (auto _ : state) {
        EnemyWalkers(g);
        ColAlien(g);
        g.AlienHit = false;
        g.Health = 100;
        benchmark::ClobberMemory();
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(gAllocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Level1EnemySteps);

}  // namespace
