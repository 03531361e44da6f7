// Byte buffers and file output for the geometry writers.
#include "output.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace assetgen::geo {

// Turns floats, text and finished buffers into exact bytes: floats keep their bit pattern and go
// out through U32, text goes one character at a time through U8, and a completed array is written
// to disk in one call.
void Bytes::F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
}

void Bytes::FixedString(const std::string& s, size_t width) {
    // A text exactly as long as the field loses its last character too: with width 4, "abcd" keeps
    // three.
    size_t n = s.size() < width ? s.size() : width - 1;
    for (size_t i = 0; i < width; ++i) U8(i < n ? static_cast<uint8_t>(s[i]) : 0);
}

void Bytes::CString(const std::string& s) {
    for (char c : s) U8(static_cast<uint8_t>(c));
    U8(0);
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path p(path);
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot create " + path);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen::geo
