// Reading and writing the player's settings and progress files.
#include "app/player_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kLargestFile = 1 << 20;

// The file's text; false when it is missing (`missing`) or cannot be read.
bool ReadText(const std::string& path, std::string& text, bool& missing, std::ostream& warn) {
    std::error_code ec;
    missing = !fs::exists(path, ec);
    if (missing) return false;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > kLargestFile) {
        warn << "velmora: warning: " << path
             << ": not a readable file of at most 1 MiB; the defaults apply\n";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (!in.good() && !in.eof()) {
        warn << "velmora: warning: " << path << ": cannot be read; the defaults apply\n";
        return false;
    }
    text = s.str();
    return true;
}

bool WriteWhole(const std::string& path, const std::string& text, std::ostream& warn) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string tmp = path + ".new";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            warn << "velmora: warning: " << path << ": cannot be written; kept as it was\n";
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        warn << "velmora: warning: " << path << ": cannot be written (" << ec.message()
             << "); kept as it was\n";
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace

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
        hadFaults = !missing;
        return {};
    }
    std::vector<engine::SettingsWarning> faults;
    engine::PlayerSettings s = engine::ParseSettings(text, faults);
    for (const engine::SettingsWarning& f : faults)
        warn << "velmora: warning: " << path << ":" << f.line << ": " << f.message << "\n";
    hadFaults = !faults.empty();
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
    if (!(in >> word >> level) || word != "level" || level < 1 || level > 9 || (in >> rest)) {
        warn << "velmora: warning: " << path
             << ":1: not \"level N\" (N from 1 to 9); no level counts as reached, "
             << "and the file is left as it is\n";
        hadFaults = true;
        return 0;
    }
    return static_cast<int16_t>(level);
}

bool WriteSettingsFile(const std::string& path, const engine::PlayerSettings& s,
                       std::ostream& warn) {
    return WriteWhole(path, engine::FormatSettings(s), warn);
}

bool WriteProgressFile(const std::string& path, int16_t level, std::ostream& warn) {
    return WriteWhole(path, "level " + std::to_string(level) + "\n", warn);
}

PlayerFiles LoadPlayerFiles(bool used, std::ostream& warn) {
    PlayerFiles f;
    if (!used) return f;
    const std::string config = XdgFolder("XDG_CONFIG_HOME", ".config");
    const std::string state = XdgFolder("XDG_STATE_HOME", ".local/state");
    if (config.empty() || state.empty()) return f;  // nowhere to keep them
    f.used = true;
    f.settingsPath = config + "/settings.ini";
    f.progressPath = state + "/progress";
    f.settings = ReadSettingsFile(f.settingsPath, warn, f.settingsHadFaults);
    f.reached = ReadProgressFile(f.progressPath, warn, f.progressHadFaults);
    return f;
}

void ApplyToOptions(const PlayerFiles& files, engine::EngineOptions& options, bool sizeGiven) {
    if (!files.used) return;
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
    engine::PlayerSettings now = *g.ctx->settings;
    if (!g.ctx->renderer()->WindowState(now)) return;
    const engine::PlayerSettings& was = files.windowAtStart;
    engine::PlayerSettings s = *g.ctx->settings;
    // Only what changed during the run: --windowed or --size alone are not
    // the player's choice for the next run.
    if (now.fullscreen != was.fullscreen) s.fullscreen = now.fullscreen;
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

void ConnectPlayerFiles(std::shared_ptr<PlayerFiles> files, GameState& g) {
    if (!files->used) return;
    engine::EngineContext& ctx = *g.ctx;
    *ctx.settings = files->settings;
    ctx.overlay().ApplySound();
    if (ctx.renderer()) {
        ctx.renderer()->ApplyPicture(files->settings);
        files->windowAtStart = files->settings;
        files->windowKnown = ctx.renderer()->WindowState(files->windowAtStart);
    }
    ctx.overlay().host.save = [files](const engine::PlayerSettings& s) {
        if (files->settingsHadFaults) {
            // The player's own file, faults and all, stays beside the new one.
            std::error_code ec;
            fs::copy_file(files->settingsPath, files->settingsPath + ".bak",
                          fs::copy_options::overwrite_existing, ec);
            files->settingsHadFaults = false;
        }
        WriteSettingsFile(files->settingsPath, s, std::cerr);
    };
    g.ReachedLevel = files->reached;
    g.KeepReached = [files](int16_t level) {
        if (files->progressHadFaults || level <= files->reached) return;
        files->reached = level;
        WriteProgressFile(files->progressPath, level, std::cerr);
    };
}
