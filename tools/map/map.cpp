// velmora-map: draws level N from above into a PNG, with the solver's route,
// and can write every placed object and enemy as JSON.
//
//   velmora-map N OUT.png [--json FILE] [--data DIR] [--no-route]
//
// The level is built by its real builder on a headless engine, so the plan
// shows exactly what the game places.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

#include "core/game_state.h"
#include "enemies/models.h"
#include "engine/file_writer.h"
#include "engine/gl/png_io.h"
#include "engine/headless/headless.h"
#include "engine/quote.h"
#include "flow/startup.h"
#include "levels/level_table.h"
#include "plan.h"
#include "routes.h"
#include "world/assets.h"

namespace {

// Never returns, so callers need no else branch after it. --help ends here too, with the same
// output and status.
[[noreturn]] void Usage(const std::string& why) {
    std::fprintf(stderr,
                 "velmora-map: %s\nusage: velmora-map N OUT.png [--json FILE] [--data DIR] [--no-route]\n"
                 "  N is a level from 1 to 8\n",
                 why.c_str());
    // Status 2 marks a wrong command line, while main returns 1 for a failure during the work.
    std::exit(2);
}

// N is deduced from the array passed in, so stores of different sizes share one function.
template <size_t N>
void AddEnemies(levelmap::Plan& plan, const char* kind, const std::array<Enemy, N>& store, float count) {
    // The count is a float and is cut to a whole number; N bounds it too, so a count of 9 with a
    // store of 7 copies slots 0 to 6.
    for (int i = 0; i < static_cast<int>(count) && i < static_cast<int>(N); ++i) {
        const Enemy& e = store[static_cast<size_t>(i)];
        // The values fill PlanEnemy in the order its fields are declared. Reordering those floats
        // would swap coordinates without a compile error.
        plan.enemies.push_back({kind, e.X, e.Y, e.Z, e.TY, e.X1, e.X2, e.Z1, e.Z2});
    }
}

levelmap::Plan BuildPlan(const std::string& data, int16_t level, bool withRoute) {
    engine::EngineOptions options;
    options.dataFolder = data;
    options.headless = true;
    GameState g(engine::MakeHeadlessContext(options));
    g.LanguageName = "english";
    g.SpeedFactor = 2.4f;
    g.LevelNo = level;
    AllModels(g);
    TexModMat(g);
    PlacementLog log;
    // The log is a local lent to the game state just for the builder's run; the pointer is cleared
    // before the objects are moved out of the log.
    g.Placed = &log;
    FindLevel(level)->build(g);
    g.Placed = nullptr;

    levelmap::Plan plan;
    plan.level = level;
    plan.objects = std::move(log.objects);
    AddEnemies(plan, "BotA", g.BotA, g.BotACount);
    AddEnemies(plan, "BotB", g.BotB, g.BotBCount);
    AddEnemies(plan, "Cuciak", g.Cuciak, g.CuciakCount);
    AddEnemies(plan, "Golem", g.Golem, g.GolemCount);
    AddEnemies(plan, "Robot", g.Robot, g.RobotCount);
    AddEnemies(plan, "Magic", g.Magic, g.MagicCount);
    if (!withRoute) return plan;
    try {
        // The route starts at the origin, where the start tile lies.
        plan.route.push_back({0, 0});
        // Step kinds not named below add no point, so the line runs straight between the points
        // kept. A boarded platform is taken where the builder put it, since no frame is run here,
        // and its slot is checked against CountA before it is used.
        for (const solver::Step& s : solver::RouteFor(level)) {
            using solver::Kind;
            // A jump straight along Z (no x) has no point of its own to draw.
            if ((s.kind == Kind::Goto || s.kind == Kind::Jump || s.kind == Kind::Exit || s.kind == Kind::WalkUntil) &&
                !std::isnan(s.x))
                plan.route.push_back({s.x, s.z});
            else if (s.kind == Kind::Board && s.slot >= 0 && s.slot < g.CountA)
                plan.route.push_back({g.ObjA[static_cast<size_t>(s.slot)].X, g.ObjA[static_cast<size_t>(s.slot)].Z});
        }
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "velmora-map: level %d has no route yet; drawing the layout alone\n", level);
        // The start point was already added before the exception, so it has to go. The plan still
        // returns with its objects and enemies, and the program can end with status 0.
        plan.route.clear();
    }
    return plan;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = VELMORA_DEFAULT_DATA, json, out;
    // 0 means that no level has been read yet, which works because valid levels start at 1. The
    // first plain argument is the level and the second the output file; options may stand anywhere
    // between them.
    int level = 0;
    bool withRoute = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--no-route") {
            withRoute = false;
        } else if (a == "--json" || a == "--data") {
            // The test comes before ++i below, which takes the value and keeps the loop from
            // reading it as an argument of its own.
            if (i + 1 >= argc) Usage("missing value after " + a);
            (a == "--json" ? json : data) = argv[++i];
        } else if (a == "--help") {
            Usage("draws a level from above");
        } else if (level == 0) {
            char* end = nullptr;
            const long n = std::strtol(a.c_str(), &end, 10);
            // Trailing characters leave *end non-zero, so "3x" is refused; an empty argument
            // converts to 0 and fails the range test.
            if (*end || n < 1 || n > 8) Usage("not a level: " + a);
            level = static_cast<int>(n);
        } else if (out.empty()) {
            out = a;
        } else {
            Usage("unexpected argument " + a);
        }
    }
    if (level == 0 || out.empty()) Usage("a level and an output file are needed");
    try {
        const levelmap::Plan plan = BuildPlan(data, static_cast<int16_t>(level), withRoute);
        const levelmap::Raster r = levelmap::DrawPlan(plan);
        // The picture is written before the JSON, so it stays on disk when the JSON fails.
        engine::WritePng(out, r.width, r.height, r.rgba);
        if (!json.empty()) {
            const std::string why = engine::WriteWholeFile(json, levelmap::PlanJson(plan));
            // Throwing turns the returned reason into an exception, so this failure ends in the
            // same handler as the others.
            if (!why.empty()) throw std::runtime_error("cannot write " + engine::QuotedPath(json) + ": " + why);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-map: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
