// velmora-solver: plays a level headless with the real game code, steering the
// alien along the level's route, and writes the keys it pressed as a replay.
//
//   velmora-solver --data DIR [--level 1] [--dt 1] [--out FILE] [--max-frames N]
//                  [--verbose] [--watch-step N]
//
// Exit status 0 when the alien reached the exit alive, 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game_loop.h"
#include "driver.h"
#include "engine/headless/headless.h"
#include "engine/replay/replay.h"
#include "routes.h"

namespace {

struct Args {
    std::string data = ".";
    int level = 1;
    float dt = 1;
    std::string out;
    int maxFrames = 20000;
    bool verbose = false;
    int watchStep = -1;  // print every frame of this step
};

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr, "velmora-solver: %s\nusage: velmora-solver --data DIR [--level N] [--dt T] "
                         "[--out FILE] [--max-frames N] [--verbose] [--watch-step N]\n", why);
    std::exit(2);
}

Args Parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--verbose") {
            a.verbose = true;
            continue;
        }
        if (i + 1 >= argc) Usage(("missing value after " + opt).c_str());
        const std::string val = argv[++i];
        char* end = nullptr;
        if (opt == "--data") a.data = val;
        else if (opt == "--out") a.out = val;
        else if (opt == "--level") a.level = static_cast<int>(std::strtol(val.c_str(), &end, 10));
        else if (opt == "--dt") a.dt = std::strtof(val.c_str(), &end);
        else if (opt == "--watch-step") a.watchStep = static_cast<int>(std::strtol(val.c_str(), &end, 10));
        else if (opt == "--max-frames") a.maxFrames = static_cast<int>(std::strtol(val.c_str(), &end, 10));
        else Usage(("unknown option " + opt).c_str());
        if (end && *end) Usage(("not a number: " + val).c_str());
    }
    if (!(a.dt > 0)) Usage("--dt must be above 0");
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    const Args args = Parse(argc, argv);
    solver::Driver driver(solver::RouteFor(args.level));

    engine::EngineOptions options;
    options.dataFolder = args.data;
    options.headless = true;
    options.fixedDt = args.dt;
    options.maxFrames = args.maxFrames;
    GameState g(engine::MakeHeadlessContext(options));

    std::ostringstream replay;
    replay << "velmora-replay 1\n"
           << "# level " << args.level << " from the intermission to the exit, found by velmora-solver\n"
           << "# play with: velmora --headless --level " << args.level << " --input FILE\n"
           << "0 dt " << args.dt << "\n";
    solver::Keys held{};
    int lastFrame = 0;
    g.ctx->SetFrameListener([&](int frame) {
        lastFrame = frame;
        const size_t before = driver.StepIndex();
        const solver::Keys next = driver.Decide(g);
        if (args.watchStep >= 0 && driver.StepIndex() == static_cast<size_t>(args.watchStep))
            std::printf("  frame %d: alien %.1f %.1f %.1f heading %.3f  jump %d%d%d  keys up %d left %d "
                        "right %d space %d M %d\n",
                        frame, g.AlienX, g.AlienY, g.AlienZ, g.AlienAngle, g.JumpUp, g.JumpDown,
                        g.Falling, next[engine::key::Up], next[engine::key::Left],
                        next[engine::key::Right], next[engine::key::Space], next[engine::key::M]);
        if (args.verbose && driver.StepIndex() != before)
            std::printf("frame %5d  step %2zu done: alien %.1f %.1f %.1f  health %g\n", frame, before,
                        g.AlienX, g.AlienY, g.AlienZ, g.Health);
        for (int code = 0; code < engine::key::StateSize; ++code) {
            if (next[code] == held[code]) continue;
            replay << frame + 1 << (next[code] ? " down " : " up ") << engine::KeyName(code) << '\n';
            g.ctx->EditInput().down[code] = next[code];
        }
        held = next;
        if (driver.Finished() || driver.Failed()) throw engine::ProgramExit{driver.Failed() ? 1 : 0};
    });

    // The run ends by ProgramExit: from the listener once the driver has
    // arrived or failed, or at --max-frames; the driver says which.
    try {
        StartOptions start;
        start.level = args.level;
        RunGame(g, start);
    } catch (const engine::ProgramExit&) {
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-solver: error: %s\n", e.what());
        return 1;
    }

    if (!driver.Finished()) {
        std::fprintf(stderr, "velmora-solver: %s\n",
                     driver.Failed() ? driver.Failure().c_str()
                                     : ("no arrival within " + std::to_string(args.maxFrames) +
                                        " frames (stuck at step " + std::to_string(driver.StepIndex()) + ")")
                                           .c_str());
        std::fprintf(stderr, "  alien at %.1f %.1f %.1f, health %.0f, frame %d\n", g.AlienX, g.AlienY,
                     g.AlienZ, g.Health, lastFrame);
        return 1;
    }
    std::printf("level %d reached the exit at frame %d (dt %g): health %g, %d shots\n", args.level,
                lastFrame, args.dt, g.Health, driver.ShotsFired());
    if (!args.out.empty()) {
        replay << "# arrival at frame " << lastFrame << "\n";
        std::ofstream out(args.out);
        out << replay.str();
        if (!out) {
            std::fprintf(stderr, "velmora-solver: cannot write %s\n", args.out.c_str());
            return 1;
        }
    }
    return 0;
}
