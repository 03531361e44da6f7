// Parsed files, cached by resolved path and shared: the 151 shot meshes, the
// 5 x 5 bot models and every tile share one parsed copy (and, in the renderer,
// one GPU buffer keyed by the same pointer).
#pragma once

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

// Reads a whole file; throws engine::Error naming it when it cannot be read.
std::string ReadWholeFile(const std::string& realPath);

}  // namespace engine
