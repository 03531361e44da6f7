// Parsing and caching of MD2 models: a first load reads and decodes the file,
// a later load of the same file (under another name, or another spelling of its
// path) takes the parsed copy from the cache. Uses a 198-frame model made by
// another tool, in a data folder of its own on a headless context.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/file_cache.h"
#include "engine/formats/md2.h"
#include "support/headless_game.h"

namespace fs = std::filesystem;

namespace {

// tests/data beside this file's folder in the checkout.
fs::path TestData() { return fs::path(__FILE__).parent_path().parent_path() / "tests" / "data"; }

// A data folder holding media/faerie.md2, made once per run and removed at exit.
const std::string& DataFolder() {
    static const std::string dir = [] {
        fs::path d = fs::temp_directory_path() / ("velmora-md2-bench-" + std::to_string(::getpid()));
        fs::create_directories(d / "media");
        fs::copy_file(TestData() / "md2" / "faerie.md2", d / "media" / "faerie.md2",
                      fs::copy_options::overwrite_existing);
        static const std::string remove = d.string();
        std::atexit([] { std::error_code ec; fs::remove_all(remove, ec); });
        return d.string();
    }();
    return dir;
}

// The names the game might give the same model, and the spellings of its path.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int i = 0; i < 25; ++i) v.push_back("faerie" + std::to_string(i));
        return v;
    }();
    return names;
}
const char* const kSpellings[] = {"\\media\\faerie.md2", "\\Media\\FAERIE.MD2", "\\MEDIA\\Faerie.md2 ",
                                  "\\media\\Faerie.Md2", "\\mEdIa\\faerie.md2"};

std::unique_ptr<GameState> FreshGame() { return std::unique_ptr<GameState>(new GameState(HeadlessGame(DataFolder()))); }

// Reading and decoding, the cost every cache miss pays.
void BM_Md2FirstLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<GameState> g = FreshGame();
        state.ResumeTiming();
        g->MD2.LoadModel(kSpellings[0], "faerie");
        state.PauseTiming();
        if (g->ctx->cache.ParseCount() != 1) state.SkipWithError("the first load did not parse the file");
        g.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Md2FirstLoad)->Unit(benchmark::kMillisecond);

// The same file again under another name: path resolution and a cache lookup.
void BM_Md2CachedLoad(benchmark::State& state) {
    std::unique_ptr<GameState> g = FreshGame();
    g->MD2.LoadModel(kSpellings[0], "warm-up");
    size_t i = 0;
    for (auto _ : state) {
        g->MD2.LoadModel(kSpellings[i % 5], Names()[i % Names().size()]);
        ++i;
    }
    if (g->ctx->cache.ParseCount() != 1) state.SkipWithError("a cached load parsed the file again");
    state.counters["parses"] = g->ctx->cache.ParseCount();
}
BENCHMARK(BM_Md2CachedLoad)->Unit(benchmark::kMicrosecond);

// Twenty-five models from one file, as the game loads its bots: one parse.
void BM_Md2TwentyFiveNamesOneParse(benchmark::State& state) {
    int parses = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<GameState> g = FreshGame();
        state.ResumeTiming();
        for (size_t n = 0; n < Names().size(); ++n) g->MD2.LoadModel(kSpellings[n % 5], Names()[n]);
        state.PauseTiming();
        parses = g->ctx->cache.ParseCount();
        if (parses != 1) state.SkipWithError("25 loads of one file parsed it more than once");
        if (g->MD2.Count() != 25) state.SkipWithError("25 names did not give 25 models");
        g.reset();
        state.ResumeTiming();
    }
    state.counters["parses"] = parses;
}
BENCHMARK(BM_Md2TwentyFiveNamesOneParse)->Unit(benchmark::kMillisecond);

// Decoding alone, from bytes already in memory.
void BM_DecodeMd2(benchmark::State& state) {
    const std::string bytes = engine::ReadWholeFile((fs::path(DataFolder()) / "media" / "faerie.md2").string());
    for (auto _ : state) {
        engine::Md2Data m = engine::DecodeMd2(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                              "faerie.md2");
        benchmark::DoNotOptimize(m.frames.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_DecodeMd2)->Unit(benchmark::kMillisecond);

}  // namespace
