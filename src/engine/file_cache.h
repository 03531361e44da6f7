// Parsed files, cached by resolved path and shared: the 151 shot meshes, the
// 5 x 5 bot models and every tile share one parsed copy (and, in the renderer,
// one GPU buffer keyed by the same pointer).
#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/formats/image.h"
#include "engine/formats/md2.h"
#include "engine/formats/mesh.h"
#include "engine/formats/wav.h"

namespace engine {

class FileCache {
public:
    std::shared_ptr<const Image> Bmp(const std::string& realPath);
    std::shared_ptr<const WavData> Wav(const std::string& realPath);
    std::shared_ptr<const MeshData> Mesh3ds(const std::string& realPath);
    std::shared_ptr<const Md2Data> Md2(const std::string& realPath);

    // How many files have been parsed (not served from the cache).
    int ParseCount() const { return parses_; }

private:
    std::unordered_map<std::string, std::shared_ptr<const Image>> bmp_;
    std::unordered_map<std::string, std::shared_ptr<const WavData>> wav_;
    std::unordered_map<std::string, std::shared_ptr<const MeshData>> mesh_;
    std::unordered_map<std::string, std::shared_ptr<const Md2Data>> md2_;
    int parses_ = 0;
};

// The largest file the game reads, far over its largest asset (1.4 MB): a
// device or a runaway file is refused instead of read until memory runs out.
constexpr uint64_t kMaxFileBytes = 64u << 20;

// Reads a whole regular file; throws engine::Error naming it and the cause
// ("is a folder", "not a regular file", "Permission denied", too large) when
// it cannot. A FIFO or a device is refused without waiting on it.
std::string ReadWholeFile(const std::string& realPath);

}  // namespace engine
