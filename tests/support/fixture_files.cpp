#include "support/fixture_files.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

void Put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xffff);
    Put16(v, x >> 16);
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    const std::filesystem::path p = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> TinyBmp(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    const int row = (width * 3 + 3) & ~3;
    std::vector<uint8_t> v{'B', 'M'};
    Put32(v, static_cast<uint32_t>(54 + row * height));
    Put32(v, 0);
    Put32(v, 54);
    Put32(v, 40);
    Put32(v, static_cast<uint32_t>(width));
    Put32(v, static_cast<uint32_t>(height));
    Put16(v, 1);
    Put16(v, 24);
    for (int i = 0; i < 6; ++i) Put32(v, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            v.push_back(b);
            v.push_back(g);
            v.push_back(r);
        }
        for (int p = width * 3; p < row; ++p) v.push_back(0);
    }
    return v;
}

std::vector<uint8_t> TinyWav(int sampleRate, int frames) {
    std::vector<uint8_t> v{'R', 'I', 'F', 'F'};
    Put32(v, static_cast<uint32_t>(36 + frames * 2));
    for (char c : std::string("WAVEfmt ")) v.push_back(static_cast<uint8_t>(c));
    Put32(v, 16);
    Put16(v, 1);
    Put16(v, 1);
    Put32(v, static_cast<uint32_t>(sampleRate));
    Put32(v, static_cast<uint32_t>(sampleRate * 2));
    Put16(v, 2);
    Put16(v, 16);
    for (char c : std::string("data")) v.push_back(static_cast<uint8_t>(c));
    Put32(v, static_cast<uint32_t>(frames * 2));
    for (int i = 0; i < frames; ++i) Put16(v, 0);
    return v;
}
