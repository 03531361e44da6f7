// --timedemo: a replay played to its last event with every frame timed; the
// play is the replay's, frame for frame, and the summary adds up.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/frame_times.h"
#include "support/fixture_files.h"
#include "support/run_velmora.h"

namespace {

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string, not
// an error, so callers must check for that.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The rank is p percent of the count, rounded up and at least 1. With ten values, 50 gives rank 5
// but 51 gives 5.1 and so rank 6; 0 still takes the first value. An empty list gives 0.
TEST(FrameTimes, PercentilesByNearestRank) {
    const std::vector<double> sorted = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const struct {
        double p, want;
    } cases[] = {{0, 1}, {10, 1}, {11, 2}, {50, 5}, {51, 6}, {95, 10}, {99, 10}, {100, 10}};
    for (const auto& c : cases) EXPECT_EQ(engine::NearestRank(sorted, c.p), c.want) << c.p;
    EXPECT_EQ(engine::NearestRank({}, 50), 0);
}

TEST(FrameTimes, SummaryOfKnownFrames) {
    engine::FrameTimes t(4);
    t.Mark();  // the first frame, kept apart
    for (double ms : {4.0, 2.0, 10.0, 4.0}) t.AddForTest(ms);
    // Sorted, the times are 2, 4, 4, 10. Rank 2 gives the p50 of 4, and 95 percent of four is 3.8,
    // so rank 4 gives 10. Four frames in 20 ms make 200 per second.
    const engine::FrameTimeSummary s = t.Summary();
    EXPECT_EQ(s.frames, 4);
    EXPECT_DOUBLE_EQ(s.totalMs, 20.0);
    EXPECT_DOUBLE_EQ(s.meanMs, 5.0);
    EXPECT_DOUBLE_EQ(s.p50Ms, 4.0);
    EXPECT_DOUBLE_EQ(s.p95Ms, 10.0);
    EXPECT_DOUBLE_EQ(s.worstMs, 10.0);
    // The 10 ms frame was the third one added; the frame kept apart does not shift the number.
    EXPECT_EQ(s.worstFrame, 3);
    EXPECT_DOUBLE_EQ(s.fps, 200.0);
}

// The demo plays exactly what --input plays, up to the replay's last event,
// and prints one summary whose frame count is that of the replay.
TEST(Timedemo, PlaysTheReplayToItsLastEventAndSumsUp) {
    fixture::TempFolder folder;
    const std::string replays = VELMORA_REPLAYS;
    const std::string common = "--headless --data " + std::string(VELMORA_DATA_DIR) + " --level 1 ";
    const ProgramRun demo =
        RunVelmora(common + "--timedemo " + replays + "/level1.replay --trace " + folder.Path() + "/demo.jsonl");
    ASSERT_EQ(demo.status, 0) << demo.output;
    // The last event of level1.replay is at frame 1169: frames 0..1169, the first apart.
    const std::regex line(R"(timedemo: frames (\d+)  mean ([0-9.]+) ms  p50 ([0-9.]+) ms  p95 ([0-9.]+) ms  )"
                          R"(p99 ([0-9.]+) ms  worst ([0-9.]+) ms  fps ([0-9.]+))");
    // The match points into demo.output, so that string must stay unchanged while the groups are
    // read.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(demo.output, m, line)) << demo.output;
    EXPECT_EQ(m[1].str(), "1169");
    const double p50 = std::stod(m[3]), p95 = std::stod(m[4]), p99 = std::stod(m[5]), worst = std::stod(m[6]);
    // Equal values are allowed, since close percentiles can print as the same rounded number.
    EXPECT_LE(p50, p95);
    EXPECT_LE(p95, p99);
    EXPECT_LE(p99, worst);
    EXPECT_GT(std::stod(m[7]), 0);

    // The plain run needs its own limit to stop where the demo does: frames 0 to 1169 are 1170
    // frames.
    const ProgramRun plain = RunVelmora(common + "--input " + replays + "/level1.replay --frames 1170 --trace " +
                                        folder.Path() + "/plain.jsonl");
    ASSERT_EQ(plain.status, 0) << plain.output;
    EXPECT_EQ(plain.output.find("timedemo:"), std::string::npos);
    const std::string a = ReadText(folder.Path() + "/demo.jsonl"), b = ReadText(folder.Path() + "/plain.jsonl");
    // Two missing traces would compare as equal, so an empty one has to fail first.
    EXPECT_FALSE(a.empty());
    // A plain truth check keeps both whole traces out of the failure message.
    EXPECT_TRUE(a == b) << "the timedemo played otherwise than the replay";
}

TEST(Timedemo, RefusedWithInputOrAMissingReplay) {
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"--headless --timedemo a.replay --input b.replay", "cannot be used together"},
        {"--headless --input b.replay --timedemo a.replay", "cannot be used together"},
        {"--headless --timedemo /nonexistent/a.replay", "--timedemo"},
        {"--headless --timedemo", "needs a value"},
    };
    // Both orders of the two options are tried, so the refusal cannot depend on which is read
    // first. Status 2 sets these refusals apart from the 0 of a completed run.
    for (const auto& c : cases) {
        const ProgramRun o = RunVelmora(c.args);
        EXPECT_EQ(o.status, 2) << c.args << "\n" << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << c.args << "\n" << o.output;
    }
    EXPECT_NE(RunVelmora("--help").output.find("--timedemo FILE"), std::string::npos);
}

}  // namespace
