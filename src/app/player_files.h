// The player's own files, beside the game and never in the data folder:
//   $XDG_CONFIG_HOME/velmora/settings.ini  (~/.config/velmora/ when unset)
//   $XDG_STATE_HOME/velmora/progress       (~/.local/state/velmora/ when unset)
// A run with a window and without a replay reads them; headless runs and
// replays keep the defaults and write nothing, so they stay exact. Saving
// goes through app/saved_file.h.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/saved_file.h"
#include "core/game_state.h"
#include "engine/context.h"
#include "engine/player_settings.h"

// The folder under an XDG variable, or under HOME when it is unset or not an
// absolute path (empty when neither is usable).
std::string XdgFolder(const char* variable, const char* underHome);

struct PlayerFiles {
    bool used = false;  // a played run; a path is empty when there is no folder for it
    std::string settingsPath, progressPath;
    SavedFile settingsFile{"", "the settings", "XDG_CONFIG_HOME"};
    SavedFile progressFile{"", "the progress", "XDG_STATE_HOME"};
    engine::PlayerSettings settings;
    bool settingsHadFaults = false;  // saved over only after a copy (settings.ini.bak)
    int16_t reached = 0;
    bool progressHadFaults = false;  // then left as it is for this run
    // The window as the run began, to tell what the player changed.
    engine::PlayerSettings windowAtStart;
    bool windowKnown = false;
};

// Reads both files (when `used`), each fault one warning on `warn` naming the
// file and the line (a few per file, then one line saying how many more were
// ignored); a missing file is the defaults, silently.
PlayerFiles LoadPlayerFiles(bool used, std::ostream& warn);
engine::PlayerSettings ReadSettingsFile(const std::string& path, std::ostream& warn,
                                        bool& hadFaults);
int16_t ReadProgressFile(const std::string& path, std::ostream& warn, bool& hadFaults);
// Writes whole or not at all (a new file renamed over the old); false with one
// warning when that fails. A file with faulty lines is first copied aside.
bool WriteSettingsFile(PlayerFiles& files, const engine::PlayerSettings& s, std::ostream& warn);
bool WriteProgressFile(PlayerFiles& files, int16_t level, std::ostream& warn);
// The same for a file named outright (no copy aside, nothing kept between saves).
bool WriteProgressFile(const std::string& path, int16_t level, std::ostream& warn);

// The warnings one file gives before the rest are counted in one line.
constexpr size_t kWarningsPerFile = 5;

// The settings given to the engine, the options screen's saving, and the
// progress the game keeps (the command line's --windowed and --no-vsync win).
// `sizeGiven`: --size chose the window's size.
void ApplyToOptions(const PlayerFiles& files, engine::EngineOptions& options, bool sizeGiven = false);
void ConnectPlayerFiles(std::shared_ptr<PlayerFiles> files, GameState& g, std::ostream& warn);
// At the end of a run: what the player did to the window (its size and place,
// Alt+Enter) goes into the settings file.
void SaveWindowState(PlayerFiles& files, GameState& g);
