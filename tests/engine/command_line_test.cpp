// The velmora command line: bad options and bad replays are refused with
// status 2 and a message that says which and why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/options.h"
#include "app/usage.h"
#include "support/fixture_files.h"
#include "support/run_velmora.h"

namespace {

TEST(CommandLine, BadOptionsAreRefusedWithStatusTwo) {
    struct Case {
        const char* args;
        const char* says;
    } cases[] = {
        {"--bogus", "unknown option \"--bogus\""},
        {"--headless --dt", "needs a value"},
        {"--headless --dt -1", "--dt \"-1\""},
        {"--headless --dt abc", "--dt \"abc\""},
        {"--headless --dt 6.5", "at most 6"},  // past the wall clock's longest frame
        {"--headless --dt 1000", "at most 6"},
        {"--headless --frames 1.5", "--frames \"1.5\""},
        {"--headless --frames 0", "1 or more"},
        {"--headless --data ''", "not an empty name"},
        {"--headless --level 10", "--level \"10\""},
        {"--headless --lang german", "--lang \"german\""},
        {"--headless --aspect square", "classic or wide"},
        {"--headless --size 1280", "WIDTHxHEIGHT"},
        {"--headless --size 200x100", "at least 320x240"},
        {"--headless --lang Slovakia", "expected english, slovak"},
        {"--screenshot 5", "FRAME:FILE"},
        {"--headless --screenshot 5:x.png", "needs a renderer"},
        {"--headless --input /nonexistent/replay", "--input"},
    };
    for (const Case& c : cases) {
        const ProgramRun o = RunVelmora(c.args);
        EXPECT_EQ(o.status, 2) << c.args << "\n" << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << c.args << "\n" << o.output;
    }
}

// --lang names the language as a player says it; the Slovak pictures live in
// the folder the game calls "czech", and that name is taken too.
TEST(CommandLine, LangChoosesEnglishOrSlovak) {
    const std::pair<const char*, const char*> cases[] = {{"english", "english"},
                                                         {"slovak", "czech"},
                                                         {"sk", "czech"},
                                                         {"czech", "czech"}};
    for (const auto& [given, folder] : cases) {
        std::string a0 = "velmora", a1 = "--lang", a2 = given;
        char* argv[] = {a0.data(), a1.data(), a2.data()};
        EXPECT_EQ(ParseCommandLine(3, argv).start.language, folder) << given;
    }
}

// A screenshot that cannot be written is refused at the start, as --trace is,
// not when its frame is reached; no window is needed to find that out.
TEST(CommandLine, UnwritableScreenshotIsRefusedAtTheStart) {
    fixture::TempFolder folder;
    const std::string data = " --data " + std::string(VELMORA_DATA_DIR);
    const std::string readOnly = folder.Path() + "/mine.png";
    folder.Write("mine.png", {'p', 'n', 'g'});
    ::chmod(readOnly.c_str(), 0444);
    struct Case {
        std::string args;
        const char* says;
    } cases[] = {
        {"--windowed --screenshot 100000:/nonexistent/folder/shot.png", "option --screenshot: cannot write"},
        {"--windowed --screenshot 3:" + folder.Path(), "is a folder"},
        {"--windowed --screenshot 1:" + folder.Path() + "/ok.png --screenshot 900000:/nonexistent/x.png",
         "option --screenshot: cannot write"},
        // A device is refused, never written over or removed (run as root it
        // would otherwise be replaced by a file).
        {"--windowed --screenshot 10:/dev/full", "\"/dev/full\": not a regular file"},
        {"--windowed --screenshot 10:" + readOnly, "is read-only"},
        {"--headless --trace " + folder.Path(), "option --trace: cannot write"},
        {"--headless --record " + readOnly, "option --record: cannot write"},
    };
    for (const Case& c : cases) {
        const ProgramRun o = RunVelmora("--frames 2" + data + " " + c.args);
        EXPECT_EQ(o.status, 2) << c.args << "\n" << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << c.args << "\n" << o.output;
        EXPECT_EQ(o.output.find("error:"), std::string::npos) << "refused before anything ran\n" << o.output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/ok.png")) << "the check leaves no file behind";
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    std::ifstream in(readOnly);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "png");
}

// No X, no Wayland and no --headless: SDL would draw into memory and the game
// would run unseen for ever. It stops at once instead, saying what to do.
TEST(CommandLine, NoDisplayWithoutHeadlessIsAnError) {
    const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER VELMORA_NO_MESSAGE_BOX=1 ";
    for (const char* mode : {"--windowed", ""}) {
        const ProgramRun o = RunVelmora(std::string(mode) + " --frames 300 --data " + VELMORA_DATA_DIR, env);
        EXPECT_EQ(o.status, 1) << mode << "\n" << o.output;
        EXPECT_NE(o.output.find("velmora: error: cannot open a window (no display); use --headless to run without one"),
                  std::string::npos)
            << o.output;
    }
    // --headless needs no display.
    const ProgramRun h = RunVelmora("--headless --frames 3 --data " + std::string(VELMORA_DATA_DIR), env);
    EXPECT_EQ(h.status, 0) << h.output;
}

// A FIFO in place of setup.txt or of the replay is refused at once, not waited on.
TEST(CommandLine, SpecialFilesAreRefusedWithoutHanging) {
    fixture::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.Path() + "/setup.txt").c_str(), 0600), 0);
    ProgramRun o = RunVelmora("--headless --frames 5 --data " + folder.Path());
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find("not a regular file"), std::string::npos) << o.output;
    o = RunVelmora("--headless --frames 5 --data " + std::string(VELMORA_DATA_DIR) + " --input " + folder.Path() +
                   "/setup.txt");
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_NE(o.output.find("not a regular file"), std::string::npos) << o.output;
    o = RunVelmora("--headless --frames 5 --data " + std::string(VELMORA_DATA_DIR) + " --input " + folder.Path());
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_NE(o.output.find("is a folder"), std::string::npos) << o.output;
}

// A trace or a recording that cannot be written whole is an error, not a
// silent success.
TEST(CommandLine, WriteErrorsEndWithStatusOne) {
    for (const char* option : {"--trace", "--record"}) {
        const ProgramRun o = RunVelmora("--headless --frames 50 --data " + std::string(VELMORA_DATA_DIR) + " " +
                                        option + " /dev/full");
        EXPECT_EQ(o.status, 1) << option << "\n" << o.output;
        EXPECT_NE(o.output.find("cannot write \"/dev/full\": No space left on device"), std::string::npos)
            << option << "\n" << o.output;
    }
}

// A headless run ended by SIGTERM or SIGINT ends as a closed window does:
// status 0 and a recording of whole lines that plays back.
TEST(CommandLine, ASignalEndsAHeadlessRunCleanly) {
    fixture::TempFolder folder;
    for (const char* signal : {"TERM", "INT"}) {
        const std::string replay = folder.Path() + "/rec_" + signal + ".replay";
        const std::string cmd = "(" + std::string(VELMORA_BIN) + " --headless --data " + VELMORA_DATA_DIR +
                                " --record " + replay + " & p=$!; sleep 0.5; kill -" + signal +
                                " $p; wait $p)";
        const int raw = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << signal;
        const ProgramRun back = RunVelmora("--headless --frames 10 --data " + std::string(VELMORA_DATA_DIR) +
                                           " --input " + replay);
        EXPECT_EQ(back.status, 0) << signal << "\n" << back.output;
    }
}

// A headless replay without --frames ends a short tail after its last event
// (a trace of it stays small); --frames still wins.
TEST(CommandLine, AHeadlessReplayEndsAfterItsLastEvent) {
    fixture::TempFolder folder;
    const std::string text = "velmora-replay 1\n0 dt 1\n30 down SPACE\n32 up SPACE\n";
    folder.Write("short.replay", std::vector<uint8_t>(text.begin(), text.end()));
    const std::string input = " --input " + folder.Path() + "/short.replay";
    ProgramRun o = RunTraced(input);
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_EQ(o.trace.size(), static_cast<size_t>(33 + usage::kReplayTailFrames));
    o = RunTraced(input + " --frames 10");
    EXPECT_EQ(o.trace.size(), 10u);
    o = RunTraced(input + " --frames 500");
    EXPECT_EQ(o.trace.size(), 500u);
    EXPECT_NE(RunVelmora("--help").output.find(std::to_string(usage::kReplayTailFrames) + " frames after"),
              std::string::npos);
}

// A file the game needs that is there but cannot be read is reported as what
// it is, not as missing.
TEST(CommandLine, AnUnreadableDataFileIsNamedForItsCause) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        const char* folderInstead;  // a game file made a folder
        bool lockFolder;  // the data folder made mode 000
        const char* says;
    } cases[] = {
        {"setup.txt a folder", "setup.txt", false, "setup.txt cannot be read: "},
        {"a texture a folder", "media/kam1.bmp", false, "kam1.bmp\" is a folder"},
        {"the folder locked", nullptr, true, "Permission denied"},
    };
    for (const Case& c : cases) {
        if (c.lockFolder && ::geteuid() == 0) continue;  // root reads it anyway
        fixture::TempFolder data;
        const fs::path real(VELMORA_DATA_DIR);
        for (const fs::directory_entry& e : fs::directory_iterator(real))
            if (e.path().filename() != "media") fs::create_symlink(e.path(), fs::path(data.Path()) / e.path().filename());
        fs::create_directory(fs::path(data.Path()) / "media");
        for (const fs::directory_entry& e : fs::directory_iterator(real / "media"))
            fs::create_symlink(e.path(), fs::path(data.Path()) / "media" / e.path().filename());
        if (c.folderInstead) {
            fs::remove(fs::path(data.Path()) / c.folderInstead);
            fs::create_directory(fs::path(data.Path()) / c.folderInstead);
        }
        if (c.lockFolder) ::chmod(data.Path().c_str(), 0);
        const ProgramRun o = RunVelmora("--headless --level 1 --frames 20 --data " + data.Path());
        if (c.lockFolder) ::chmod(data.Path().c_str(), 0755);
        EXPECT_EQ(o.status, 1) << c.what << "\n" << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << c.what << "\n" << o.output;
        EXPECT_EQ(o.output.find("missing"), std::string::npos) << c.what << "\n" << o.output;
    }
}

// Folder names from the environment reach the terminal escaped and short.
TEST(CommandLine, FolderNamesFromTheEnvironmentAreQuoted) {
    const std::string huge(120000, 'x');
    const std::string env = "env XDG_DATA_DIRS=\"$(printf '/\\033[2J\\033[31mred\\007')\":/" + huge + " ";
    for (const char* args : {"--help", "--headless --frames 2 --data /nonexistent"}) {
        const ProgramRun o = RunVelmora(args, env);
        EXPECT_EQ(o.output.find('\x1b'), std::string::npos) << args;
        EXPECT_EQ(o.output.find('\a'), std::string::npos) << args;
        EXPECT_LT(o.output.size(), 6000u) << args;
    }
    const ProgramRun help = RunVelmora("--help", env);
    EXPECT_NE(help.output.find("\"/\\x1b[2J\\x1b[31mred\\x07/velmora\""), std::string::npos) << help.output;
}

TEST(CommandLine, BadReplayLineIsRefusedWithStatusTwo) {
    fixture::TempFolder folder;
    const std::string text = "velmora-replay 1\n0 down SPACE\n5 jump UP\n";
    folder.Write("bad.replay", std::vector<uint8_t>(text.begin(), text.end()));
    const ProgramRun o = RunVelmora("--headless --data " + std::string(VELMORA_DATA_DIR) + " --input " +
                                 folder.Path() + "/bad.replay --frames 10");
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_NE(o.output.find("bad.replay\":3: unknown event \"jump\""), std::string::npos) << o.output;
}

TEST(CommandLine, HelpAndVersion) {
    const ProgramRun help = RunVelmora("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--screenshot N:FILE"), std::string::npos);
    const ProgramRun version = RunVelmora("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("velmora ", 0), 0u) << version.output;
}

TEST(CommandLine, AMalformedAssetIsAnErrorNamingTheFile) {
    // The generated data folder, with the alien's model cut short.
    namespace fs = std::filesystem;
    fixture::TempFolder data;
    const fs::path real(VELMORA_DATA_DIR);
    for (const fs::directory_entry& e : fs::directory_iterator(real)) {
        if (e.path().filename() != "media") fs::create_symlink(e.path(), fs::path(data.Path()) / e.path().filename());
    }
    fs::create_directory(fs::path(data.Path()) / "media");
    for (const fs::directory_entry& e : fs::directory_iterator(real / "media")) {
        if (e.path().filename() != "alien.md2")
            fs::create_symlink(e.path(), fs::path(data.Path()) / "media" / e.path().filename());
    }
    std::vector<uint8_t> head(200);
    {
        std::ifstream in(real / "media" / "alien.md2", std::ios::binary);
        in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    }
    data.Write("media/alien.md2", head);

    const ProgramRun o = RunVelmora("--headless --level 1 --frames 50 --data " + data.Path());
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_EQ(o.output.rfind("velmora: error: ", 0), 0u) << o.output;
    EXPECT_NE(o.output.find("alien.md2"), std::string::npos) << o.output;
}

TEST(CommandLine, MissingDataFolderIsAnErrorWithStatusOne) {
    const ProgramRun o = RunVelmora("--headless --data /nonexistent/velmora --frames 5");
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_EQ(o.output.rfind("velmora: error: ", 0), 0u) << o.output;
}

}  // namespace
