/*
 * Test files are built in memory first: the format writers append fields to a Bytes buffer in file
 * order, and the finished bytes go to Save or back to the caller. BMP, WAV and MD2 sizes are
 * computed up front, while the 3DS writer patches its chunk lengths in afterwards. TempFolder and
 * ScopedEnv undo their effects on destruction, so they must outlive whatever uses the folder or
 * the variables.
 */
#include "support/fixture_files.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fixture {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    // mkdtemp rewrites the trailing X's in the string's own buffer, so pattern names the real
    // folder only after this call.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing, which would end
    // the program from a destructor.
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    Save(std::filesystem::path(path_) / relative, bytes);
}

void Bytes::F32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    U32(v);
}

// Text longer than `width` is cut, and text that fills it gets no closing zero: "RIFF" in 4 is the
// bare tag, "fixture" in 8 ends in one zero.
void Bytes::Text(const std::string& s, size_t width) {
    for (size_t i = 0; i < width; ++i) U8(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
}

void Bytes::PatchU32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) data[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

void Save(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> BmpBytes(int w, int h, const std::function<Rgb(int, int)>& pixel) {
    // Rows are padded to a multiple of four bytes: w = 3 gives (9 + 3) & ~3 = 12, so three zeros
    // follow the 9 colour bytes.
    const int row = (w * 3 + 3) & ~3;
    Bytes b;
    b.U8('B');
    b.U8('M');
    b.U32(54 + row * h);
    b.U32(0);
    b.U32(54);
    b.U32(40);
    b.I32(w);
    b.I32(h);
    b.U16(1);
    b.U16(24);
    b.U32(0);
    b.U32(row * h);
    b.U32(2835);
    b.U32(2835);
    b.U32(0);
    b.U32(0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Rgb c = pixel(x, y);
            b.U8(c.b);
            b.U8(c.g);
            b.U8(c.r);
        }
        for (int p = w * 3; p < row; ++p) b.U8(0);
    }
    return b.data;
}

std::vector<uint8_t> TinyBmp(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    return BmpBytes(width, height, [=](int, int) { return Rgb{r, g, b}; });
}

std::vector<uint8_t> TinyWav(int sampleRate, int frames) {
    Bytes b;
    b.Text("RIFF", 4);
    // The RIFF size leaves out its own 8-byte head: 100 frames give 236 here and 200 for the data,
    // in a 244-byte file.
    b.U32(static_cast<uint32_t>(36 + frames * 2));
    b.Text("WAVEfmt ", 8);
    b.U32(16);
    b.U16(1);  // PCM
    b.U16(1);  // mono
    b.U32(static_cast<uint32_t>(sampleRate));
    b.U32(static_cast<uint32_t>(sampleRate * 2));
    b.U16(2);
    b.U16(16);
    b.Text("data", 4);
    b.U32(static_cast<uint32_t>(frames * 2));
    for (int i = 0; i < frames; ++i) b.U16(0);
    return b.data;
}

Triangles Box(engine::Vec3 lo, engine::Vec3 hi) {
    Triangles t;
    auto corner = [&](int i) {
        // Bit 0 of i picks x, bit 1 y and bit 2 z, a set bit meaning hi: corner 5 is (hi.x, lo.y,
        // hi.z).
        return engine::Vec3{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    };
    // Corners of each face in order around it; the triangles (0, 2, 1) and
    // (0, 3, 2) of each are counter-clockwise on screen seen from outside.
    const int faces[6][4] = {{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0}, {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 0, 1, 5}};
    const engine::Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (const auto& f : faces) {
        // Taken before this face's corners are pushed, so it is the index of the first: 0, 4, 8
        // and so on.
        const uint16_t base = static_cast<uint16_t>(t.positions.size());
        for (int k = 0; k < 4; ++k) {
            t.positions.push_back(corner(f[k]));
            t.uvs.push_back(uv[k]);
        }
        for (int k : {0, 2, 1, 0, 3, 2}) t.indices.push_back(static_cast<uint16_t>(base + k));
    }
    return t;
}

void Write3ds(const std::filesystem::path& path, const Triangles& t) {
    Bytes b;
    // Starts a chunk with a zero length and returns where that length sits; close must follow once
    // everything inside, nested chunks included, is appended.
    auto open = [&](uint16_t id) {
        b.U16(id);
        const size_t at = b.data.size();
        b.U32(0);
        return at;
    };
    // The length also counts the 2-byte id before `at`: for the 24 corners of a Box the vertex
    // chunk is 2 + 4 + 2 + 24 * 12 = 296.
    auto close = [&](size_t at) { b.PatchU32(at, static_cast<uint32_t>(b.data.size() - (at - 2))); };
    const size_t main = open(0x4D4D);
    const size_t editor = open(0x3D3D);
    const size_t object = open(0x4000);
    b.Text("fixture", 8);
    const size_t mesh = open(0x4100);
    const size_t vertices = open(0x4110);
    b.U16(static_cast<uint16_t>(t.positions.size()));
    for (const engine::Vec3& p : t.positions) {
        b.F32(p.x);
        b.F32(p.z);
        b.F32(p.y);
    }
    close(vertices);
    const size_t faces = open(0x4120);
    b.U16(static_cast<uint16_t>(t.indices.size() / 3));
    for (size_t i = 0; i < t.indices.size(); i += 3) {
        b.U16(t.indices[i]);
        b.U16(t.indices[i + 1]);
        b.U16(t.indices[i + 2]);
        b.U16(0);
    }
    close(faces);
    const size_t uvs = open(0x4140);
    b.U16(static_cast<uint16_t>(t.uvs.size()));
    for (const engine::Vec2& uv : t.uvs) {
        b.F32(uv.x);
        b.F32(1.0f - uv.y);  // 3DS texture space starts at the bottom
    }
    close(uvs);
    close(mesh);
    close(object);
    close(editor);
    close(main);
    Save(path, b.data);
}

void WriteMd2(const std::filesystem::path& path, const Triangles& t,
              const std::vector<std::vector<engine::Vec3>>& frames) {
    const int32_t skin = 64;
    const int32_t nv = static_cast<int32_t>(t.positions.size());
    const int32_t nt = static_cast<int32_t>(t.indices.size() / 3);
    const int32_t nf = static_cast<int32_t>(frames.size());
    // 12 bytes of scale, 12 of origin, a 16-byte name and 4 per vertex: 136 for nv = 24. Each
    // frame must hold exactly nv positions, and t.uvs nv entries, or the offsets below miss their
    // data.
    const int32_t frameSize = 40 + 4 * nv;
    const int32_t ofsUvs = 68, ofsTris = ofsUvs + 4 * nv, ofsFrames = ofsTris + 12 * nt;
    const int32_t ofsEnd = ofsFrames + frameSize * nf;
    Bytes b;
    b.Text("IDP2", 4);
    for (int32_t v : {8, skin, skin, frameSize, 0, nv, nv, nt, 0, nf, 68, ofsUvs, ofsTris, ofsFrames, ofsEnd, ofsEnd})
        b.I32(v);
    for (const engine::Vec2& uv : t.uvs) {
        b.I16(static_cast<int16_t>(uv.x * (skin - 1)));
        b.I16(static_cast<int16_t>(uv.y * (skin - 1)));
    }
    // MD2 files run clockwise seen from outside: two corners swapped.
    for (size_t i = 0; i < t.indices.size(); i += 3) {
        for (size_t k : {0, 2, 1}) b.U16(t.indices[i + k]);
        for (size_t k : {0, 2, 1}) b.U16(t.indices[i + k]);
    }
    for (int32_t f = 0; f < nf; ++f) {
        // File axes (x, y, z) = engine (x, z, y); bytes 0..255 over the box.
        engine::Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        for (const engine::Vec3& p : frames[f]) {
            const engine::Vec3 q{p.x, p.z, p.y};
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
        }
        // The lower limit keeps a flat axis from dividing by zero: there q equals lo, so the byte
        // is 0 and reads back as lo.
        const engine::Vec3 scale{std::max((hi.x - lo.x) / 255, 1e-6f), std::max((hi.y - lo.y) / 255, 1e-6f),
                                 std::max((hi.z - lo.z) / 255, 1e-6f)};
        b.F32(scale.x);
        b.F32(scale.y);
        b.F32(scale.z);
        b.F32(lo.x);
        b.F32(lo.y);
        b.F32(lo.z);
        b.Text("frame" + std::to_string(f), 16);
        for (const engine::Vec3& p : frames[f]) {
            const engine::Vec3 q{p.x, p.z, p.y};
            // Adding 0.5 rounds to the nearest step: with lo 0 and scale 2, 101 is stored as 51
            // and reads back as 102.
            b.U8(static_cast<uint8_t>((q.x - lo.x) / scale.x + 0.5f));
            b.U8(static_cast<uint8_t>((q.y - lo.y) / scale.y + 0.5f));
            b.U8(static_cast<uint8_t>((q.z - lo.z) / scale.z + 0.5f));
            b.U8(0);
        }
    }
    Save(path, b.data);
}

void SaveText(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

size_t CountOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    // Moving on by one character lets matches overlap: "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

void ScopedEnv::Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied before the variable changes, as setenv may invalidate what getenv
    // returned; nullopt marks a variable that was not set, unlike an empty one.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    // A name set twice has two entries; going backwards restores the value from before the first
    // Set last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
        else ::unsetenv(it->first.c_str());
    }
}

}  // namespace fixture
