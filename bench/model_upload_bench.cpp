// The CPU side of a model upload: every MD2 model of the game worked out for
// the GPU (equal frames found, corner normals of every frame, the shared
// vertices, positions in 10-bit steps) into plain memory, on one thread and on the
// pool the renderer uses. No GL call is made; the driver's copy comes on top.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/asset_files.h"
#include "engine/gl/model_pack.h"
#include "engine/gl/worker_pool.h"
#include "support/headless_game.h"

namespace {

std::vector<std::shared_ptr<const engine::Md2Data>> GameModels() {
    GameState g = HeadlessGame();
    std::vector<std::shared_ptr<const engine::Md2Data>> models;
    for (const content::AssetFile& f : content::kOtherFiles)
        if (f.use == content::Use::Model)
            models.push_back(g.ctx->cache.Md2(g.ctx->data.Resolve(f.path)));
    return models;
}

void BM_PackGameModels(benchmark::State& state) {
    const std::vector<std::shared_ptr<const engine::Md2Data>> models = GameModels();
    engine::WorkerPool pool(static_cast<size_t>(state.range(0)));
    std::vector<engine::PackedFrameVertex> frames;
    std::vector<float> uvs;
    std::vector<uint32_t> indices;
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& m : models) {
            engine::GpuModel g;
            engine::PackModel(*m, pool, g, uvs, indices, [&](size_t n) {
                frames.resize(n / sizeof(engine::PackedFrameVertex));
                return frames.data();
            });
            benchmark::DoNotOptimize(frames.data());
            bytes += g.bytes;
        }
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.SetLabel(std::to_string(models.size()) + " models, " + std::to_string(pool.Size()) +
                   " threads");
}
BENCHMARK(BM_PackGameModels)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
