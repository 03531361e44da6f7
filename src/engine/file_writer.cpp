// Writing a file whole: a new file beside the target, renamed over it.
#include "engine/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace engine {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit for one path
constexpr size_t kMaxName = 255;

std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Six letters or digits no other writer is likely to pick at the same moment;
// the exclusive create makes a clash harmless (the next name is tried). The
// generator is seeded again in a forked child, which would otherwise draw the
// same names as its parent.
std::string UniqueSuffix() {
    static constexpr char kChars[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random;
    thread_local pid_t seededFor = 0;
    if (seededFor != ::getpid()) {
        seededFor = ::getpid();
        std::random_device device;
        random.seed((static_cast<uint64_t>(device()) << 32) ^ device() ^
                    static_cast<uint64_t>(seededFor));
    }
    std::string s(6, 'A');
    for (char& c : s) c = kChars[random() % (sizeof kChars - 1)];
    return s;
}

// The refusal for an existing target, "" when it may be replaced (or written
// into, for a device a stream may use).
std::string Refusal(const struct stat& st, const std::string& path, const WriteRules& rules) {
    if (S_ISDIR(st.st_mode)) return "is a folder";
    if (!S_ISREG(st.st_mode)) {
        if (rules.intoDevice && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) return {};
        return "not a regular file";
    }
    // A file its owner made read-only stays read-only, even for a user (root)
    // the permission bits do not stop.
    if ((st.st_mode & 0222) == 0) return "is read-only";
    if (::access(path.c_str(), W_OK) != 0) return std::strerror(errno);
    return {};
}

// The refusal for the folder a new file would be made in.
std::string FolderRefusal(const std::string& folder, const WriteRules& rules) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        if (errno == ENOENT && rules.makeFolders) return {};
        return "cannot use the folder: " + std::string(std::strerror(errno));
    }
    if (!S_ISDIR(st.st_mode)) return "the folder above it is not a folder";
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return {};
}

}  // namespace

std::string FollowLinks(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
        if (n <= 0) return p;
        link.resize(static_cast<size_t>(n));
        p = link[0] == '/' ? link : Folder(p) + "/" + link;
    }
    return p;  // a loop: the open below reports it
}

std::string CheckWritable(const std::string& target, const WriteRules& rules) {
    if (target.empty()) return "no file name";
    const std::string real = FollowLinks(target);
    struct stat st {};
    if (::stat(real.c_str(), &st) == 0) {
        std::string why = Refusal(st, real, rules);
        if (!why.empty() || !S_ISREG(st.st_mode)) return why;
    } else if (errno != ENOENT) {
        return std::strerror(errno);
    }
    return FolderRefusal(Folder(real), rules);
}

FileWriter::~FileWriter() { Abandon(); }

bool FileWriter::Fail(const std::string& why) {
    error_ = why;
    Abandon();
    return false;
}

bool FileWriter::Open(const std::string& target, const WriteRules& rules) {
    Abandon();
    error_.clear();
    sync_ = rules.sync;
    if (target.empty()) return Fail("no file name");
    target_ = FollowLinks(target);
    struct stat st {};
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return Fail(std::strerror(errno));
    if (exists) {
        if (std::string why = Refusal(st, target_, rules); !why.empty()) return Fail(why);
        if (!S_ISREG(st.st_mode)) {
            // A device or FIFO: written into, never created or removed.
            const int fd = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0) return Fail(std::strerror(errno));
            file_ = ::fdopen(fd, "wb");
            if (!file_) {
                ::close(fd);
                return Fail(std::strerror(errno));
            }
            device_ = true;
            return true;
        }
    }
    const std::string folder = Folder(target_);
    if (std::string why = FolderRefusal(folder, rules); !why.empty()) return Fail(why);
    if (rules.makeFolders) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) return Fail("cannot make the folder: " + ec.message());
    }
    // "name.XXXXXX" beside the target; a name too long for that gets a short one.
    std::string base = BaseName(target_);
    if (base.size() + 7 > kMaxName) base = ".velmora";
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp_ = folder + "/" + base + "." + UniqueSuffix();
        fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const std::string why = std::strerror(errno);
        temp_.clear();  // nothing of ours to remove
        return Fail(why);
    }
    // The new file keeps the old one's permissions (a private file stays private).
    if (exists) ::fchmod(fd, st.st_mode & 07777);
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        const std::string why = std::strerror(errno);
        ::close(fd);
        return Fail(why);
    }
    return true;
}

bool FileWriter::Write(std::string_view bytes) {
    if (!file_) return false;
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
}

bool FileWriter::Commit() {
    if (!file_) return error_.empty() ? Fail("not open") : false;
    errno = 0;
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    if (ok && !device_ && sync_) ok = ::fsync(::fileno(file_)) == 0;
    int err = errno;
    ok = std::fclose(file_) == 0 && ok;
    if (!ok && err == 0) err = errno;
    file_ = nullptr;
    if (!ok) return Fail(err ? std::strerror(err) : "write failed");
    if (device_) {
        device_ = false;
        return true;
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return Fail(std::strerror(errno));
    temp_.clear();
    if (!sync_) return true;
    // The rename itself on disk: the folder's entry is synced too.
    const int dir = ::open(Folder(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void FileWriter::Abandon() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temp_.empty() && !device_) ::unlink(temp_.c_str());
    temp_.clear();
    device_ = false;
}

std::string WriteWholeFile(const std::string& target, std::string_view bytes, const WriteRules& rules) {
    FileWriter w;
    if (!w.Open(target, rules)) return w.Error();
    if (!w.Write(bytes)) {
        const std::string why = std::strerror(errno);
        w.Abandon();
        return why;
    }
    if (!w.Commit()) return w.Error();
    return {};
}

}  // namespace engine
