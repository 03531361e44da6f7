// Every file the game and its tools write goes through here. The bytes go to a
// new file beside the target, created under a name of its own (exclusively, so
// it can never be an existing file or link), and that file is renamed over the
// target only once it is whole and on disk: a reader sees the old file or the
// new one, never a part, and of two writers the last rename wins. A write that
// fails removes only the file it created; the target is left as it was.
//
// A target that is a symbolic link is followed: the link's target is replaced
// in its own folder, so the link stays as the player made it. A folder, a
// special file (a device, a FIFO) and a file without write permission are
// refused before anything is created, unless `intoDevice` lets a stream write
// into a FIFO or a character device as it is (--trace /dev/stdout).
//
// Standard library and POSIX only: the asset generator builds it too.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

struct WriteRules {
    bool makeFolders = false;  // create the missing folders above the target
    bool intoDevice = false;  // write into a FIFO or character device in place
    bool sync = true;  // on disk before the rename (a long trace skips it)
};

class FileWriter {
public:
    FileWriter() = default;
    ~FileWriter();  // abandons a file that was not committed
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Checks the target and creates the new file. False, with Error() saying
    // why ("is a folder", "not a regular file", "is read-only", or the
    // system's words), when the target cannot be replaced.
    bool Open(const std::string& target, const WriteRules& rules = {});
    // The open file as a buffered stream, until Commit or Abandon.
    std::FILE* Stream() const { return file_; }
    bool Write(std::string_view bytes);
    // Flushes, syncs and renames the new file over the target. False, with the
    // new file removed, when any write failed or the rename did.
    bool Commit();
    // Closes and removes the new file; the target stays as it was.
    void Abandon();

    const std::string& Error() const { return error_; }

private:
    bool Fail(const std::string& why);
    std::FILE* file_ = nullptr;
    std::string target_, temp_, error_;
    bool device_ = false, sync_ = true;
};

// What Open would refuse, found without creating anything ("" when the target
// can be written).
std::string CheckWritable(const std::string& target, const WriteRules& rules = {});

// Open, Write and Commit in one; the error is "" on success.
std::string WriteWholeFile(const std::string& target, std::string_view bytes, const WriteRules& rules = {});

// The file a path names once its symbolic links are followed (the path itself
// when it is no link; a dangling link gives the file it would create).
std::string FollowLinks(const std::string& path);

}  // namespace engine
