// velmora: parses the command line, builds the engine on the real or the
// headless backends, and runs the game. Exit status: 0 normal end, 1 an error
// (printed as "velmora: error: ..."), 2 a bad option or replay line.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <utility>

#include "app/data_search.h"
#include "app/options.h"
#include "app/player_files.h"
#include "app/trace_writer.h"
#include "flow/game_loop.h"
#include "core/game_state.h"
#include "flow/startup.h"
#include "engine/headless/headless.h"
#include "engine/platform.h"
#include "engine/quote.h"
#include "engine/types.h"

namespace {

// A screenshot that cannot be written is refused before the window opens, not
// when its frame comes. A file this check creates is removed again.
void CheckScreenshotFiles(const CommandLine& cl) {
    for (const auto& [frame, path] : cl.engine.screenshots) {
        const bool existed = std::filesystem::exists(path);
        std::FILE* f = std::fopen(path.c_str(), "ab");
        if (!f) throw engine::UsageError("option --screenshot: cannot write " + engine::Quoted(path));
        std::fclose(f);
        if (!existed) std::remove(path.c_str());
    }
}

int ReportError(const char* what, engine::Renderer* renderer) {
    std::fprintf(stderr, "velmora: error: %s\n", what);
    if (renderer && renderer->HasWindow()) renderer->ShowMessage("Velmora", what);
    return 1;
}

int Run(CommandLine cl) {
    if (cl.engine.headless) {
        // Without a window, Ctrl+C and kill end the run as closing the window
        // does: after the frame being built, with every output written whole.
        std::signal(SIGINT, [](int) { engine::RequestStop(); });
        std::signal(SIGTERM, [](int) { engine::RequestStop(); });
    }
    std::unique_ptr<engine::EngineContext> ctx;
    // The player's settings and progress: only a played run, never a headless one or a replay.
    auto files = std::make_shared<PlayerFiles>(
        LoadPlayerFiles(!cl.engine.headless && cl.engine.inputFile.empty(), std::cerr));
    ApplyToOptions(*files, cl.engine);
    try {
        CheckScreenshotFiles(cl);
        // setup.txt is read before the display opens, so a missing one is
        // reported without a window flashing up.
        if (cl.engine.dataFolder.empty())
            cl.engine.dataFolder = FindDataFolder(DataSearchFolders());
        cl.start.mouseDivisor = ReadSetup(engine::DataFolder(cl.engine.dataFolder), std::cerr);
        cl.engine.padTurnDivisor = cl.start.mouseDivisor;
        ctx = cl.engine.headless ? engine::MakeHeadlessContext(cl.engine)
                                 : engine::MakePlatformContext(cl.engine);
    } catch (const engine::UsageError& e) {
        std::fprintf(stderr, "velmora: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        return ReportError(e.what(), nullptr);
    }

    GameState g(std::move(ctx));
    ConnectPlayerFiles(files, g);
    std::unique_ptr<TraceWriter> trace;
    // What the run wrote must reach its files whole, or the run failed.
    auto finish = [&](int status) {
        if (trace) trace->Finish();
        g.ctx->FinishOutputs();
        if (const engine::FrameTimes* times = g.ctx->Times())
            std::fputs(engine::FormatSummary(times->Summary()).c_str(), stdout);
        return status;
    };
    try {
        if (!cl.traceFile.empty()) trace = std::make_unique<TraceWriter>(g, cl.traceFile);
        try {
            RunGame(g, cl.start);
            return finish(0);
        } catch (const engine::ProgramExit& e) {
            return finish(e.status);
        }
    } catch (const engine::UsageError& e) {
        std::fprintf(stderr, "velmora: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        return ReportError(e.what(), g.ctx->renderer());
    }
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    try {
        cl = ParseCommandLine(argc, argv);
    } catch (const engine::UsageError& e) {
        std::fprintf(stderr, "velmora: %s\nTry 'velmora --help'.\n", e.what());
        return 2;
    }
    if (cl.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("velmora %s\n", VELMORA_VERSION);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // In the browser a run that yielded to the page returns from main to no
    // one (the page called it long ago): it ends the program itself.
    std::exit(Run(std::move(cl)));
#else
    return Run(std::move(cl));
#endif
}
