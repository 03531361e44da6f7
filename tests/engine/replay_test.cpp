// Replay files: parsing, refusal of bad lines, and when events become visible.
#include <gtest/gtest.h>

#include "engine/headless/headless.h"
#include "engine/quote.h"
#include "engine/replay/replay.h"
#include "engine/services.h"
#include "support/fixture_files.h"

namespace {

using engine::ReplayEvent;

// The lines are out of order on purpose: the event of frame 0 stands second in the text but must
// come out as events[0], ahead of the key event of frame 60. The comment line, the blank line and
// the remark after "UP" give no events, which leaves 7.
TEST(Replay, ParsesEventsInFrameOrder) {
    const auto events = engine::ParseReplay(
        "velmora-replay 1\n"
        "# a comment\n"
        "\n"
        "60 down UP   # walk\n"
        "0 dt 0.5\n"
        "90 mouse -40\n"
        "200 down 50\n"
        "210 up m\n"
        "220 down 1\n"  // the key numbers run from 1
        "230 down 255\n",  // to 255
        "r.replay");
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].kind, ReplayEvent::Kind::Dt);
    EXPECT_EQ(events[0].dt, 0.5f);
    EXPECT_EQ(events[1].code, engine::key::Up);
    EXPECT_EQ(events[2].mouse, -40);
    // The text says "down 50" and the check is against the named key M, so numbers and names must
    // lead to the same code.
    EXPECT_EQ(events[3].code, engine::key::M);
    EXPECT_EQ(events[4].kind, ReplayEvent::Kind::Up);
    EXPECT_EQ(events[5].code, 1);
    EXPECT_EQ(events[6].code, 255);
}

TEST(Replay, RefusesBadLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"", "empty replay"},
        {"velmora-replay 2\n", "unsupported replay version"},
        {"0 down SPACE\n", "starts with the line"},
        {"velmora-replay 1\n-1 down SPACE\n", ":2:"},
        {"velmora-replay 1\n1 down BANANA\n", "unknown key"},
        {"velmora-replay 1\n1 press SPACE\n", "unknown event"},
        {"velmora-replay 1\n1 dt 0\n", "dt must be"},
        {"velmora-replay 1\n1 mouse 1.5\n", "whole number"},
        {"velmora-replay 1\n\n\n1 down\n", ":4:"},
        {"velmora-replay 1\n1 down 300\n", "unknown key"},
        {"velmora-replay 1\n1 down 256\n", "unknown key"},  // the mouse's codes go by name
        {"velmora-replay 1\n1 down 0\n", "unknown key"},
        {"velmora-replay 1\n1 mouse 2147483647\n", "from -1000000 to 1000000"},
        {"velmora-replay 1\n1 mouse -1000001\n", "from -1000000 to 1000000"},
        {"velmora-replay 1\n1 mouse 99999999999999999999\n", "whole number"},
        {"velmora-replay 1\n1 dt 6.01\n", "at most 6"},
        {"velmora-replay 1\n1 dt 1000\n", "at most 6"},
        {"velmora-replay 1\n1 dt nan\n", "dt must be"},
    };
    for (const Case& c : cases) {
        try {
            engine::ParseReplay(c.text, "bad.replay");
            // ADD_FAILURE lets the loop go on, so one wrongly accepted text does not hide the
            // cases after it. An exception other than UsageError is not caught here and ends the
            // test.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.replay"), std::string::npos) << e.what();
        }
    }
}

// A line quoted in a message is cut and escaped: a huge or binary line cannot
// flood the terminal, and a NUL cannot hide the rest.
TEST(Replay, MessagesQuoteLinesShortAndEscaped) {
    const std::string huge = "velmora-replay 1\n1 down " + std::string(100000, 'x') + "\n";
    const char raw[] = "velmora-replay 1\n1 down A\0B\x01\xff";  // a NUL and bytes past ASCII
    // The length is passed because a string built from the pointer alone would end at the NUL
    // after "A". The minus one leaves out the literal's own terminator.
    const std::string binary = std::string(raw, sizeof raw - 1) + "\n";
    for (const std::string& text : {huge, binary}) {
        try {
            engine::ParseReplay(text, "bad.replay");
            ADD_FAILURE() << "accepted";
        } catch (const engine::UsageError& e) {
            const std::string what = e.what();
            EXPECT_LT(what.size(), 300u);
            // The cast makes the bytes compare as 0 to 255, so bytes past ASCII, such as those of
            // the ellipsis, pass. A newline is 0x0A and would fail, so the message must also stay
            // on one line.
            for (char c : what) EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << what;
        }
    }
    EXPECT_EQ(engine::Quoted(std::string("A\0B\x01\xff", 5)), "\"A\\x00B\\x01\\xff\"");
    // Of 70 characters 60 are kept; the three bytes after them are one ellipsis in UTF-8, put
    // inside the closing quote.
    EXPECT_EQ(engine::Quoted(std::string(70, 'y')), "\"" + std::string(60, 'y') + "\xE2\x80\xA6\"");
}

TEST(Replay, AByteOrderMarkIsSkipped) {
    // The mark's three bytes stand before the header, so they must be dropped before the first
    // line is compared, or the version line would not match.
    const auto events = engine::ParseReplay("\xEF\xBB\xBFvelmora-replay 1\n3 down SPACE\n", "bom.replay");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].frame, 3);
}

// Several mouse events of one frame add up, held at the 32-bit range instead
// of wrapping round; each arrives exactly.
TEST(Replay, MouseEventsOfAFrameAddUpAndSaturate) {
    fixture::TempFolder folder;
    std::string text = "velmora-replay 1\n0 mouse 999999\n0 mouse 1\n";
    // One line may move the mouse by at most 1000000, so passing the 32-bit range takes many
    // lines: 2200 of them make 2200000000, above INT32_MAX at 2147483647. The next loop does the
    // same below INT32_MIN.
    for (int i = 0; i < 2200; ++i) text += "1 mouse 1000000\n";
    for (int i = 0; i < 2200; ++i) text += "2 mouse -1000000\n";
    folder.Write("m.replay", std::vector<uint8_t>(text.begin(), text.end()));
    engine::EngineOptions options;
    options.dataFolder = folder.Path();
    options.inputFile = folder.Path() + "/m.replay";
    auto ctx = engine::MakeHeadlessContext(options);
    engine::ControlService control(*ctx);
    // One sum for each of the frames 0 to 3. Frame 3 has no events and must read 0, so a held sum
    // is not carried into the next frame.
    const int32_t expected[] = {1000000, INT32_MAX, INT32_MIN, 0};
    for (int32_t dx : expected) {
        EXPECT_EQ(control.ReadMouse().dx, dx) << "frame " << ctx->FrameNumber();
        ctx->ShowFrame();
    }
}

TEST(Replay, EventsAreVisibleDuringTheirFrameOnly) {
    fixture::TempFolder folder;
    const std::string text = "velmora-replay 1\n0 dt 2\n1 down SPACE\n2 mouse 7\n3 up SPACE\n3 dt 0.5\n";
    folder.Write("r.replay", std::vector<uint8_t>(text.begin(), text.end()));
    engine::EngineOptions options;
    options.dataFolder = folder.Path();
    options.inputFile = folder.Path() + "/r.replay";
    auto ctx = engine::MakeHeadlessContext(options);
    engine::ControlService control(*ctx);
    engine::ToolsService tools(*ctx);

    // A row is what a frame must show before its ShowFrame. Keys and dt hold until another event
    // changes them: SPACE goes down in frame 1 and is still down in frame 2. The mouse's 7 belongs
    // to frame 2 alone.
    struct Expect {
        bool space;
        int firstDx;
        float dt;
    } frames[] = {{false, 0, 2}, {true, 0, 2}, {true, 7, 2}, {false, 0, 0.5f}, {false, 0, 0.5f}};
    for (int f = 0; f < 5; ++f) {
        EXPECT_EQ(ctx->FrameNumber(), f);
        EXPECT_EQ(control.KeyDown(engine::key::Space), frames[f].space) << "frame " << f;
        EXPECT_EQ(control.ReadMouse().dx, frames[f].firstDx) << "frame " << f;
        // Reading the mouse does not use the movement up; it stays the same until the next
        // ShowFrame.
        EXPECT_EQ(control.ReadMouse().dx, frames[f].firstDx) << "a second read in frame " << f;
        EXPECT_EQ(tools.TimeScale(1), frames[f].dt) << "frame " << f;
        ctx->ShowFrame();
    }
}

TEST(Replay, RecordingPlaysBackTheSameInput) {
    fixture::TempFolder folder;
    const std::string path = folder.Path() + "/rec.replay";
    {
        engine::EngineOptions options;
        options.dataFolder = folder.Path();
        options.recordFile = path;
        options.fixedDt = 0.75f;
        // The recording context lives in this inner block, so it is destroyed before the file is
        // opened for playback.
        auto ctx = engine::MakeHeadlessContext(options);
        ctx->ShowFrame();
        ctx->EditInput().down[engine::key::Left] = true;
        ctx->EditInput().mouseDx = -3;
        ctx->ShowFrame();  // the held-input source keeps keys; frame 2 starts with Left held
        ctx->ShowFrame();
    }
    engine::EngineOptions options;
    options.dataFolder = folder.Path();
    // No fixedDt is set for playback, so the 0.75 expected below has to come from the recorded
    // file.
    options.inputFile = path;
    auto ctx = engine::MakeHeadlessContext(options);
    engine::ControlService control(*ctx);
    engine::ToolsService tools(*ctx);
    EXPECT_FALSE(control.KeyDown(engine::key::Left));
    EXPECT_EQ(tools.TimeScale(1), 0.75f);
    // Two frames are shown to reach frame 2, where the recording had Left held.
    ctx->ShowFrame();
    ctx->ShowFrame();
    EXPECT_TRUE(control.KeyDown(engine::key::Left));
}

}  // namespace
