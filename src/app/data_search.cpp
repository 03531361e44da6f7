// Finding the data folder of a build tree or of an installed game.
#include "app/data_search.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/options.h"
#include "engine/data_folder.h"
#include "engine/quote.h"
#include "engine/types.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultXdgDataDirs = "/usr/local/share:/usr/share";

// Makes spellings of one folder compare equal as text: /usr/games/../share/velmora/ becomes
// /usr/share/velmora. The ".." parts are resolved by text alone, so symlinks are not followed and
// the folder need not exist. The size test keeps "/" itself from becoming empty.
std::string Folded(const fs::path& p) {
    std::string s = fs::absolute(p).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

std::vector<std::string> DataFolderCandidates(const std::string& exeFolder,
                                              const char* xdgDataDirs) {
    std::vector<std::string> out;
    // A repeated folder keeps its first place, since the order here is the order of the search.
    auto add = [&](const fs::path& p) {
        std::string s = Folded(p);
        for (const std::string& have : out)
            if (have == s) return;
        out.push_back(std::move(s));
    };
    const fs::path exe(exeFolder.empty() ? "." : exeFolder);
    add(exe);
    add(exe / ".." / "share" / "velmora");
    // Debian's place for games: /usr/games/velmora reads /usr/share/games/velmora.
    add(exe / ".." / "share" / "games" / "velmora");
    // An empty XDG_DATA_DIRS counts as unset.
    std::string_view dirs = (xdgDataDirs && *xdgDataDirs) ? xdgDataDirs : kDefaultXdgDataDirs;
    while (!dirs.empty()) {
        const size_t colon = dirs.find(':');
        const std::string_view entry = dirs.substr(0, colon);
        // Empty and relative entries are skipped.
        if (!entry.empty() && entry.front() == '/') add(fs::path(entry) / "velmora");
        // The last entry has no colon; leaving here matters because npos + 1 wraps to 0, which
        // would remove nothing and loop forever.
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return out;
}

std::vector<std::string> DataSearchFolders() {
    return DataFolderCandidates(ExecutableFolder(), std::getenv("XDG_DATA_DIRS"));
}

// Returns the first candidate whose setup.txt gives no cause for failure, and throws if there is
// none, also for an empty list.
std::string FindDataFolder(const std::vector<std::string>& candidates) {
    // Each folder looked in, quoted, with the cause when setup.txt is there
    // but cannot be read; a long list is cut after a few.
    constexpr size_t kShown = 8;
    std::string looked;
    size_t shown = 0;
    bool allAbsent = true;
    for (const std::string& folder : candidates) {
        const engine::DataFolder data(folder);
        bool absent = false;
        const std::string cause = data.Cause("setup.txt", absent);
        if (cause.empty()) return folder;
        allAbsent = allAbsent && absent;
        // Counting and the allAbsent update go on past the limit, so ten failed folders list eight
        // "and 2 more", and an unreadable ninth still drops the "missing file: " prefix.
        if (++shown > kShown) continue;
        looked += (looked.empty() ? "" : ", ") + engine::QuotedPath(folder);
        if (!absent) looked += " (" + cause + ")";
    }
    if (shown > kShown) looked += " and " + std::to_string(shown - kShown) + " more";
    throw engine::Error(std::string(allAbsent ? "missing file: " : "") +
                        "no data folder found: setup.txt (letter case ignored) is in none of " +
                        looked + "; give the folder with --data DIR");
}
