// Parsed files, read and decoded once per resolved path.
#include "engine/file_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/formats/bmp.h"
#include "engine/formats/md2.h"
#include "engine/formats/mesh3ds.h"
#include "engine/formats/wav.h"
#include "engine/quote.h"
#include "engine/types.h"

namespace engine {

std::string ReadWholeFile(const std::string& realPath) {
    // Opened without blocking so that a FIFO cannot hang the game, then
    // checked with fstat before a byte is read.
    const int fd = ::open(realPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw Error("cannot open " + QuotedPath(realPath) + ": " + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw Error("cannot read " + QuotedPath(realPath) + ": " + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) throw Error("cannot read " + QuotedPath(realPath) + ": is a folder");
    if (!S_ISREG(st.st_mode)) throw Error("cannot read " + QuotedPath(realPath) + ": not a regular file");
    if (static_cast<uint64_t>(st.st_size) > kMaxFileBytes)
        throw Error("cannot read " + QuotedPath(realPath) + ": " + std::to_string(st.st_size) +
                    " bytes is more than the " + std::to_string(kMaxFileBytes >> 20) + " MiB a game file may have");
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Error("cannot read " + QuotedPath(realPath) + ": " + std::strerror(errno));
        if (n == 0) break;  // the file shrank while it was read
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

namespace {

template <typename T, typename Decode>
std::shared_ptr<const T> Cached(std::unordered_map<std::string, std::shared_ptr<const T>>& map,
                                const std::string& path, int& parses, Decode decode) {
    auto it = map.find(path);
    if (it != map.end()) return it->second;
    const std::string bytes = ReadWholeFile(path);
    // `bytes` dies when this function returns, so what `decode` returns must not point into it.
    auto parsed = std::make_shared<const T>(
        decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), path));
    ++parses;
    map.emplace(path, parsed);
    return parsed;
}

}  // namespace

std::shared_ptr<const Image> FileCache::Bmp(const std::string& p) {
    return Cached(bmp_, p, parses_, [](const uint8_t* data, size_t size, const std::string& path) {
        Image image = DecodeBmp(data, size, QuotedPath(path));
        image.source = path;  // a renderer may read it again (Image::rgba)
        return image;
    });
}
// The readers name the file in their errors as a message shows a path.
std::shared_ptr<const WavData> FileCache::Wav(const std::string& p) {
    return Cached(wav_, p, parses_, [](const uint8_t* data, size_t size, const std::string& path) {
        return DecodeWav(data, size, QuotedPath(path));
    });
}
std::shared_ptr<const MeshData> FileCache::Mesh3ds(const std::string& p) {
    return Cached(mesh_, p, parses_, [](const uint8_t* data, size_t size, const std::string& path) {
        return Decode3ds(data, size, QuotedPath(path));
    });
}
std::shared_ptr<const Md2Data> FileCache::Md2(const std::string& p) {
    return Cached(md2_, p, parses_, [](const uint8_t* data, size_t size, const std::string& path) {
        Md2Data model = DecodeMd2(data, size, QuotedPath(path));
        model.source = path;  // a renderer may read it again (Md2Frame::packed)
        return model;
    });
}

}  // namespace engine
