// File output of the asset generator.
#include "files.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/file_writer.h"

namespace assetgen {

namespace {

// A build output: the thousand files need not each wait for the disk.
engine::WriteRules NoSync() {
    engine::WriteRules rules;
    rules.sync = false;
    return rules;
}

}  // namespace

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    if (ec) throw std::runtime_error("cannot create the folder of " + path + ": " + ec.message());
    // Whole or not at all: a new file beside the old one, renamed over it, so
    // a failed run leaves the last data folder as it was.
    const std::string why =
        engine::WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                               NoSync());
    if (!why.empty()) throw std::runtime_error("cannot write " + path + ": " + why);
}

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    // 0x12345678 is stored as 78 56 34 12.
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace assetgen
