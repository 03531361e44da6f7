// Resolving the game's Windows-form paths inside the data folder.
#include "engine/data_folder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/names.h"
#include "engine/quote.h"
#include "engine/types.h"

namespace engine {

namespace {

bool IsDirectory(const std::string& p) {
    // stat follows symbolic links, so a link to a folder counts as one; a failure of any kind
    // reads as "not a folder".
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `component` ignoring case; exact matches win.
std::string MatchEntry(const std::string& dir, const std::string& component) {
    // Asking for the exact name first saves a scan of the folder, and it decides which file is
    // used when two names differ only in case.
    if (Exists(dir + "/" + component)) return component;
    DIR* d = ::opendir(dir.c_str());
    // A folder that cannot be listed gives the same empty result as one with no match; Cause tells
    // the two apart with access().
    if (!d) return {};
    const std::string want = LowerAscii(component);
    std::string found;
    while (dirent* e = ::readdir(d)) {
        // If several entries match without regard to case, the first that readdir hands out wins,
        // and that order is not sorted.
        if (LowerAscii(e->d_name) == want) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

// Splits at '\' and '/', drops blanks at the end of the whole path and of each
// component, and folds "." and ".." (refusing to climb above the root).
std::vector<std::string> Components(std::string_view gamePath) {
    while (!gamePath.empty() && (gamePath.back() == ' ' || gamePath.back() == '\t'))
        gamePath.remove_suffix(1);
    std::vector<std::string> parts;
    std::string cur;
    // Ends one component. "\media\.\box.3Ds" flushes "", "media", "." and "box.3Ds", leaving
    // {"media", "box.3Ds"}: empty pieces and "." add nothing, so leading and doubled separators
    // are harmless.
    auto flush = [&] {
        while (!cur.empty() && cur.back() == ' ') cur.pop_back();
        if (cur.empty() || cur == ".") {
        } else if (cur == "..") {
            // Depth is checked at each "..", so "a\..\b" gives {"b"}, while "..\a" throws even
            // though a name follows.
            if (parts.empty())
                throw Error("asset path \"" + std::string(gamePath) + "\" climbs out of the data folder");
            parts.pop_back();
        } else {
            parts.push_back(cur);
        }
        cur.clear();
    };
    for (char c : gamePath) {
        if (c == '\\' || c == '/') flush();
        else cur += c;
    }
    // The last component has no separator after it, so it is flushed here.
    flush();
    return parts;
}

}  // namespace

DataFolder::DataFolder(std::string root) : root_(std::move(root)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
    // An empty root would turn "/" + entry into an absolute path.
    if (root_.empty()) root_ = ".";
}

std::string DataFolder::TryResolve(std::string_view gamePath) const {
    const std::string key(gamePath);
    // The key is the path as the game spelled it, so each spelling gets its own entry, and a hit
    // does not touch the disk.
    if (auto it = resolved_.find(key); it != resolved_.end()) return it->second;
    const std::vector<std::string> parts = Components(gamePath);
    if (parts.empty()) return {};
    std::string path = root_;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!IsDirectory(path)) return {};
        const std::string entry = MatchEntry(path, parts[i]);
        if (entry.empty()) return {};
        path += "/" + entry;
    }
    if (IsDirectory(path)) return {};
    // Only successes are kept; a file missing now is looked for again on the next call.
    resolved_.emplace(key, path);
    return path;
}

std::string DataFolder::Cause(std::string_view gamePath, bool& absent) const {
    absent = false;
    if (!TryResolve(gamePath).empty()) return {};
    // With no components the loop is skipped and the root itself is judged below.
    const std::vector<std::string> parts = Components(gamePath);
    std::string path = root_;
    for (size_t i = 0; i < parts.size(); ++i) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            absent = errno == ENOENT;
            return QuotedPath(path) + ": " + std::strerror(errno);
        }
        if (!S_ISDIR(st.st_mode)) return QuotedPath(path) + " is not a folder";
        const std::string entry = MatchEntry(path, parts[i]);
        if (entry.empty()) {
            // Listing a folder needs read permission and reaching its entries needs search
            // permission.
            if (::access(path.c_str(), R_OK | X_OK) != 0)
                return "cannot look into " + QuotedPath(path) + ": " + std::strerror(errno);
            std::string looked = path;
            // Folders already matched keep their spelling on disk; the rest appear as the game
            // wrote them.
            for (size_t j = i; j < parts.size(); ++j) looked += "/" + parts[j];
            absent = true;
            return QuotedPath(looked) + " is missing (letter case ignored)";
        }
        path += "/" + entry;
    }
    if (IsDirectory(path)) return QuotedPath(path) + " is a folder";
    absent = true;
    return QuotedPath(path) + " is missing";
}

std::string DataFolder::Resolve(std::string_view gamePath) const {
    std::string real = TryResolve(gamePath);
    // Empty can only mean failure, since a resolved path starts with the non-empty root.
    if (real.empty()) {
        bool absent = false;
        const std::string cause = Cause(gamePath, absent);
        throw Error(
            std::string(absent ? "missing file: the game asked for " : "cannot read the file the game asked for ") +
            "\"" + std::string(gamePath) + "\": " + cause);
    }
    return real;
}

}  // namespace engine
