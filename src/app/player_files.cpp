// Reading and writing the player's settings and progress files.
#include "app/player_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/file_cache.h"
#include "engine/quote.h"
#include "engine/types.h"

namespace {

// Finds, reads and writes the settings and progress files and ties them to a running game.
// LoadPlayerFiles fills a PlayerFiles, ApplyToOptions merges it into the engine options,
// ConnectPlayerFiles hands the settings to the live game and installs the save callbacks, and
// SaveWindowState sends window changes through the settings callback. The fault flags set while
// reading decide later whether a file is copied first or left alone. With `used` false each of
// these steps leaves the files untouched.
constexpr std::uintmax_t kLargestFile = 1 << 20;

// The file's text; false when it is missing (`missing`) or cannot be read,
// with one warning naming the cause.
bool ReadText(const std::string& path, std::string& text, bool& missing, std::ostream& warn) {
    struct stat st {};
    std::string why;
    missing = false;
    if (::stat(path.c_str(), &st) != 0) {
        // Only ENOENT counts as missing and stays silent; any other stat error, such as a folder
        // without search permission, gets the warning below.
        missing = errno == ENOENT;
        if (missing) return false;
        why = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) why = "is a folder";
    else if (!S_ISREG(st.st_mode)) why = "not a regular file";
    else if (static_cast<std::uintmax_t>(st.st_size) > kLargestFile) why = "larger than 1 MiB";
    // An empty `why` means the checks above found a regular file of at most 1 MiB (exactly 1 MiB
    // still passes). A read that fails after that warns with the engine's own text.
    if (why.empty()) {
        try {
            text = engine::ReadWholeFile(path);
            return true;
        } catch (const engine::Error& e) {
            warn << "velmora: warning: " << e.what() << "; the defaults apply\n";
            return false;
        }
    }
    warn << "velmora: warning: " << engine::QuotedPath(path) << ": cannot be read (" << why
         << "); the defaults apply\n";
    return false;
}

}  // namespace

// With the variable unset or relative, HOME=/home/me and ".config" give /home/me/.config/velmora.
// The folder is only named here, not created or looked for.
std::string XdgFolder(const char* variable, const char* underHome) {
    const char* v = std::getenv(variable);
    if (v && v[0] == '/') return std::string(v) + "/velmora";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/" + underHome + "/velmora";
    return {};
}

engine::PlayerSettings ReadSettingsFile(const std::string& path, std::ostream& warn,
                                        bool& hadFaults) {
    hadFaults = false;
    std::string text;
    bool missing = false;
    if (!ReadText(path, text, missing, warn)) {
        // A file that is there but could not be read counts as faulty, so the first save tries to
        // copy it aside before replacing it.
        hadFaults = !missing;
        return {};
    }
    std::vector<engine::SettingsWarning> warnings;
    engine::PlayerSettings s = engine::ParseSettings(text, warnings);
    const std::string name = engine::QuotedPath(path);
    // With 7 warnings, 5 are printed and the line after the loop reports 2 more.
    for (size_t i = 0; i < warnings.size() && i < kWarningsPerFile; ++i)
        warn << "velmora: warning: " << name << ":" << warnings[i].line << ": "
             << warnings[i].message << "\n";
    if (warnings.size() > kWarningsPerFile)
        warn << "velmora: warning: " << name << ": " << warnings.size() - kWarningsPerFile
             << " more lines with warnings, not shown\n";
    // Goes over all warnings, also those not printed, so a fault past the limit still asks for a
    // copy. A warning whose `fault` is false does not.
    for (const engine::SettingsWarning& w : warnings) hadFaults = hadFaults || w.fault;
    return s;
}

int16_t ReadProgressFile(const std::string& path, std::ostream& warn, bool& hadFaults) {
    hadFaults = false;
    std::string text;
    bool missing = false;
    if (!ReadText(path, text, missing, warn)) {
        hadFaults = !missing;
        return 0;
    }
    // "level N" on the first line, N from 1 to 9.
    std::istringstream in(text);
    std::string word, rest;
    int level = 0;
    // The last read must fail: "level 3" passes, while "level 3 x" and "level 3.5" leave text for
    // `rest` and are refused. Whitespace around the words is skipped.
    if (!(in >> word >> level) || word != "level" || level < 1 || level > 9 || (in >> rest)) {
        warn << "velmora: warning: " << engine::QuotedPath(path)
             << ":1: not \"level N\" (N from 1 to 9); no level counts as reached, "
             << "and the file is left as it is\n";
        hadFaults = true;
        return 0;
    }
    return static_cast<int16_t>(level);
}

bool WriteSettingsFile(PlayerFiles& files, const engine::PlayerSettings& s, std::ostream& warn) {
    // The flag is cleared only once KeepCopy succeeds. Until then the settings are not written,
    // and each later save tries the copy again.
    if (files.settingsHadFaults) {
        // The player's own file, faults and all, stays beside the new one.
        if (!files.settingsFile.KeepCopy(warn)) return false;
        files.settingsHadFaults = false;
    }
    return files.settingsFile.Save(engine::FormatSettings(s), warn);
}

bool WriteProgressFile(PlayerFiles& files, int16_t level, std::ostream& warn) {
    return files.progressFile.Save("level " + std::to_string(level) + "\n", warn);
}

bool WriteProgressFile(const std::string& path, int16_t level, std::ostream& warn) {
    return SavedFile(path, "the progress", "XDG_STATE_HOME").Save("level " + std::to_string(level) + "\n", warn);
}

PlayerFiles LoadPlayerFiles(bool used, std::ostream& warn) {
    PlayerFiles f;
    f.used = used;
    if (!used) return f;
    // Either file may have no folder (HOME unset or relative, and no XDG
    // variable): it is then neither read nor written, and the first change
    // that cannot be kept says so.
    const std::string config = XdgFolder("XDG_CONFIG_HOME", ".config");
    const std::string state = XdgFolder("XDG_STATE_HOME", ".local/state");
    if (!config.empty()) f.settingsPath = config + "/settings.ini";
    if (!state.empty()) f.progressPath = state + "/progress";
    // Built even when the path is empty, so that a later Save can warn which variable gave no
    // folder.
    f.settingsFile = SavedFile(f.settingsPath, "the settings", "XDG_CONFIG_HOME");
    f.progressFile = SavedFile(f.progressPath, "the progress", "XDG_STATE_HOME");
    if (!config.empty()) f.settings = ReadSettingsFile(f.settingsPath, warn, f.settingsHadFaults);
    if (!state.empty()) f.reached = ReadProgressFile(f.progressPath, warn, f.progressHadFaults);
    return f;
}

void ApplyToOptions(const PlayerFiles& files, engine::EngineOptions& options, bool sizeGiven) {
    if (!files.used) return;
    // Either side can ask for a window, and for vsync either side can switch it off. So --windowed
    // holds against a fullscreen setting, and --no-vsync against vsync = true.
    options.windowed = options.windowed || !files.settings.fullscreen;
    options.vsync = options.vsync && files.settings.vsync;
    if (!sizeGiven) {
        options.windowWidth = files.settings.windowWidth;
        options.windowHeight = files.settings.windowHeight;
    }
    options.windowX = files.settings.windowX;
    options.windowY = files.settings.windowY;
}

void SaveWindowState(PlayerFiles& files, GameState& g) {
    if (!files.used || !files.windowKnown || !g.ctx->renderer()) return;
    // Starts from the current settings, then WindowState puts the window's present state over
    // them. `s` below is a second copy that takes over only the differences from the start.
    engine::PlayerSettings now = *g.ctx->settings;
    if (!g.ctx->renderer()->WindowState(now)) return;
    const engine::PlayerSettings& was = files.windowAtStart;
    engine::PlayerSettings s = *g.ctx->settings;
    // Only what changed during the run: --windowed or --size alone are not
    // the player's choice for the next run.
    if (now.fullscreen != was.fullscreen) s.fullscreen = now.fullscreen;
    // Width and height are stored together, as are x and y below, so the file does not mix an old
    // value with a new one.
    if (now.windowWidth != was.windowWidth || now.windowHeight != was.windowHeight) {
        s.windowWidth = now.windowWidth;
        s.windowHeight = now.windowHeight;
    }
    if (now.windowX != was.windowX || now.windowY != was.windowY) {
        s.windowX = now.windowX;
        s.windowY = now.windowY;
    }
    if (s == *g.ctx->settings) return;
    *g.ctx->settings = s;
    if (g.ctx->overlay().host.save) g.ctx->overlay().host.save(s);
}

void ConnectPlayerFiles(std::shared_ptr<PlayerFiles> files, GameState& g, std::ostream& warn) {
    if (!files->used) return;
    engine::EngineContext& ctx = *g.ctx;
    *ctx.settings = files->settings;
    // Comes after the settings are assigned above, because the call itself is handed none.
    ctx.overlay().ApplySound();
    if (ctx.renderer()) {
        ctx.renderer()->ApplyPicture(files->settings);
        // WindowState writes into this copy what the window really is, which --windowed or --size
        // may have made different from the file. SaveWindowState compares against it.
        files->windowAtStart = files->settings;
        files->windowKnown = ctx.renderer()->WindowState(files->windowAtStart);
    }
    // The callbacks share ownership of `files` but hold `warn` by reference, so the stream must
    // outlive every save, including the one at the end of the run.
    ctx.overlay().host.save = [files, &warn](const engine::PlayerSettings& s) {
        WriteSettingsFile(*files, s, warn);
    };
    g.ReachedLevel = files->reached;
    g.KeepReached = [files, &warn](int16_t level) {
        // After a faulty read the progress file is not written during this run. Otherwise only a
        // higher level is saved: with 4 reached, replaying level 2 changes nothing.
        if (files->progressHadFaults || level <= files->reached) return;
        files->reached = level;
        WriteProgressFile(*files, level, warn);
    };
}
