// Output of the generator: writing a file under the data folder, with a clear
// error naming the path when the disk refuses it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Writes `bytes` to `path`, creating missing parent folders. Throws
// std::runtime_error naming the path on failure.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteText(const std::string& path, const std::string& text);

// Little-endian appenders for the binary writers.
void Put16(std::vector<uint8_t>& out, uint32_t v);
void Put32(std::vector<uint8_t>& out, uint32_t v);

}  // namespace assetgen
