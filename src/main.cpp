// velmora: parses the command line, builds the engine on the real or the
// headless backends, and runs the game. Exit status: 0 normal end, 1 an error
// (printed as "velmora: error: ..."), 2 a bad option or replay line.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "app/data_search.h"
#include "app/options.h"
#include "app/player_files.h"
#include "app/trace_writer.h"
#include "core/game_state.h"
#include "engine/file_writer.h"
#include "engine/headless/headless.h"
#include "engine/platform.h"
#include "engine/quote.h"
#include "engine/types.h"
#include "flow/game_loop.h"
#include "flow/startup.h"

namespace {

// An output file that cannot be written (a missing folder, a folder, a device,
// a read-only file) is refused before the window opens, not when its frame
// comes. Nothing is created to find that out.
void CheckOutputFiles(const CommandLine& cl) {
    auto check = [](const char* option, const std::string& path, bool stream) {
        engine::WriteRules rules;
        rules.intoDevice = stream;  // a trace or a recording may go to /dev/stdout
        const std::string why = engine::CheckWritable(path, rules);
        if (!why.empty())
            throw engine::UsageError(std::string("option ") + option + ": cannot write " +
                                     engine::QuotedPath(path) + ": " + why);
    };
    for (const auto& [frame, path] : cl.engine.screenshots) check("--screenshot", path, false);
    if (!cl.traceFile.empty()) check("--trace", cl.traceFile, true);
    if (!cl.engine.recordFile.empty()) check("--record", cl.engine.recordFile, true);
}

// A run nobody plays (a replay, a frame count, screenshots) shows no message
// box: nobody would close it.
bool Unattended(const CommandLine& cl) {
    return cl.engine.maxFrames >= 0 || !cl.engine.inputFile.empty() ||
           !cl.engine.screenshots.empty();
}

volatile std::sig_atomic_t gInMessageBox = 0, gSignals = 0;  // set and read by the handler only

// Ctrl+C and kill end the run as closing the window does: after the frame
// being built, with every output written whole. With the error box up, or
// at a second signal, the program ends at once.
void OnSignal(int sig) {
    if (gInMessageBox) ::_exit(1);  // the error was printed before the box
    if (gSignals) ::_exit(128 + sig);
    gSignals = 1;
    engine::RequestStop();
}

// Prints the error; a played run also shows it in a box over the window.
int ReportError(const char* what, engine::Renderer* renderer, bool unattended) {
    std::fprintf(stderr, "velmora: error: %s\n", what);
    if (renderer && renderer->HasWindow() && !unattended) {
        gInMessageBox = 1;
        renderer->ShowMessage("Velmora", what);
        gInMessageBox = 0;
    }
    return 1;
}

int Run(CommandLine cl) {
    // Set before the window opens, so the window system's own handlers
    // leave them in place.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const bool unattended = Unattended(cl);
    std::unique_ptr<engine::EngineContext> ctx;
    // The player's settings and progress: only a played run, never a headless one or a replay.
    auto files = std::make_shared<PlayerFiles>(
        LoadPlayerFiles(!cl.engine.headless && cl.engine.inputFile.empty(), std::cerr));
    ApplyToOptions(*files, cl.engine, cl.sizeGiven);
    try {
        CheckOutputFiles(cl);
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
        return ReportError(e.what(), nullptr, unattended);
    }

    GameState g(std::move(ctx));
    ConnectPlayerFiles(files, g, std::cerr);
    std::unique_ptr<TraceWriter> trace;
    // What the run wrote must reach its files whole, or the run failed.
    auto finish = [&](int status) {
        SaveWindowState(*files, g);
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
        // The trace and the recording up to the error are kept, as written,
        // before a box waits for the player.
        std::string what = e.what();
        try {
            if (trace) trace->Finish();
            g.ctx->FinishOutputs();
        } catch (const std::exception& more) {
            what += std::string("; ") + more.what();
        }
        return ReportError(what.c_str(), g.ctx->renderer(), unattended);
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
