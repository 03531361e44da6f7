// Level 1 drawn as the game draws it: its frame step, then the OpenGL
// renderer presenting the scene into an 800 x 600 window without vsync (drawn
// into directly) or into a hidden one (the offscreen view). Counts the
// allocations a rendered frame makes (there should be none). Needs a display:
//   xvfb-run -a -s "-screen 0 1024x768x24" build-release/bench/render_frame_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "alloc_counter.h"
#include "bench_world.h"

#include "core/game_loop.h"
#include "core/startup.h"
#include "engine/gl/gl_renderer.h"
#include "engine/scancodes.h"
#include "frontend/screens.h"
#include "levels/levels.h"
#include "support/headless_game.h"
#include "world/world_fixture.h"

namespace {

void BM_Level1RenderedFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    engine::WindowOptions w;
    w.windowed = true;
    w.vsync = false;
    w.hidden = state.range(0) == 0;
    engine::GlRenderer renderer(w);
    GameState g = HeadlessGame();
    BuildLevelWalking(g, 1, 25, 100);
    renderer.Prepare(g.ctx->scene);
    // The first frames settle the driver's shader variants and the caches.
    for (int i = 0; i < 30; ++i) {
        FrameStep(g);
        g.Health = 100;
        renderer.Present(g.ctx->scene, 1 / 30.0f);
    }
    AllocationCount allocs;
    for (auto _ : state) {
        FrameStep(g);
        g.Health = 100;
        renderer.Present(g.ctx->scene, 1 / 30.0f);
    }
    allocs.Report(state);
    state.SetLabel(renderer.DrewDirectly() ? "into the window" : "offscreen view");
}
BENCHMARK(BM_Level1RenderedFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
