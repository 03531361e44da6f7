// Saving the player's settings and progress, headless: every case where the
// player's own file could be lost, written through a link or replaced against
// the player's wish, and every message a file can make bounded.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/player_files.h"
#include "engine/quote.h"
#include "support/fixture_files.h"

namespace fs = std::filesystem;

namespace {

using fixture::CountOf;
using fixture::ReadText;
using fixture::SaveText;
using Env = fixture::ScopedEnv;

// The settings that the tests save; where a save should succeed, the file is compared with
// FormatSettings of this same value.
engine::PlayerSettings Quieter() {
    engine::PlayerSettings s;
    s.musicVolume = 40;
    return s;
}

// A word stands where a number belongs, so loading finds a fault and a later save must keep a copy
// of this exact text.
const std::string kFaulty = "[sound]\nmusic_volume = loud\n";

// One situation on disk: setup runs before the files are loaded, holds after both saves are done.
struct SaveCase {
    const char* what;
    std::function<void(const std::string& dir)> setup;  // dir: $XDG_CONFIG_HOME/velmora
    const char* says;  // in the output of load and two saves
    std::function<void(const std::string& dir)> holds;
};

}  // namespace

TEST(PlayerSaves, ThePlayersFileIsNeverLostOrWrittenThroughALink) {
    // The expected file is built by the engine's own formatter, so the cases compare whole files
    // and need no change when the format does.
    const std::string saved = engine::FormatSettings(Quieter());
    const SaveCase cases[] = {
        {"a faulty file is copied aside first", [&](const std::string& d) { SaveText(d + "/settings.ini", kFaulty); },
         "kept in",
         [&](const std::string& d) {
             // Checked after two saves: had the second one copied over the .bak, it would hold the
             // new settings and the player's faulty text would be gone.
             EXPECT_EQ(ReadText(d + "/settings.ini.bak"), kFaulty);
             EXPECT_EQ(ReadText(d + "/settings.ini"), saved);
         }},
        {"a .bak that is a folder: the copy goes to .bak.1",
         [&](const std::string& d) {
             SaveText(d + "/settings.ini", kFaulty);
             fs::create_directories(d + "/settings.ini.bak");
             // With .bak a folder and .bak.1 already taken, the first free name is .bak.2; the
             // older copy must not be overwritten.
             SaveText(d + "/settings.ini.bak.1", "an older copy");
         },
         "settings.ini.bak.2\"",
         [&](const std::string& d) {
             EXPECT_TRUE(fs::is_directory(d + "/settings.ini.bak"));
             EXPECT_EQ(ReadText(d + "/settings.ini.bak.1"), "an older copy");
             EXPECT_EQ(ReadText(d + "/settings.ini.bak.2"), kFaulty);
             EXPECT_EQ(ReadText(d + "/settings.ini"), saved);
         }},
        {"no copy can be made: the file stays",
         [&](const std::string& d) {
             SaveText(d + "/settings.ini", kFaulty);
             // Takes a hundred names: n = 0 gives .bak, then .bak.1 up to .bak.99. With no copy
             // possible, losing the faulty text would be final, so the save has to give up.
             for (int n = 0; n < 100; ++n)
                 fs::create_directories(d + "/settings.ini.bak" + (n ? "." + std::to_string(n) : ""));
         },
         "no copy of it could be made", [&](const std::string& d) { EXPECT_EQ(ReadText(d + "/settings.ini"), kFaulty); }},
        {"a read-only file is not replaced",
         [&](const std::string& d) {
             // The text is valid, so the file's mode is the only ground for refusing. A rename
             // needs write permission on the folder, not on the file, so mode 0444 would not by
             // itself prevent a replacement.
             SaveText(d + "/settings.ini", "[sound]\nmusic_volume = 10\n");
             ::chmod((d + "/settings.ini").c_str(), 0444);
         },
         "is read-only",
         [&](const std::string& d) {
             EXPECT_EQ(ReadText(d + "/settings.ini"), "[sound]\nmusic_volume = 10\n");
             struct stat st {};
             ::stat((d + "/settings.ini").c_str(), &st);
             // The mask drops the file type bits, which st_mode holds along with the permissions.
             EXPECT_EQ(st.st_mode & 0777, 0444u);
         }},
        {"a link stays a link and its target is replaced",
         [&](const std::string& d) {
             SaveText(d + "/../dotfiles/velmora.ini", "[sound]\nmusic_volume = 10\n");
             // A relative link target is resolved from the link's own folder, so this one leads to
             // config/dotfiles/velmora.ini.
             fs::create_symlink("../dotfiles/velmora.ini", d + "/settings.ini");
         },
         "",
         [&](const std::string& d) {
             // A rename straight onto settings.ini would turn the link into a plain file and leave
             // the old text in the target; these two checks catch both effects.
             EXPECT_TRUE(fs::is_symlink(d + "/settings.ini"));
             EXPECT_EQ(ReadText(d + "/../dotfiles/velmora.ini"), saved);
         }},
        {"a link at the old temporary name is never written through",
         [&](const std::string& d) {
             SaveText(d + "/../victim.txt", "the player's other file");
             fs::create_directories(d);
             // Opening this fixed name for writing would follow the link and overwrite victim.txt.
             fs::create_symlink("../victim.txt", d + "/settings.ini.new");
         },
         "",
         [&](const std::string& d) {
             EXPECT_EQ(ReadText(d + "/../victim.txt"), "the player's other file");
             // The link is the player's too, so it has to be neither removed nor replaced.
             EXPECT_TRUE(fs::is_symlink(d + "/settings.ini.new"));
             EXPECT_EQ(ReadText(d + "/settings.ini"), saved);
         }},
        {"settings.ini a folder: read and save both say so",
         [&](const std::string& d) { fs::create_directories(d + "/settings.ini"); }, "is a folder",
         [&](const std::string& d) { EXPECT_TRUE(fs::is_empty(d + "/settings.ini")); }},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempFolder home;
        Env env;
        // Both variables point into the case's own temporary folder, which keeps the test away
        // from the real settings of whoever runs it.
        env.Set("XDG_CONFIG_HOME", (home.Path() + "/config").c_str());
        env.Set("XDG_STATE_HOME", (home.Path() + "/state").c_str());
        const std::string dir = home.Path() + "/config/velmora";
        // Must come before LoadPlayerFiles, which has to meet the prepared file for its faults to
        // count in the saves.
        c.setup(dir);
        std::ostringstream out;
        PlayerFiles files = LoadPlayerFiles(true, out);
        WriteSettingsFile(files, Quieter(), out);
        // The same save again, through the same PlayerFiles, shows whether a refusal is repeated
        // or a kept copy spoiled.
        WriteSettingsFile(files, Quieter(), out);
        const std::string said = out.str();
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // The expected count follows from the output itself: 0 when nothing was refused, otherwise
        // exactly 1, so a second refusal message fails.
        EXPECT_EQ(CountOf(said, "not saved"), said.find("not saved") == std::string::npos ? 0u : 1u)
            << "a refusal is said once, not at every save\n"
            << said;
        c.holds(dir);
        // Nothing of the writer's own is left beside the file.
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            // "settings.ini" is 12 characters long, so a name passes if it is exactly that or has
            // .bak right after it. The .new name is allowed because one case plants a link there;
            // a leftover temporary file of another name fails.
            EXPECT_TRUE(name.rfind("settings.ini", 0) == 0 &&
                        (name.size() == 12 || name.find(".bak") == 12 || name == "settings.ini.new"))
                << name;
        }
    }
}

TEST(PlayerSaves, WithoutAFolderTheFirstChangeSaysItIsNotKept) {
    // The cast gives both list elements the type const char*; a bare nullptr beside a string
    // literal would leave the list's type undeducible.
    for (const char* home : {static_cast<const char*>(nullptr), "relative/home"}) {
        Env env;
        env.Set("HOME", home);
        env.Set("XDG_CONFIG_HOME", nullptr);
        // A relative path does not count as a folder, so with HOME unset or relative as well there
        // is nowhere to keep the progress.
        env.Set("XDG_STATE_HOME", "also/relative");
        std::ostringstream out;
        PlayerFiles files = LoadPlayerFiles(true, out);
        EXPECT_EQ(out.str(), "") << "nothing is said until something cannot be kept";
        EXPECT_FALSE(WriteSettingsFile(files, Quieter(), out));
        // Different settings this time: a new change still fails, but must not bring a second
        // warning.
        EXPECT_FALSE(WriteSettingsFile(files, engine::PlayerSettings(), out));
        EXPECT_FALSE(WriteProgressFile(files, 3, out));
        EXPECT_FALSE(WriteProgressFile(files, 4, out));
        const std::string said = out.str();
        EXPECT_EQ(CountOf(said, "velmora: warning: the settings cannot be kept: neither XDG_CONFIG_HOME nor HOME"), 1u)
            << said;
        EXPECT_EQ(CountOf(said, "velmora: warning: the progress cannot be kept: neither XDG_STATE_HOME nor HOME"), 1u)
            << said;
        // Four failed writes give two lines in all, one for the settings and one for the progress.
        EXPECT_EQ(CountOf(said, "\n"), 2u) << said;
    }
}

TEST(PlayerSaves, ThousandsOfBadLinesGiveAFewWarningsAndACount) {
    fixture::TempFolder home;
    std::string text = "[sound]\n";
    // The value is a terminal's clear-screen sequence, which would wipe the player's screen if a
    // warning printed it raw.
    for (int i = 0; i < 50000; ++i) text += "music_volume = \x1b[2J\n";
    SaveText(home.Path() + "/settings.ini", text);
    std::ostringstream out;
    bool faults = false;
    ReadSettingsFile(home.Path() + "/settings.ini", out, faults);
    EXPECT_TRUE(faults);
    const std::string said = out.str();
    // The extra line is the closing count. With a limit of 10, say, there would be 11 lines, the
    // last speaking of 49990 more.
    EXPECT_EQ(CountOf(said, "\n"), kWarningsPerFile + 1) << said;
    EXPECT_NE(said.find(std::to_string(50000 - kWarningsPerFile) + " more lines with warnings"), std::string::npos)
        << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << "escape bytes are shown, not sent";
}

// Paths from the environment are quoted: escapes shown, a long one cut.
TEST(PlayerSaves, AFolderNameFromTheEnvironmentIsQuotedInEveryMessage) {
    fixture::TempFolder home;
    std::string odd = home.Path();
    // Adds 100 folders of 31 characters each, slash included: 3100 in all, far beyond the 300
    // allowed for a line below, while each name stays short enough for the file system.
    for (int i = 0; i < 100; ++i) odd += "/" + std::string(30, 'x');
    // The last folder's name holds a colour sequence and a bell, both legal in a file name.
    odd += "/\x1b[31m\a";
    fs::create_directories(odd + "/velmora/settings.ini");  // a folder: read and save warn
    Env env;
    env.Set("XDG_CONFIG_HOME", odd.c_str());
    std::ostringstream out;
    PlayerFiles files = LoadPlayerFiles(true, out);
    WriteSettingsFile(files, Quieter(), out);
    const std::string said = out.str();
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
    EXPECT_EQ(said.find('\a'), std::string::npos) << said;
    // The end of the path must survive the cut, with its control bytes spelled out, so the message
    // still names the file concerned.
    EXPECT_NE(said.find("\\x1b[31m\\x07/velmora/settings.ini\""), std::string::npos) << said;
    std::istringstream lines(said);
    // Measured line by line, since loading and saving each add a message of their own.
    for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 300u) << line;
}
