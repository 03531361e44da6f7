// Bounds-checked little-endian reads over a file held in memory, shared by the
// format readers. Every read checks its range, so a check forgotten by a reader
// still ends in an engine::Error naming the file, never a read past the buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/types.h"

namespace engine::formats {

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size, const std::string& name)
        : data_(data), size_(data ? size : 0), name_(name) {}

    size_t Size() const { return size_; }
    const uint8_t* Data() const { return data_; }

    // True when [offset, offset + count) lies inside the file (no overflow).
    bool Has(size_t offset, size_t count) const {
        return offset <= size_ && count <= size_ - offset;
    }

    // Throws "<name>: <what>".
    [[noreturn]] void Fail(const std::string& what) const { throw Error(name_ + ": " + what); }

    void Require(size_t offset, size_t count, const std::string& what) const {
        if (!Has(offset, count)) Fail(what);
    }

    uint8_t U8(size_t at) const {
        Check(at, 1);
        return data_[at];
    }
    uint16_t U16(size_t at) const {
        Check(at, 2);
        return static_cast<uint16_t>(data_[at] | (data_[at + 1] << 8));
    }
    uint32_t U32(size_t at) const {
        Check(at, 4);
        return static_cast<uint32_t>(data_[at]) | (static_cast<uint32_t>(data_[at + 1]) << 8) |
               (static_cast<uint32_t>(data_[at + 2]) << 16) |
               (static_cast<uint32_t>(data_[at + 3]) << 24);
    }
    int32_t I32(size_t at) const {
        const uint32_t u = U32(at);
        int32_t v;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }
    int16_t I16(size_t at) const {
        const uint16_t u = U16(at);
        int16_t v;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }
    float F32(size_t at) const {
        const uint32_t u = U32(at);
        float v;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }
    // True when the four bytes at `at` spell `tag`.
    bool Tag(size_t at, const char (&tag)[5]) const {
        return Has(at, 4) && std::memcmp(data_ + at, tag, 4) == 0;
    }

private:
    void Check(size_t at, size_t count) const {
        if (!Has(at, count)) Fail("unexpected end of file at offset " + std::to_string(at));
    }

    const uint8_t* data_;
    size_t size_;
    const std::string& name_;
};

}  // namespace engine::formats
