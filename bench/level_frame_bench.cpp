// One frame of each level as the game runs it: the level built by its own
// builder with all its enemies, the alien walking a small circle on the start
// tile. Run with --benchmark_repetitions=5 for medians; allocs/frame must be 0.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "bench_world.h"

#include "flow/game_loop.h"
#include "flow/startup.h"
#include "enemies/models.h"
#include "engine/scancodes.h"
#include "frontend/screens.h"
#include "levels/level_table.h"
#include "world/world_fixture.h"

namespace {

void BM_LevelFrameStep(benchmark::State& state) {
    const int16_t level = static_cast<int16_t>(state.range(0));
    GameState g = HeadlessGame();
    BuildLevelWalking(g, level, 0, 0);
    for (int i = 0; i < kWarmUpFrames; ++i) FrameStep(g);
    AllocationCount allocs;
    for (auto _ : state) {
        FrameStep(g);
        g.Health = 100;
        benchmark::ClobberMemory();
    }
    allocs.Report(state);
    state.SetLabel("level " + std::to_string(level));
}
BENCHMARK(BM_LevelFrameStep)->DenseRange(1, 8);

}  // namespace
