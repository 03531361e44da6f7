// Small standard files the tests write for themselves, and a temporary folder
// to put them in: BMPs (one colour, or a colour per pixel), silent WAVs, a
// one-object 3DS mesh and an MD2 model whose frames the tests can tell apart.
// Coordinates are given in the engine's frame (left-handed, Y up, triangles
// counter-clockwise seen from outside) and written as the files keep them
// (right-handed, Z up: the engine's (x, y, z) is the file's (x, z, y)).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/types.h"

namespace fixture {

// A fresh empty folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }
    // Writes `bytes` to Path()/relative, creating folders on the way.
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;

private:
    std::string path_;
};

// Little-endian bytes of a file being put together.
class Bytes {
public:
    void U8(uint8_t v) { data.push_back(v); }
    void U16(uint16_t v) { U8(v & 0xFF); U8(v >> 8); }
    void U32(uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float f);
    void Text(const std::string& s, size_t width);  // zero-padded to `width`
    void PatchU32(size_t at, uint32_t v);
    std::vector<uint8_t> data;
};

// Writes `bytes` to `path`, creating folders on the way.
void Save(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
// The same for a text, and a whole file read back ("" when there is none).
void SaveText(const std::filesystem::path& path, const std::string& text);
std::string ReadText(const std::filesystem::path& path);
// How often `part` stands in `text` (overlapping counts).
size_t CountOf(const std::string& text, const std::string& part);

// Environment variables set for one test and put back, in reverse order, when
// the object goes: a later test's child must not inherit a removed folder.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    // `value` null unsets the variable.
    void Set(const char* name, const char* value);
    void Set(const char* name, const std::string& value) { Set(name, value.c_str()); }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct Rgb {
    uint8_t r, g, b;
};

// A bottom-up 24-bit BMP; `pixel(x, y)` with y = 0 the top row.
std::vector<uint8_t> BmpBytes(int w, int h, const std::function<Rgb(int, int)>& pixel);
inline void WriteBmp(const std::filesystem::path& path, int w, int h, const std::function<Rgb(int, int)>& pixel) {
    Save(path, BmpBytes(w, h, pixel));
}
// A 24-bit BMP filled with one colour.
std::vector<uint8_t> TinyBmp(int width, int height, uint8_t r, uint8_t g, uint8_t b);
// A 16-bit mono PCM WAV of `frames` silent samples.
std::vector<uint8_t> TinyWav(int sampleRate, int frames);

struct Triangles {
    std::vector<engine::Vec3> positions;
    std::vector<engine::Vec2> uvs;  // one per position, 0..1 from the top left
    std::vector<uint16_t> indices;
};

// An axis-aligned box: four corners per face, each face's texture whole.
Triangles Box(engine::Vec3 lo, engine::Vec3 hi);
// One object, one triangle mesh: vertices, faces and texture coordinates.
void Write3ds(const std::filesystem::path& path, const Triangles& t);
// An MD2 model: the same triangles in every frame, frame f's positions given
// by `frames[f]`; texture coordinates in a 64 x 64 skin.
void WriteMd2(const std::filesystem::path& path, const Triangles& t,
              const std::vector<std::vector<engine::Vec3>>& frames);

}  // namespace fixture
