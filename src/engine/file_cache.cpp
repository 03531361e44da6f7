// Parsed files, read and decoded once per resolved path.
#include "engine/file_cache.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/formats/bmp.h"
#include "engine/formats/md2.h"
#include "engine/formats/mesh3ds.h"
#include "engine/formats/wav.h"
#include "engine/types.h"

namespace engine {

std::string ReadWholeFile(const std::string& realPath) {
    std::ifstream in(realPath, std::ios::binary);
    if (!in) throw Error("cannot open " + realPath + ": " + std::strerror(errno));
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) throw Error("cannot read " + realPath);
    return buf.str();
}

namespace {

template <typename T, typename Decode>
std::shared_ptr<const T> Cached(std::unordered_map<std::string, std::shared_ptr<const T>>& map,
                                const std::string& path, int& parses, Decode decode) {
    auto it = map.find(path);
    if (it != map.end()) return it->second;
    const std::string bytes = ReadWholeFile(path);
    auto parsed = std::make_shared<const T>(
        decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), path));
    ++parses;
    map.emplace(path, parsed);
    return parsed;
}

}  // namespace

std::shared_ptr<const Image> FileCache::Bmp(const std::string& p) { return Cached(bmp_, p, parses_, DecodeBmp); }
std::shared_ptr<const WavData> FileCache::Wav(const std::string& p) { return Cached(wav_, p, parses_, DecodeWav); }
std::shared_ptr<const MeshData> FileCache::Mesh3ds(const std::string& p) { return Cached(mesh_, p, parses_, Decode3ds); }
std::shared_ptr<const Md2Data> FileCache::Md2(const std::string& p) { return Cached(md2_, p, parses_, DecodeMd2); }

}  // namespace engine
