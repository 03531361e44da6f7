// Byte buffers and file output for the geometry writers.
#include "output.h"

#include <cstring>

#include "files.h"

namespace assetgen::geo {

void Bytes::F32(float v) {
    // Copying the bit pattern keeps the float's exact value, and U32 then fixes its byte order.
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
}

void Bytes::FixedString(const std::string& s, size_t width) {
    // Text of `width` or more characters keeps width - 1: "abcdef" at width 4 becomes a, b, c, 0.
    size_t n = s.size() < width ? s.size() : width - 1;
    for (size_t i = 0; i < width; ++i) U8(i < n ? static_cast<uint8_t>(s[i]) : 0);
}

void Bytes::CString(const std::string& s) {
    for (char c : s) U8(static_cast<uint8_t>(c));
    U8(0);
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) { WriteBytes(path, bytes); }

}  // namespace assetgen::geo
