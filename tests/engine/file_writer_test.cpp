// The one writer of every file: a target it may not replace is refused before
// anything is made, a link's target is replaced and the link kept, a failed
// write leaves the old file and nothing of its own, and a writer killed at any
// moment, or two writers at once, leave a reader the old file or a new one,
// whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/file_writer.h"
#include "support/fixture_files.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The names in a folder, to see that a writer left nothing of its own behind.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileWriter, RefusesWhatItMayNotReplaceBeforeMakingAnything) {
    fixture::TempFolder t;
    const std::string p = t.Path();
    fs::create_directory(p + "/folder");
    ASSERT_EQ(::mkfifo((p + "/fifo").c_str(), 0600), 0);
    Put(p + "/readonly", "mine");
    fs::permissions(p + "/readonly", fs::perms::owner_read | fs::perms::group_read);
    fs::create_symlink("folder", p + "/link_to_folder");
    struct Case {
        std::string target;
        bool intoDevice;
        const char* says;  // "" when it may be written
    } cases[] = {
        {p + "/folder", false, "is a folder"},
        {p + "/link_to_folder", false, "is a folder"},
        {p + "/fifo", false, "not a regular file"},
        {"/dev/full", false, "not a regular file"},
        {"/dev/null", true, ""},  // a stream may write into a device
        {p + "/readonly", false, "is read-only"},
        {p + "/missing/x.png", false, "cannot use the folder"},
        {p + "/new.png", false, ""},
        {"", false, "no file name"},
    };
    const std::vector<std::string> before = Names(p);
    for (const Case& c : cases) {
        engine::WriteRules rules;
        rules.intoDevice = c.intoDevice;
        const std::string checked = engine::CheckWritable(c.target, rules);
        if (!*c.says) {
            EXPECT_EQ(checked, "") << c.target;
            continue;
        }
        EXPECT_NE(checked.find(c.says), std::string::npos) << c.target << ": " << checked;
        engine::FileWriter w;
        EXPECT_FALSE(w.Open(c.target, rules)) << c.target;
        EXPECT_NE(w.Error().find(c.says), std::string::npos) << c.target << ": " << w.Error();
    }
    EXPECT_EQ(Names(p), before) << "nothing made, nothing removed";
    EXPECT_EQ(Read(p + "/readonly"), "mine");
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device is still a device";
}

TEST(FileWriter, ReplacesALinksTargetAndKeepsTheLinkAndTheMode) {
    fixture::TempFolder t;
    const std::string p = t.Path();
    fs::create_directory(p + "/dotfiles");
    Put(p + "/dotfiles/settings.ini", "old");
    ::chmod((p + "/dotfiles/settings.ini").c_str(), 0640);
    fs::create_symlink("dotfiles/settings.ini", p + "/settings.ini");
    EXPECT_EQ(engine::WriteWholeFile(p + "/settings.ini", "new"), "");
    EXPECT_TRUE(fs::is_symlink(p + "/settings.ini"));
    EXPECT_EQ(Read(p + "/dotfiles/settings.ini"), "new");
    struct stat st {};
    ASSERT_EQ(::stat((p + "/dotfiles/settings.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Names(p + "/dotfiles"), std::vector<std::string>{"settings.ini"}) << "no new file left over";

    // A dangling link gets its file made where it points.
    fs::create_symlink("dotfiles/later.ini", p + "/later.ini");
    EXPECT_EQ(engine::WriteWholeFile(p + "/later.ini", "made"), "");
    EXPECT_EQ(Read(p + "/dotfiles/later.ini"), "made");
    EXPECT_TRUE(fs::is_symlink(p + "/later.ini"));
}

// A write that fails half way (here: the file size limit, as a full disk
// would) leaves the old file as it was and removes only the new one.
TEST(FileWriter, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    fixture::TempFolder t;
    const std::string target = t.Path() + "/picture.png";
    Put(target, "the player's picture");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        engine::FileWriter w;
        const bool opened = w.Open(target);
        w.Write(std::string(100000, 'x'));
        const bool committed = w.Commit();
        ::_exit(opened && !committed && !w.Error().empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the commit reports the failure";
    EXPECT_EQ(Read(target), "the player's picture");
    EXPECT_EQ(Names(t.Path()), std::vector<std::string>{"picture.png"});
}

// The writer killed at random moments while it saves, a few hundred times:
// the file is always the old text or the new one, whole.
TEST(FileWriter, AKillAtAnyMomentLeavesTheOldFileOrTheNewWhole) {
    fixture::TempFolder t;
    const std::string target = t.Path() + "/settings.ini";
    const std::string texts[2] = {std::string(64 * 1024, 'a') + "end a\n", std::string(48 * 1024, 'b') + "end b\n"};
    Put(target, texts[0]);
    std::mt19937 random(25);
    int sawNew = 0;
    for (int round = 0; round < 300; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) engine::WriteWholeFile(target, texts[(i + 1) % 2]);
        }
        ::usleep(random() % 3000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string now = Read(target);
        ASSERT_TRUE(now == texts[0] || now == texts[1]) << "round " << round << ": " << now.size() << " bytes";
        sawNew += now == texts[1];
    }
    EXPECT_GT(sawNew, 0) << "the kills came after some saves";
}

// Two writers saving in a loop while a third reads: never an empty or mixed
// file, and the last file is one of the two, whole.
TEST(FileWriter, TwoWritersAtOnceLeaveAReaderOneWholeFile) {
    fixture::TempFolder t;
    const std::string target = t.Path() + "/settings.ini";
    const std::string texts[2] = {std::string(20000, 'a') + "\n", std::string(30000, 'b') + "\n"};
    Put(target, texts[0]);
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            bool ok = true;
            for (int i = 0; i < 300; ++i) ok = engine::WriteWholeFile(target, texts[w]).empty() && ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    int reads = 0, bad = 0, running = 2;
    while (running > 0) {
        const std::string now = Read(target);
        ++reads;
        bad += now != texts[0] && now != texts[1];
        for (pid_t& w : writers) {
            int status = 0;
            if (w > 0 && ::waitpid(w, &status, WNOHANG) == w) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every save said it worked";
                w = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(bad, 0) << "of " << reads << " reads";
    const std::string last = Read(target);
    EXPECT_TRUE(last == texts[0] || last == texts[1]);
    EXPECT_EQ(Names(t.Path()), std::vector<std::string>{"settings.ini"});
}

}  // namespace
