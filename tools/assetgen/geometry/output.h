// Little-endian byte buffers and file output shared by the 3DS and MD2 writers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::geo {

class Bytes {
public:
    void U8(uint8_t v) { data_.push_back(v); }
    void U16(uint16_t v) { U8(static_cast<uint8_t>(v)), U8(static_cast<uint8_t>(v >> 8)); }
    void U32(uint32_t v) { U16(static_cast<uint16_t>(v)), U16(static_cast<uint16_t>(v >> 16)); }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v);
    // Writes exactly `width` bytes: the text, then zeros (the text is cut to
    // width - 1 so a terminator always follows).
    void FixedString(const std::string& s, size_t width);
    void CString(const std::string& s);
    void Append(const Bytes& other) { data_.insert(data_.end(), other.data_.begin(), other.data_.end()); }
    size_t Size() const { return data_.size(); }
    const std::vector<uint8_t>& Data() const { return data_; }

private:
    std::vector<uint8_t> data_;
};

// Writes `bytes` to `path`, creating missing parent folders. Throws
// std::runtime_error naming the file when it cannot be written.
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace assetgen::geo
