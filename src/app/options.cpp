// Parsing and checking the command line.
#include "app/options.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "app/usage.h"
#include "engine/file_cache.h"
#include "engine/float_text.h"
#include "engine/quote.h"
#include "engine/replay/replay.h"
#include "engine/types.h"

namespace {

using engine::UsageError;

// Turns argv into a CommandLine: one pass from left to right stores each option after checking its
// own value, then a second stage settles what depends on several options together. That second
// stage may read and parse the replay to work out how many frames the run lasts. Bad options found
// here leave as engine::UsageError, so a returned CommandLine has passed these checks. A separate
// helper asks the system where the running executable lies.
template <typename T>
bool ParseNumber(std::string_view s, T& out) {
    std::from_chars_result res;
    if constexpr (std::is_floating_point_v<T>)
        res = engine::ReadFloat(s.data(), s.data() + s.size(), out);
    else res = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be the number: "12x" stops at the x, so res.ptr falls short of the end
    // and the parse fails. Empty text and values out of range for T fail too.
    return !s.empty() && res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// The frames up to and with a replay's last event (0 for a replay without
// events). A file that cannot be read or parsed is a usage error.
int64_t ReplayLength(const std::string& path, bool timedemo) {
    std::string text;
    try {
        text = engine::ReadWholeFile(path);
    } catch (const engine::Error& e) {
        throw UsageError(std::string(timedemo ? "option --timedemo: " : "--input: ") + e.what());
    }
    const std::vector<engine::ReplayEvent> events = engine::ParseReplay(text, path);
    // Frames count from 0, so a last event in frame 41 means 42 frames. Only the last entry is
    // looked at, which relies on the events being in frame order.
    return events.empty() ? 0 : events.back().frame + 1;
}

}  // namespace

std::string ExecutableFolder() {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    // readlink writes no closing zero, so the string is built from the returned length.
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    // A slash at position 0 means the executable lies in the root folder; cutting there would give
    // an empty name, hence "/".
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// A repeated option usually overwrites its earlier value, while --screenshot adds to a list.
// --help and --version only set flags, so the arguments after them are still checked.
CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine cl;
    cl.engine.headless = false;
    bool dataGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view opt = argv[i];
        // Takes the next argument and moves `i` past it, so the loop does not read it as an
        // option. It must be called once per option, and it takes the argument even when that
        // begins with dashes.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw UsageError("option " + std::string(opt) + " needs a value");
            return argv[++i];
        };
        // Does not return: the branches below go on to store the value without an else, relying on
        // this throw.
        auto bad = [&](std::string_view v, const std::string& why) {
            throw UsageError("option " + std::string(opt) + " " + engine::Quoted(v) + ": " + why);
        };
        if (opt == "--windowed") {
            cl.engine.windowed = true;
        } else if (opt == "--headless") {
            cl.engine.headless = true;
        } else if (opt == "--no-vsync") {
            cl.engine.vsync = false;
        } else if (opt == "--help" || opt == "-h") {
            cl.help = true;
        } else if (opt == "--version") {
            cl.version = true;
        } else if (opt == "--data") {
            cl.engine.dataFolder = std::string(value());
            if (cl.engine.dataFolder.empty()) throw UsageError("option --data needs a folder, not an empty name");
            dataGiven = true;
        } else if (opt == "--dt") {
            const std::string_view v = value();
            float dt = 0;
            // A NaN would pass both comparisons, since each is false for it, so isfinite has to be
            // asked as well.
            if (!ParseNumber(v, dt) || !std::isfinite(dt) || dt <= 0 || dt > engine::kMaxFrameDt)
                bad(v, "expected a number of time units above 0 and at most 6");
            cl.engine.fixedDt = dt;
        } else if (opt == "--input") {
            // The --timedemo branch makes the matching check, so the pair is refused in either
            // order.
            if (cl.engine.timedemo)
                throw UsageError("options --input and --timedemo cannot be used together");
            cl.engine.inputFile = std::string(value());
        } else if (opt == "--timedemo") {
            if (!cl.engine.inputFile.empty())
                throw UsageError("options --input and --timedemo cannot be used together");
            cl.engine.inputFile = std::string(value());
            cl.engine.timedemo = true;
            cl.engine.vsync = false;
        } else if (opt == "--record") {
            cl.engine.recordFile = std::string(value());
        } else if (opt == "--trace") {
            cl.traceFile = std::string(value());
        } else if (opt == "--frames") {
            const std::string_view v = value();
            int64_t n = 0;
            if (!ParseNumber(v, n) || n < 1) bad(v, "expected a whole number of frames, 1 or more");
            cl.engine.maxFrames = n;
        } else if (opt == "--level") {
            const std::string_view v = value();
            int n = 0;
            if (!ParseNumber(v, n) || n < 1 || n > 9) bad(v, "expected a level from 1 to 9");
            cl.start.level = n;
        } else if (opt == "--lang") {
            const std::string_view v = value();
            // Slovak lives in the folder the game calls "czech"; that name works too.
            if (v == "slovak" || v == "sk" || v == "czech") cl.start.language = "czech";
            else if (v == "english") cl.start.language = "english";
            else bad(v, "expected english, slovak (or sk)");
        } else if (opt == "--aspect") {
            const std::string_view v = value();
            if (v != "classic" && v != "wide") bad(v, "expected classic or wide");
            cl.engine.aspect = std::string(v);
        } else if (opt == "--size") {
            const std::string_view v = value();
            const size_t x = v.find('x');
            int w = 0, h = 0;
            // For "1280x720" the x is at 4, giving "1280" and "720". The npos test comes first
            // because npos + 1 wraps to 0 and would parse the whole text as the height. A second x
            // fails as trailing text.
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < 320 || h < 240 || w > 16384 || h > 16384)
                bad(v, "expected WIDTHxHEIGHT, at least 320x240, for example 1280x720");
            cl.engine.windowWidth = w;
            cl.engine.windowHeight = h;
            cl.sizeGiven = true;
        } else if (opt == "--screenshot") {
            const std::string_view v = value();
            const size_t colon = v.find(':');
            int64_t frame = 0;
            // Splits at the first colon, so the file name may hold more of them: "5:a:b.png" is
            // frame 5 and "a:b.png". The last test refuses an empty file name.
            if (colon == std::string_view::npos || !ParseNumber(v.substr(0, colon), frame) || frame < 0 ||
                colon + 1 >= v.size())
                bad(v, "expected FRAME:FILE, for example 120:shot.png");
            cl.engine.screenshots.emplace_back(frame, std::string(v.substr(colon + 1)));
        } else {
            throw UsageError("unknown option " + engine::Quoted(opt));
        }
    }
    // Without --data, main looks through the folders of app/data_search.h.
    if (!dataGiven) cl.engine.dataFolder.clear();
    // A timed demo ends with the frame of the replay's last event; a headless
    // replay a short tail after it (there is nobody to close it, and a trace
    // would grow for ever). --frames wins over both.
    const bool headlessReplay = cl.engine.headless && !cl.engine.inputFile.empty();
    // A negative maxFrames stands for no --frames, which itself stores 1 or more. With the last
    // event in frame 41, a timed demo gets 42 frames and a headless replay 42 + 100 = 142. A timed
    // demo without events still gets 1.
    if (cl.engine.maxFrames < 0 && (cl.engine.timedemo || headlessReplay)) {
        const int64_t length = ReplayLength(cl.engine.inputFile, cl.engine.timedemo);
        cl.engine.maxFrames =
            cl.engine.timedemo ? std::max<int64_t>(length, 1) : length + usage::kReplayTailFrames;
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (cl.engine.headless && !cl.engine.screenshots.empty())
        throw UsageError("option --screenshot needs a renderer and cannot be used with --headless");
    // Stable, so several shots of one frame keep their order from the command line.
    std::stable_sort(cl.engine.screenshots.begin(), cl.engine.screenshots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return cl;
}
