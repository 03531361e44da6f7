// velmora-solver: plays a level headless with the real game code, steering the
// alien along the level's route, and writes the keys it pressed as a replay.
// With --game it plays the whole game instead, from the language screen
// through every level and the closing flight back to the intro.
//
//   velmora-solver --data DIR [--level 1] [--dt 1] [--out FILE] [--max-frames N]
//                  [--verbose] [--watch-step N]
//   velmora-solver --data DIR --game english|czech [--code N] [--out FILE]
//
// Exit status 0 when the alien reached the exit alive (the intro came back
// after the flight with --game), 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "driver.h"
#include "engine/file_writer.h"
#include "engine/headless/headless.h"
#include "engine/replay/replay.h"
#include "flow/game_loop.h"
#include "game_pilot.h"
#include "routes.h"

namespace {

struct Args {
    std::string data = ".";
    int level = 1;
    float dt = 1;
    std::string out;
    int64_t maxFrames = 20000;
    bool verbose = false;
    int watchStep = -1;  // print every frame of this step
    std::string game;    // "english" or "czech": the whole game
    int code = 0;        // with --game: enter this level's code in the menu
};

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr, "velmora-solver: %s\nusage: velmora-solver --data DIR [--level N] [--dt T] "
                         "[--out FILE] [--max-frames N] [--verbose] [--watch-step N]\n"
                         "       velmora-solver --data DIR --game english|czech [--code N] [--out FILE]\n", why);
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
        else if (opt == "--game") a.game = val;
        else if (opt == "--code") a.code = static_cast<int>(std::strtol(val.c_str(), &end, 10));
        else if (opt == "--level") a.level = static_cast<int>(std::strtol(val.c_str(), &end, 10));
        else if (opt == "--dt") a.dt = std::strtof(val.c_str(), &end);
        else if (opt == "--watch-step") a.watchStep = static_cast<int>(std::strtol(val.c_str(), &end, 10));
        else if (opt == "--max-frames") a.maxFrames = std::strtoll(val.c_str(), &end, 10);
        else Usage(("unknown option " + opt).c_str());
        if (end && *end) Usage(("not a number: " + val).c_str());
    }
    if (!(a.dt > 0)) Usage("--dt must be above 0");
    if (!a.game.empty()) {
        if (a.game != "english" && a.game != "czech") Usage("--game takes english or czech");
        // The flight is flown by a key pattern made for frames of one time unit.
        if (a.dt != 1) Usage("--game plays at --dt 1");
        if (a.code != 0 && (a.code < 2 || a.code > 9)) Usage("--code takes a level from 2 to 9");
        if (a.maxFrames == 20000) a.maxFrames = 60000;
    }
    return a;
}

// The keys of every frame written as replay lines, and put into the game.
class Recorder {
public:
    Recorder(GameState& g, std::string header) : g_(g) { replay_ << header; }
    void Apply(int64_t frame, const solver::Keys& next) {
        for (int code = 0; code < engine::key::StateSize; ++code) {
            if (next[code] == held_[code]) continue;
            replay_ << frame + 1 << (next[code] ? " down " : " up ") << engine::KeyName(code) << '\n';
            g_.ctx->EditInput().down[code] = next[code];
        }
        held_ = next;
    }
    // Writes the replay with a closing comment; false when the file cannot be written.
    bool Write(const std::string& path, const std::string& closing) {
        replay_ << closing;
        return engine::WriteWholeFile(path, replay_.str()).empty();
    }

private:
    GameState& g_;
    std::ostringstream replay_;
    solver::Keys held_{};
};

GameState HeadlessGame(const Args& args) {
    engine::EngineOptions options;
    options.dataFolder = args.data;
    options.headless = true;
    options.fixedDt = args.dt;
    options.maxFrames = args.maxFrames;
    return GameState(engine::MakeHeadlessContext(options));
}

// Runs the game until the listener ends it; false after an error report.
bool Run(GameState& g, const StartOptions& start) {
    try {
        RunGame(g, start);
    } catch (const engine::ProgramExit&) {
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-solver: error: %s\n", e.what());
        return false;
    }
    return true;
}

int PlayLevel(const Args& args) {
    solver::Driver driver(solver::RouteFor(args.level));
    GameState g = HeadlessGame(args);
    std::ostringstream header;
    header << "velmora-replay 1\n"
           << "# level " << args.level << " from the intermission to the exit, found by velmora-solver\n"
           << "# play with: velmora --headless --level " << args.level << " --input FILE\n"
           << "0 dt " << args.dt << "\n";
    Recorder recorder(g, header.str());
    int64_t lastFrame = 0;
    g.ctx->SetFrameListener([&](int64_t frame) {
        lastFrame = frame;
        const size_t before = driver.StepIndex();
        const solver::Keys next = driver.Decide(g);
        if (args.watchStep >= 0 && driver.StepIndex() == static_cast<size_t>(args.watchStep))
            std::printf("  frame %lld: alien %.1f %.1f %.1f heading %.3f  jump %d%d%d  keys up %d left %d "
                        "right %d space %d M %d\n",
                        static_cast<long long>(frame), g.AlienX, g.AlienY, g.AlienZ, g.AlienAngle, g.JumpUp, g.JumpDown,
                        g.Falling, next[engine::key::Up], next[engine::key::Left],
                        next[engine::key::Right], next[engine::key::Space], next[engine::key::M]);
        if (args.verbose && driver.StepIndex() != before)
            std::printf("frame %5lld  step %2zu done: alien %.1f %.1f %.1f  health %g\n", static_cast<long long>(frame), before,
                        g.AlienX, g.AlienY, g.AlienZ, g.Health);
        recorder.Apply(frame, next);
        if (driver.Finished() || driver.Failed()) throw engine::ProgramExit{driver.Failed() ? 1 : 0};
    });

    // The run ends by ProgramExit: from the listener once the driver has
    // arrived or failed, or at --max-frames; the driver says which.
    StartOptions start;
    start.level = args.level;
    if (!Run(g, start)) return 1;

    if (!driver.Finished()) {
        std::fprintf(stderr, "velmora-solver: level %d: %s\n", args.level,
                     driver.Failed() ? driver.Failure().c_str()
                                     : ("no arrival within " + std::to_string(args.maxFrames) +
                                        " frames (stuck at step " + std::to_string(driver.StepIndex()) + ")")
                                           .c_str());
        std::fprintf(stderr, "  alien at %.1f %.1f %.1f, health %.0f, frame %lld\n", g.AlienX, g.AlienY,
                     g.AlienZ, g.Health, static_cast<long long>(lastFrame));
        return 1;
    }
    std::printf("level %d reached the exit at frame %lld (dt %g): health %g, %d shots\n", args.level,
                static_cast<long long>(lastFrame), args.dt, g.Health, driver.ShotsFired());
    if (!args.out.empty() && !recorder.Write(args.out, "# arrival at frame " + std::to_string(lastFrame) + "\n")) {
        std::fprintf(stderr, "velmora-solver: cannot write %s\n", args.out.c_str());
        return 1;
    }
    return 0;
}

int PlayGame(const Args& args) {
    solver::GamePlan plan;
    plan.slovak = args.game == "czech";
    plan.codeLevel = static_cast<int16_t>(args.code);
    solver::GamePilot pilot(plan);
    GameState g = HeadlessGame(args);
    std::ostringstream header;
    header << "velmora-replay 1\n"
           << "# the whole game in " << (plan.slovak ? "Slovak" : "English")
           << (plan.codeLevel ? " from the code of level " + std::to_string(plan.codeLevel) : std::string())
           << ", from the language screen through the closing flight back to the intro;\n"
           << "# found by velmora-solver. Play with: velmora --headless --input FILE\n"
           << "0 dt " << args.dt << "\n";
    Recorder recorder(g, header.str());
    int64_t lastFrame = 0;
    size_t logged = 0;
    g.ctx->SetFrameListener([&](int64_t frame) {
        lastFrame = frame;
        const solver::Keys next = pilot.Decide(g, frame);
        for (; logged < pilot.Log().size(); ++logged)
            if (args.verbose) std::printf("%s\n", pilot.Log()[logged].c_str());
        recorder.Apply(frame, next);
        if (pilot.Finished() || pilot.Failed()) throw engine::ProgramExit{pilot.Failed() ? 1 : 0};
    });
    if (!Run(g, StartOptions{})) return 1;
    if (!pilot.Finished()) {
        std::fprintf(stderr, "velmora-solver: %s\n",
                     pilot.Failed() ? pilot.Failure().c_str()
                                    : ("the game did not come back to the intro within " +
                                       std::to_string(args.maxFrames) + " frames").c_str());
        std::fprintf(stderr, "  screen %s, level %d, alien at %.1f %.1f %.1f, health %.0f, frame %lld\n", g.Screen,
                     g.LevelNo, g.AlienX, g.AlienY, g.AlienZ, g.Health, static_cast<long long>(lastFrame));
        return 1;
    }
    std::string closing;
    for (const std::string& line : pilot.Log()) closing += "# " + line + "\n";
    std::printf("%sthe whole game took %lld frames\n", closing.c_str(),
                static_cast<long long>(lastFrame));
    if (!args.out.empty() && !recorder.Write(args.out, closing)) {
        std::fprintf(stderr, "velmora-solver: cannot write %s\n", args.out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Args args = Parse(argc, argv);
    return args.game.empty() ? PlayLevel(args) : PlayGame(args);
}
