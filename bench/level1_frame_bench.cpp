// One frame of level 1 as the game runs it, with its four bots patrolling: the
// level built by its own builder, the alien walking a circle in the start yard.
// A second case times the enemy steps alone (the six walkers and the alien's
// touch tests).
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "bench_world.h"

#include "flow/game_loop.h"
#include "flow/startup.h"
#include "engine/scancodes.h"
#include "frontend/screens.h"
#include "levels/levels.h"
#include "player/damage.h"
#include "world/world_fixture.h"

namespace {

void BM_Level1FrameStep(benchmark::State& state) {
    GameState g = HeadlessGame();
    BuildLevelWalking(g, 1, 25, 100);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        FrameStep(g);
        g.Health = 100;
    }
    AllocationCount allocs;
    for (auto _ : state) {
        FrameStep(g);
        g.Health = 100;
        benchmark::ClobberMemory();
    }
    allocs.Report(state);
}
BENCHMARK(BM_Level1FrameStep);

void BM_Level1EnemySteps(benchmark::State& state) {
    GameState g = HeadlessGame();
    BuildLevelWalking(g, 1, 25, 100);
    AllocationCount allocs;
    for (auto _ : state) {
        EnemyWalkers(g);
        ColAlien(g);
        g.AlienHit = false;
        g.Health = 100;
        benchmark::ClobberMemory();
    }
    allocs.Report(state);
}
BENCHMARK(BM_Level1EnemySteps);

}  // namespace
