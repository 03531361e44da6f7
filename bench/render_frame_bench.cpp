// Level 1 drawn as the game draws it: its frame step, then the OpenGL
// renderer presenting the scene into an 800 x 600 window without vsync (drawn
// into directly) or into a hidden one (the offscreen view), with the status
// bar's energy and slow-motion numbers held or changing every frame (as in
// slow motion). Counts the allocations a rendered frame makes (there should be
// none). Needs a display:
//   xvfb-run -a -s "-screen 0 1024x768x24" build-release/bench/render_frame_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "bench_world.h"

#include "flow/game_loop.h"
#include "flow/startup.h"
#include "engine/gl/gl_renderer.h"
#include "engine/scancodes.h"
#include "frontend/screens.h"
#include "levels/levels.h"
#include "support/headless_game.h"
#include "world/world_fixture.h"

namespace {

// Google Benchmark enters a benchmark many times (to size its runs, and once
// per repetition), and under Xvfb a new window fails after a few dozen: each
// window is opened once for the whole program.
engine::WindowOptions Window(bool hidden) {
    engine::WindowOptions w;
    w.windowed = true;
    w.vsync = false;
    w.hidden = hidden;
    return w;
}

struct RenderedLevel {
    explicit RenderedLevel(bool hidden) : renderer(Window(hidden)), g(HeadlessGame()) {
        BuildLevelWalking(g, 1, 25, 100);
        renderer.Prepare(g.ctx->scene);
    }
    engine::GlRenderer renderer;
    GameState g;
    int64_t frame = 0;
};

RenderedLevel& Level1(bool hidden) {
    static std::unique_ptr<RenderedLevel> levels[2];
    std::unique_ptr<RenderedLevel>& l = levels[hidden ? 1 : 0];
    if (!l) l = std::make_unique<RenderedLevel>(hidden);
    return *l;
}

void BM_Level1RenderedFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    RenderedLevel& level = Level1(state.range(0) == 0);
    GameState& g = level.g;
    const bool changing = state.range(1) != 0;
    auto step = [&] {
        FrameStep(g);
        // A new number every frame: "99.9269", "99.8538", ...
        const auto n = static_cast<float>(level.frame++ % 997);
        g.Health = changing ? 100 - n * 0.0731f : 100;
        if (changing) g.SlowMo = 50 - n * 0.0517f;
        level.renderer.Present(g.ctx->scene, 1 / 30.0f);
    };
    // The first frames settle the driver's shader variants and the caches.
    for (int i = 0; i < kWarmUpFrames; ++i) step();
    AllocationCount allocs;
    for (auto _ : state) step();
    allocs.Report(state);
    state.SetLabel(
        std::string(level.renderer.DrewDirectly() ? "into the window" : "offscreen view") +
        (changing ? ", changing numbers" : ""));
}
BENCHMARK(BM_Level1RenderedFrame)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The status bar's three texts alone over a cleared hidden view (no swap):
// what the text costs a frame, with numbers held or new every frame.
void BM_StatusBarText(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    static engine::GlRenderer renderer(Window(true));
    const bool changing = state.range(0) != 0;
    engine::Scene s;
    s.text.resize(3);
    int64_t frame = 0;
    auto step = [&] {
        const int64_t n = changing ? frame : 0;
        s.text[0] = {{300, 0},
                     " FpS:" + std::to_string(30 + n / 30 % 30) + "  ",
                     {255, 255, 255, 255},
                     "Arial",
                     14.25f};
        s.text[1] = {{20, 29},
                     std::to_string(100 - static_cast<float>(n % 997) * 0.0731f),
                     {0, 0, 0, 255},
                     "Arial",
                     14.25f};
        s.text[2] = {{179, 29},
                     std::to_string(50 - static_cast<float>(n % 991) * 0.0517f),
                     {0, 0, 0, 255},
                     "Arial",
                     14.25f};
        ++frame;
        renderer.Present(s, 1 / 30.0f);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) step();
    AllocationCount allocs;
    for (auto _ : state) step();
    allocs.Report(state);
    state.SetLabel(changing ? "changing numbers" : "held numbers");
}
BENCHMARK(BM_StatusBarText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
