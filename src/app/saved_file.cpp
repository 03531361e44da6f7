// Saving the player's files whole, keeping the player's own copies and modes.
#include "app/saved_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/file_cache.h"
#include "engine/file_writer.h"
#include "engine/quote.h"
#include "engine/types.h"

namespace {

// Replaces a player's file through engine::WriteWholeFile and, when asked beforehand, puts a copy
// of the old bytes beside it under a free name. Both ways use the same write rules, so the check
// before a copy matches the save that follows. Failures come back as false with a warning, and
// lastWarning_ keeps one text from being printed twice in a row.
constexpr int kMaxCopies = 100;  // settings.ini.bak, .bak.1 ... .bak.99

// Writes `bytes` to a new file `path`, never over an existing one. False with
// errno set (EEXIST when the name is taken); a file made here and not
// written whole is removed.
bool WriteNewFile(const std::string& path, const std::string& bytes, mode_t mode) {
    // O_EXCL makes the test for a free name and the creation one step, so a file that appears in
    // between is not overwritten.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return false;
    size_t done = 0;
    bool ok = true;
    // write may take only part of the bytes, so the loop goes on from `done`. An interrupted call
    // is retried; a result of 0 ends the loop as a failure.
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // Saved before close and unlink, which may change errno.
    const int err = errno;
    // close stands on the left so that it runs even when the write failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(path.c_str());
        errno = err ? err : EIO;
    }
    return ok;
}

engine::WriteRules Rules() {
    engine::WriteRules rules;
    rules.makeFolders = true;  // ~/.config/velmora/ on the first save
    return rules;
}

}  // namespace

SavedFile::SavedFile(std::string path, const char* what, const char* variable)
    : path_(std::move(path)), what_(what), variable_(variable) {}

void SavedFile::Warn(const std::string& message, std::ostream& warn) {
    if (message == lastWarning_) return;
    lastWarning_ = message;
    warn << "velmora: warning: " << message << "\n";
}

bool SavedFile::Save(const std::string& text, std::ostream& warn) {
    if (path_.empty()) {
        Warn(std::string(what_) + " cannot be kept: neither " + variable_ +
                 " nor HOME names an absolute folder; the change lasts until the game ends",
             warn);
        return false;
    }
    const std::string why = engine::WriteWholeFile(path_, text, Rules());
    if (!why.empty()) return NotSaved(why, warn);
    lastWarning_.clear();
    return true;
}

bool SavedFile::NotSaved(const std::string& why, std::ostream& warn) {
    Warn(engine::QuotedPath(path_) + ": not saved (" + why +
             "); the file is kept as it was and the change lasts until the game ends",
         warn);
    return false;
}

bool SavedFile::KeepCopy(std::ostream& warn) {
    // A file that will not be saved over needs no copy.
    if (path_.empty()) return true;
    // Asked first, so a file that cannot be replaced, such as a read-only one, does not gather
    // copies.
    if (const std::string why = engine::CheckWritable(path_, Rules()); !why.empty())
        return NotSaved(why, warn);
    // The bytes and mode come from the link's target, while the copy is named after path_ and so
    // lies beside the link.
    const std::string real = engine::FollowLinks(path_);
    struct stat st {};
    if (::stat(real.c_str(), &st) != 0 && errno == ENOENT) return true;  // nothing left to keep
    std::string bytes;
    try {
        bytes = engine::ReadWholeFile(real);
    } catch (const engine::Error& e) {
        Warn(engine::QuotedPath(path_) + ": not saved over: no copy of it could be made (" +
                 e.what() + ")",
             warn);
        return false;
    }
    int err = 0;
    for (int n = 0; n < kMaxCopies; ++n) {
        const std::string copy = path_ + ".bak" + (n ? "." + std::to_string(n) : "");
        // Keeps the file's permission bits. `st` starts zeroed, so a failed stat leaves mode 0 and
        // the copy becomes private to its owner, 0600.
        if (WriteNewFile(copy, bytes, st.st_mode ? st.st_mode & 0777 : 0600)) {
            warn << "velmora: warning: " << engine::QuotedPath(path_)
                 << ": its faulty lines are kept in " << engine::QuotedPath(copy)
                 << ", a copy of the file as it was\n";
            return true;
        }
        err = errno;
        // Only a taken name is worth another try.
        if (err != EEXIST) break;
    }
    Warn(engine::QuotedPath(path_) + ": not saved over: no copy of it could be made beside it (" +
             (err == EEXIST ? std::string("every name up to .bak.") +
                                  std::to_string(kMaxCopies - 1) + " is taken"
                            : std::string(std::strerror(err))) +
             "); the file is kept as it was",
         warn);
    return false;
}
