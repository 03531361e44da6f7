// MD2 decoding: checks the header against the file, then reads texture
// coordinates, triangles and every frame's compressed vertices (kept as the
// file has them), and blends between frames for fractional frame numbers.
#include "engine/formats/md2.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/formats/byte_reader.h"

namespace engine {
namespace {

using formats::ByteReader;

// Four bytes of tag, four of version, then fifteen 32-bit fields: 4 + 4 + 60 = 68.
constexpr size_t kHeaderBytes = 68;
constexpr size_t kFrameHeaderBytes = 40;  // scale, translate, 16-character name

// Fields stand in file order, because ReadHeader fills them by position from its array of fifteen
// values; its list of names follows the same order, so a change to one must be made in all three.
struct Header {
    int32_t skinWidth, skinHeight, frameSize;
    int32_t numSkins, numVertices, numUvs, numTriangles, numGlCommands, numFrames;
    int32_t ofsSkins, ofsUvs, ofsTriangles, ofsFrames, ofsGlCommands, ofsEnd;
};

// A section of `count` records of `bytes` each at `offset` must lie in the file.
void RequireSection(const ByteReader& r, int32_t offset, int32_t count, uint64_t bytes, const char* what) {
    // Both values must already be known to be non-negative, since a negative one would turn into a
    // huge unsigned number. The product is taken in 64 bits, and the length is compared with what
    // remains after the offset, so nothing wraps. In a 1000-byte file, 10 records of 12 bytes at
    // offset 900 need 120 bytes where 100 remain, and are refused. An empty section may start
    // exactly at the end of the file.
    const uint64_t length = uint64_t(count) * bytes;
    if (uint64_t(offset) > r.Size() || length > r.Size() - uint64_t(offset))
        r.Fail(std::string(what) + " runs past the end of the file (" + std::to_string(count) + " at offset " +
               std::to_string(offset) + ", the file has " + std::to_string(r.Size()) + " bytes)");
}

// Checks run from signature to signs to counts to section ranges, each relying on those before it.
// Once this returns, DecodeMd2 can size its arrays from the counts and read frame bytes directly.
Header ReadHeader(const ByteReader& r) {
    if (r.Size() == 0) r.Fail("file is empty");
    if (!r.Has(0, kHeaderBytes))
        r.Fail("file is too short for an MD2 header (" + std::to_string(r.Size()) + " bytes)");
    if (!r.Tag(0, "IDP2")) r.Fail("not an MD2 file (no IDP2 signature)");
    const int32_t version = r.I32(4);
    if (version != 8) r.Fail("unsupported MD2 version " + std::to_string(version) + " (expected 8)");

    int32_t f[15];
    for (int i = 0; i < 15; ++i) f[i] = r.I32(8 + 4 * size_t(i));
    Header h{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14]};

    static const char* const kNames[15] = {
        "skin width",      "skin height",          "frame size",         "skin count",
        "vertex count",    "texture coordinate count", "triangle count", "GL command count",
        "frame count",     "skin offset",          "texture coordinate offset", "triangle offset",
        "frame offset",    "GL command offset",    "end offset"};
    // This has to come before the casts to uint64_t below, which would otherwise misread a
    // negative field.
    for (int i = 0; i < 15; ++i)
        if (f[i] < 0) r.Fail(std::string(kNames[i]) + " is negative (" + std::to_string(f[i]) + ")");

    if (h.skinWidth == 0 || h.skinHeight == 0)
        r.Fail("skin size " + std::to_string(h.skinWidth) + " x " + std::to_string(h.skinHeight) +
               " has a zero side (texture coordinates cannot be scaled)");
    if (h.numVertices == 0) r.Fail("model has no vertices");
    if (h.numVertices > 65535) r.Fail("model has " + std::to_string(h.numVertices) + " vertices, more than 65535");
    if (h.numTriangles == 0) r.Fail("model has no triangles");
    if (h.numUvs == 0) r.Fail("model has no texture coordinates");
    if (h.numFrames == 0) r.Fail("model has no frames");
    // Each vertex takes four bytes after the 40-byte frame header, so 100 vertices need at least
    // 440. A larger frame size is accepted, as frames are located by the stated size.
    if (uint64_t(h.frameSize) < kFrameHeaderBytes + 4 * uint64_t(h.numVertices))
        r.Fail("frame size " + std::to_string(h.frameSize) + " is too small for " +
               std::to_string(h.numVertices) + " vertices");
    if (uint64_t(h.ofsEnd) > r.Size())
        r.Fail("file is truncated (the header says " + std::to_string(h.ofsEnd) + " bytes, the file has " +
               std::to_string(r.Size()) + ")");

    // Skin names and GL commands are range-checked too, though DecodeMd2 does not read them: a bad
    // range there still rejects the file.
    RequireSection(r, h.ofsSkins, h.numSkins, 64, "skin name list");
    RequireSection(r, h.ofsUvs, h.numUvs, 4, "texture coordinate list");
    RequireSection(r, h.ofsTriangles, h.numTriangles, 12, "triangle list");
    RequireSection(r, h.ofsFrames, h.numFrames, uint64_t(h.frameSize), "frame list");
    RequireSection(r, h.ofsGlCommands, h.numGlCommands, 4, "GL command list");
    return h;
}

}  // namespace

Md2Data DecodeMd2(const uint8_t* data, size_t size, const std::string& name) {
    const ByteReader r(data, size, name);
    const Header h = ReadHeader(r);

    Md2Data md2;
    md2.skinWidth = h.skinWidth;
    md2.skinHeight = h.skinHeight;

    // Texture coordinates are texels from the top-left corner of the skin.
    md2.uvs.resize(size_t(h.numUvs));
    for (size_t i = 0; i < md2.uvs.size(); ++i) {
        const size_t at = size_t(h.ofsUvs) + 4 * i;
        // The stored values are signed and are not clamped, so results may fall outside 0 to 1.
        // Texel 64 on a skin 256 wide becomes 0.25.
        md2.uvs[i] = {float(r.I16(at)) / float(h.skinWidth), float(r.I16(at + 2)) / float(h.skinHeight)};
    }

    md2.triangles.resize(size_t(h.numTriangles));
    for (size_t i = 0; i < md2.triangles.size(); ++i) {
        const size_t at = size_t(h.ofsTriangles) + 12 * i;
        Md2Triangle t;
        for (size_t k = 0; k < 3; ++k) {
            // A 12-byte record holds three vertex indices, then three texture coordinate indices,
            // all 16-bit. The two sets are independent, so each is checked against its own count.
            t.vertex[k] = r.U16(at + 2 * k);
            t.uv[k] = r.U16(at + 6 + 2 * k);
            if (t.vertex[k] >= h.numVertices)
                r.Fail("triangle " + std::to_string(i) + " uses vertex " + std::to_string(t.vertex[k]) + " of " +
                       std::to_string(h.numVertices));
            if (t.uv[k] >= h.numUvs)
                r.Fail("triangle " + std::to_string(i) + " uses texture coordinate " + std::to_string(t.uv[k]) +
                       " of " + std::to_string(h.numUvs));
        }
        // note: MD2 triangles run clockwise seen from outside; two corners are
        // swapped so they reach the renderer counter-clockwise like 3DS meshes.
        std::swap(t.vertex[1], t.vertex[2]);
        // Must match the vertex swap, or two corners would take each other's texture coordinates.
        std::swap(t.uv[1], t.uv[2]);
        md2.triangles[i] = t;
    }

    md2.frames.resize(size_t(h.numFrames));
    for (size_t f = 0; f < md2.frames.size(); ++f) {
        // Stepping by the stated frame size skips any extra bytes after a frame's vertices.
        const size_t at = size_t(h.ofsFrames) + f * size_t(h.frameSize);
        float scale[3], move[3];
        for (size_t k = 0; k < 3; ++k) {
            scale[k] = r.F32(at + 4 * k);
            move[k] = r.F32(at + 12 + 4 * k);
            if (!std::isfinite(scale[k]) || !std::isfinite(move[k]))
                r.Fail("frame " + std::to_string(f) + " has a scale or offset that is not a finite number");
        }
        Md2Frame& frame = md2.frames[f];
        // A name filling all 16 bytes has no terminating zero, hence the length limit. Bytes
        // outside printable ASCII become question marks.
        for (size_t k = 0; k < 16 && data[at + 24 + k] != 0; ++k) {
            const char c = static_cast<char>(data[at + 24 + k]);
            frame.name += (c >= 32 && c < 127) ? c : '?';
        }
        std::copy(scale, scale + 3, frame.scale);
        std::copy(move, move + 3, frame.move);
        // Three of every four file bytes are kept: 100 vertices shrink from 400 bytes to 300.
        frame.packed.resize(3 * size_t(h.numVertices));
        const uint8_t* v = data + at + kFrameHeaderBytes;  // the frame size check covers these bytes
        for (size_t i = 0; i < size_t(h.numVertices); ++i, v += 4)
            std::copy(v, v + 3, &frame.packed[3 * i]);  // x, y, z; the normal index is not used
    }
    return md2;
}

// The caller's vector is resized and overwritten, so one buffer can be reused from frame to frame.
void Md2Frame::Positions(std::vector<Vec3>& out) const {
    out.resize(VertexCount());
    for (size_t v = 0; v < out.size(); ++v) out[v] = Position(v);
}

// Blends linearly between the two frames around a fractional number: with 10 frames, 2.25 gives lo
// 2, hi 3 and t 0.25, a quarter of the way from frame 2 to 3. Numbers outside the range hold the
// first or last frame; they do not wrap around. Without frames the output is emptied.
void InterpolateMd2(const Md2Data& md2, float frame, std::vector<Vec3>& out) {
    if (md2.frames.empty()) {
        out.clear();
        return;
    }
    const int last = static_cast<int>(md2.frames.size()) - 1;
    if (!(frame > 0)) frame = 0;  // also catches NaN
    // Clamping precedes the conversion to int, which is undefined for a float too large to fit.
    if (frame >= float(last)) frame = float(last);
    const int lo = static_cast<int>(std::floor(frame));
    // On the last frame both indices are equal and t is 0, so no frame past the end is read.
    const int hi = lo < last ? lo + 1 : last;
    const float t = frame - float(lo);
    const Md2Frame& a = md2.frames[size_t(lo)];
    const Md2Frame& b = md2.frames[size_t(hi)];
    // DecodeMd2 gives all frames the same vertex count; the smaller one keeps both reads in range
    // for data built otherwise.
    out.resize(std::min(a.VertexCount(), b.VertexCount()));
    for (size_t i = 0; i < out.size(); ++i) {
        const Vec3 p = a.Position(i), q = b.Position(i);
        out[i] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t};
    }
}

}  // namespace engine
