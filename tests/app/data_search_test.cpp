// Finding the data folder without --data: beside the executable, then
// ../share/velmora, then ../share/games/velmora, then $XDG_DATA_DIRS/velmora; and the installed layout run
// for real, with a copy of the game in a prefix of its own.
#include "app/data_search.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/quote.h"
#include "engine/types.h"
#include "support/fixture_files.h"
#include "support/trace_reader.h"

namespace {

namespace fs = std::filesystem;
using Folders = std::vector<std::string>;

TEST(DataSearch, FoldersInOrder) {
    struct Case {
        const char* exe;
        const char* xdg;  // nullptr: unset
        Folders want;
    } cases[] = {
        {"/opt/v/bin",
         nullptr,
         {"/opt/v/bin", "/opt/v/share/velmora", "/opt/v/share/games/velmora", "/usr/local/share/velmora",
          "/usr/share/velmora"}},
        // empty counts as unset; a folder reached twice keeps its first place
        {"/usr/bin", "", {"/usr/bin", "/usr/share/velmora", "/usr/share/games/velmora", "/usr/local/share/velmora"}},
        // the Debian package: /usr/games beside /usr/share/games
        {"/usr/games",
         nullptr,
         {"/usr/games", "/usr/share/velmora", "/usr/share/games/velmora", "/usr/local/share/velmora"}},
        // relative and empty entries are ignored, trailing slashes and dots folded
        {"/g/bin/",
         "/a::rel/dir:/b//:/c/./d/../e:/a",
         {"/g/bin", "/g/share/velmora", "/g/share/games/velmora", "/a/velmora", "/b/velmora", "/c/e/velmora"}},
        {"/", "/x", {"/", "/share/velmora", "/share/games/velmora", "/x/velmora"}},
        {"/home/p/build/bin",
         "/usr/share",
         {"/home/p/build/bin", "/home/p/build/share/velmora", "/home/p/build/share/games/velmora",
          "/usr/share/velmora"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFolderCandidates(c.exe, c.xdg), c.want) << c.exe << " | " << (c.xdg ? c.xdg : "(unset)");
}

TEST(DataSearch, FirstFolderWithSetupWins) {
    fixture::TempFolder t;
    const std::string a = t.Path() + "/a", b = t.Path() + "/b", c = t.Path() + "/c";
    t.Write("a/media/x.bmp", {1});  // a data-like folder without setup.txt does not count
    t.Write("b/SETUP.TXT", {'3', '0', '0'});  // letter case ignored, as the game reads it
    t.Write("c/setup.txt", {'3', '0', '0'});
    fs::create_directories(t.Path() + "/d/setup.txt");  // a folder of that name is no file
    EXPECT_EQ(FindDataFolder({a, b, c}), b);
    EXPECT_EQ(FindDataFolder({t.Path() + "/d", c, b}), c);
    EXPECT_EQ(FindDataFolder({t.Path() + "/none", a, c}), c);
}

TEST(DataSearch, NoFolderNamesEveryPlaceLookedIn) {
    fixture::TempFolder t;
    const Folders looked = {t.Path() + "/one", t.Path() + "/two", "/nonexistent/velmora"};
    try {
        FindDataFolder(looked);
        FAIL() << "no folder holds setup.txt";
    } catch (const engine::Error& e) {
        const std::string what = e.what();
        EXPECT_EQ(what.rfind("missing file: ", 0), 0u) << what;
        for (const std::string& f : looked) EXPECT_NE(what.find(engine::QuotedPath(f)), std::string::npos) << f << "\n" << what;
        EXPECT_NE(what.find("--data"), std::string::npos) << what;
    }
}

// --- the real program in a prefix of its own ------------------------------------

struct ShellRun {
    int status = -1;
    std::string output;
};

ShellRun Shell(const std::string& cmd) {
    ShellRun run;
    FILE* pipe = ::popen((cmd + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe)) run.output += buf.data();
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// A data folder at `dir` made of links to the generated one, with a setup.txt of
// its own whose mouse divisor tells the folders apart in the trace.
void LinkedDataFolder(const fs::path& dir, int divisor) {
    fs::create_directories(dir);
    for (const fs::directory_entry& e : fs::directory_iterator(VELMORA_DATA_DIR)) {
        const std::string name = e.path().filename().string();
        if (name != "setup.txt" && name != "velmora") fs::create_symlink(e.path(), dir / name);
    }
    std::ofstream(dir / "setup.txt") << divisor << "\n";
}

class InstalledLayout : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(prefix / "bin");
        fs::copy_file(VELMORA_BIN, prefix / "bin" / "velmora");
        fs::permissions(prefix / "bin" / "velmora", fs::perms::owner_all);
    }
    // The divisor of the data folder the game chose, or -1 and the output in `why`.
    double DivisorChosen(const std::string& xdg, std::string& why) {
        const std::string trace = root.Path() + "/trace.jsonl";
        fs::remove(trace);
        const ShellRun r = Shell("cd / && XDG_DATA_DIRS='" + xdg + "' '" + (prefix / "bin" / "velmora").string() +
                                 "' --headless --level 1 --frames 2 --trace '" + trace + "'");
        why = r.output;
        if (r.status != 0) return -1;
        return ReadTrace(trace).back().Number("MouseDivisor");
    }
    fixture::TempFolder root;
    fs::path prefix = fs::path(root.Path()) / "prefix";
};

TEST_F(InstalledLayout, TheFirstFolderFoundIsRead) {
    const fs::path xdg = fs::path(root.Path()) / "xdg";
    const std::string xdgDirs = "/nonexistent:" + xdg.string();
    std::string why;
    // Each step adds a folder nearer the front of the search; the nearer one wins.
    LinkedDataFolder(xdg / "velmora", 333);
    EXPECT_EQ(DivisorChosen(xdgDirs, why), 333) << why;
    LinkedDataFolder(prefix / "share" / "games" / "velmora", 250);
    EXPECT_EQ(DivisorChosen(xdgDirs, why), 250) << why;
    LinkedDataFolder(prefix / "share" / "velmora", 222);
    EXPECT_EQ(DivisorChosen(xdgDirs, why), 222) << why;
    LinkedDataFolder(prefix / "bin", 111);
    EXPECT_EQ(DivisorChosen(xdgDirs, why), 111) << why;
    // --data still overrides the search.
    const ShellRun r = Shell("cd / && '" + (prefix / "bin" / "velmora").string() + "' --headless --frames 2 --data '" +
                             (xdg / "velmora").string() + "' --level 1 --trace '" + root.Path() + "/t2.jsonl'");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(ReadTrace(root.Path() + "/t2.jsonl").back().Number("MouseDivisor"), 333);
}

TEST_F(InstalledLayout, NoDataFolderIsAnErrorListingTheFolders) {
    const std::string exe = (prefix / "bin" / "velmora").string();
    const ShellRun r = Shell("cd / && XDG_DATA_DIRS=/nonexistent/a:/nonexistent/b '" + exe + "' --headless --frames 2");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_EQ(r.output.rfind("velmora: error: missing file: ", 0), 0u) << r.output;
    for (const std::string& f : {(prefix / "bin").string(), (prefix / "share" / "velmora").string(),
                                 std::string("/nonexistent/a/velmora"), std::string("/nonexistent/b/velmora")})
        EXPECT_NE(r.output.find(engine::QuotedPath(f)), std::string::npos) << f << "\n" << r.output;
}

TEST_F(InstalledLayout, HelpListsTheFoldersItWouldSearch) {
    const std::string exe = (prefix / "bin" / "velmora").string();
    const ShellRun r = Shell("XDG_DATA_DIRS=/srv/games:/usr/share '" + exe + "' --help");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string want = "holds setup.txt:\n  " + engine::QuotedPath((prefix / "bin").string()) + "\n  " +
                             engine::QuotedPath((prefix / "share" / "velmora").string()) + "\n  " +
                             engine::QuotedPath((prefix / "share" / "games" / "velmora").string()) +
                             "\n  \"/srv/games/velmora\"\n  \"/usr/share/velmora\"\n";
    EXPECT_NE(r.output.find(want), std::string::npos) << r.output;
}

}  // namespace
