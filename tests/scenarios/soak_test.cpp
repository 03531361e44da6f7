// A soak through every level with random input, at the normal frame time and
// at a quarter of it: walking, turning, jumping, firing, slow motion, mouse
// moves of every size, the exit prompt answered at random (quit, restart, go
// on). The run must end cleanly and no field of the trace may ever be
// non-finite (the trace writes those as null). VELMORA_SOAK_FRAMES sets the
// frames per run (default 3000).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "support/fixture_files.h"
#include "support/run_velmora.h"

namespace {

// A replay of random input: each frame every key may change with a small
// chance, and the mouse moves now and then by anything up to the maximum.
std::string RandomReplay(uint32_t seed, int frames) {
    std::mt19937 rng(seed);
    const char* keys[] = {"UP", "DOWN", "LEFT", "RIGHT", "SPACE", "M", "RSHIFT", "MOUSE1", "MOUSE2", "MOUSE3"};
    const char* prompt[] = {"ESCAPE", "Y", "N", "R"};
    bool held[10] = {};
    std::string text = "velmora-replay 1\n";
    std::uniform_int_distribution<int> percent(0, 999);
    std::uniform_int_distribution<int> mouse(-1000000, 1000000), small(-60, 60);
    for (int f = 0; f < frames; ++f) {
        for (int k = 0; k < 10; ++k)
            if (percent(rng) < 40) {
                held[k] = !held[k];
                text += std::to_string(f) + (held[k] ? " down " : " up ") + keys[k] + "\n";
            }
        if (percent(rng) < 60) text += std::to_string(f) + " mouse " + std::to_string(small(rng)) + "\n";
        if (percent(rng) < 2) text += std::to_string(f) + " mouse " + std::to_string(mouse(rng)) + "\n";
        if (percent(rng) < 3) {
            const char* key = prompt[percent(rng) % 4];
            text += std::to_string(f) + " down " + key + "\n" + std::to_string(f + 2) + " up " + key + "\n";
        }
    }
    return text;
}

int SoakFrames() {
    const char* env = std::getenv("VELMORA_SOAK_FRAMES");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 3000;
}

TEST(Soak, RandomInputThroughEveryLevelStaysFiniteAndEndsCleanly) {
    const fixture::TempFolder folder;
    const int frames = SoakFrames();
    for (int level = 1; level <= 8; ++level)
        for (const char* dt : {"1", "0.25"}) {
            const std::string what = "level " + std::to_string(level) + " at dt " + dt;
            const std::string replay = folder.Path() + "/soak.replay", trace = folder.Path() + "/soak.jsonl";
            const std::string text = RandomReplay(static_cast<uint32_t>(level * 7919 + dt[0]), frames);
            std::ofstream(replay) << text;
            const ProgramRun run = RunVelmora("--headless --data \"" + std::string(VELMORA_DATA_DIR) + "\" --level " +
                                              std::to_string(level) + " --dt " + dt + " --input \"" + replay +
                                              "\" --trace \"" + trace + "\" --frames " + std::to_string(frames));
            EXPECT_EQ(run.status, 0) << what << "\n" << run.output;
            std::ifstream in(trace);
            std::string line;
            int lines = 0, bad = 0;
            while (std::getline(in, line)) {
                ++lines;
                if (line.find(":null") != std::string::npos && bad++ == 0)
                    ADD_FAILURE() << what << ": a non-finite field in frame " << lines - 1 << ": " << line.substr(0, 400);
            }
            EXPECT_GT(lines, 0) << what;
        }
}

}  // namespace
