// PNG files through libpng: screenshots out, and pictures back in for the
// tests and tools that check what was drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/formats/image.h"

namespace engine {

// Writes 8-bit RGB from RGBA rows, top row first. Throws engine::Error naming
// the file and the fault.
void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

// Reads any PNG as 8-bit RGBA, top row first. Throws engine::Error.
Image ReadPng(const std::string& path);

}  // namespace engine
