// 3DS decoding: walks main -> editor -> object -> triangle mesh, collects each
// mesh's vertices, faces and texture coordinates and merges them into one mesh
// in engine coordinates. Lights, cameras, materials and keyframes are skipped.
#include "engine/formats/mesh3ds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/formats/byte_reader.h"

namespace engine {
namespace {

using formats::ByteReader;

enum ChunkId : uint16_t {
    kMain = 0x4D4D,
    kEditor = 0x3D3D,
    kObject = 0x4000,
    kTriMesh = 0x4100,
    kVertices = 0x4110,
    kFaces = 0x4120,
    kMapCoords = 0x4140,
};

std::string ChunkName(uint16_t id) {
    switch (id) {
        case kMain: return "main chunk";
        case kEditor: return "editor chunk";
        case kObject: return "object chunk";
        case kTriMesh: return "triangle mesh chunk";
        case kVertices: return "vertex list";
        case kFaces: return "face list";
        case kMapCoords: return "texture coordinate list";
        default: {
            char buf[32];
            std::snprintf(buf, sizeof buf, "chunk 0x%04X", id);
            return buf;
        }
    }
}

struct Chunk {
    uint16_t id;
    size_t start;  // of the 6-byte header
    size_t body;   // first byte after the header
    size_t end;    // one past the last byte
};

// The chunks directly inside [begin, end). `context` names the parent for messages.
class ChunkWalker {
public:
    ChunkWalker(const ByteReader& r, size_t begin, size_t end, std::string context)
        : r_(r), at_(begin), end_(end), context_(std::move(context)) {}

    bool Next(Chunk& c) {
        if (at_ >= end_) return false;
        if (end_ - at_ < 6) {
            if (end_ == r_.Size()) r_.Fail("chunk header at offset " + std::to_string(at_) + " is cut off by the end of the file");
            r_.Fail("chunk header at offset " + std::to_string(at_) + " runs past the end of " + context_);
        }
        c.id = r_.U16(at_);
        const size_t length = r_.U32(at_ + 2);
        if (length < 6)
            r_.Fail(ChunkName(c.id) + " at offset " + std::to_string(at_) + " has an impossible length of " +
                    std::to_string(length) + " bytes");
        if (length > end_ - at_) {
            if (length > r_.Size() - at_) r_.Fail(ChunkName(c.id) + " runs past the end of the file");
            r_.Fail(ChunkName(c.id) + " runs past the end of " + context_);
        }
        c.start = at_;
        c.body = at_ + 6;
        c.end = at_ + length;
        at_ = c.end;
        return true;
    }

private:
    const ByteReader& r_;
    size_t at_, end_;
    std::string context_;
};

struct RawMesh {
    std::vector<Vec3> positions;  // file coordinates
    std::vector<Vec2> uvs;
    std::vector<uint16_t> faces;  // three per triangle
    bool haveVertices = false, haveFaces = false, haveUvs = false;
};

// A count-prefixed list of `itemBytes`-sized records filling (part of) a chunk.
uint16_t ListCount(const ByteReader& r, const Chunk& c, size_t itemBytes, const std::string& where) {
    if (c.end - c.body < 2) r.Fail(ChunkName(c.id) + " of " + where + " has no count");
    const uint16_t n = r.U16(c.body);
    if (size_t{n} * itemBytes > c.end - c.body - 2)
        r.Fail(ChunkName(c.id) + " of " + where + " runs past the end of its chunk (" + std::to_string(n) +
               " entries)");
    return n;
}

void ReadTriMesh(const ByteReader& r, const Chunk& mesh, const std::string& where, RawMesh& out) {
    ChunkWalker walker(r, mesh.body, mesh.end, "the triangle mesh of " + where);
    Chunk c;
    while (walker.Next(c)) {
        if (c.id == kVertices) {
            if (out.haveVertices) r.Fail(where + " has two vertex lists");
            const uint16_t n = ListCount(r, c, 12, where);
            out.positions.resize(n);
            for (size_t i = 0; i < n; ++i) {
                const size_t at = c.body + 2 + 12 * i;
                Vec3 p{r.F32(at), r.F32(at + 4), r.F32(at + 8)};
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                    r.Fail(where + ": vertex " + std::to_string(i) + " is not a finite number");
                out.positions[i] = p;
            }
            out.haveVertices = true;
        } else if (c.id == kFaces) {
            if (out.haveFaces) r.Fail(where + " has two face lists");
            // Each face: three vertex indices and a flags word; sub-chunks
            // (material groups, smoothing) follow and are not needed.
            const uint16_t n = ListCount(r, c, 8, where);
            out.faces.resize(size_t{n} * 3);
            for (size_t i = 0; i < n; ++i) {
                const size_t at = c.body + 2 + 8 * i;
                for (size_t k = 0; k < 3; ++k) out.faces[i * 3 + k] = r.U16(at + 2 * k);
            }
            out.haveFaces = true;
        } else if (c.id == kMapCoords) {
            if (out.haveUvs) r.Fail(where + " has two texture coordinate lists");
            const uint16_t n = ListCount(r, c, 8, where);
            out.uvs.resize(n);
            for (size_t i = 0; i < n; ++i) {
                const size_t at = c.body + 2 + 8 * i;
                Vec2 uv{r.F32(at), r.F32(at + 4)};
                if (!std::isfinite(uv.x) || !std::isfinite(uv.y))
                    r.Fail(where + ": texture coordinate " + std::to_string(i) + " is not a finite number");
                out.uvs[i] = uv;
            }
            out.haveUvs = true;
        }
    }
}

// Appends one object's mesh to the merged result.
void Merge(const ByteReader& r, const RawMesh& m, const std::string& where, MeshData& out) {
    const size_t base = out.positions.size();
    const size_t n = m.positions.size();
    if (m.uvs.size() > n)
        r.Fail(where + " has " + std::to_string(m.uvs.size()) + " texture coordinates for " +
               std::to_string(n) + " vertices");
    for (size_t i = 0; i < m.faces.size(); ++i)
        if (m.faces[i] >= n)
            r.Fail(where + ": face " + std::to_string(i / 3) + " uses vertex " + std::to_string(m.faces[i]) +
                   " of " + std::to_string(n));
    out.positions.reserve(base + n);
    out.uvs.reserve(base + n);
    for (size_t i = 0; i < n; ++i) {
        const Vec3& p = m.positions[i];
        out.positions.push_back({p.x, p.z, p.y});
        // 3DS texture space starts at the bottom of the picture; ours at its top row.
        out.uvs.push_back(i < m.uvs.size() ? Vec2{m.uvs[i].x, 1.0f - m.uvs[i].y} : Vec2{});
    }
    // note: (x, y, z) -> (x, z, y) mirrors the model, and our frame is
    // left-handed; the two cancel on screen, so the file's order stays.
    for (uint16_t v : m.faces) out.indices.push_back(static_cast<uint32_t>(base + v));
}

}  // namespace

MeshData Decode3ds(const uint8_t* data, size_t size, const std::string& name) {
    const ByteReader r(data, size, name);
    if (r.Size() == 0) r.Fail("file is empty");
    if (r.Size() < 6) r.Fail("file is too short to be a 3DS file (" + std::to_string(r.Size()) + " bytes)");
    if (r.U16(0) != kMain) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "not a 3DS file (it starts with chunk 0x%04X, not 0x4D4D)", r.U16(0));
        r.Fail(buf);
    }

    MeshData mesh;
    int objects = 0;
    ChunkWalker top(r, 0, r.Size(), "the file");
    Chunk main;
    top.Next(main);  // the main chunk; anything after it is not part of the model
    ChunkWalker inMain(r, main.body, main.end, "the main chunk");
    Chunk editor;
    while (inMain.Next(editor)) {
        if (editor.id != kEditor) continue;
        ChunkWalker inEditor(r, editor.body, editor.end, "the editor chunk");
        Chunk object;
        while (inEditor.Next(object)) {
            if (object.id != kObject) continue;
            // The object's name: NUL-terminated, at most 10 characters in 3ds Max,
            // but accepted at any length inside the chunk.
            size_t nameEnd = object.body;
            while (nameEnd < object.end && data[nameEnd] != 0) ++nameEnd;
            if (nameEnd >= object.end)
                r.Fail("object name at offset " + std::to_string(object.body) + " is not terminated");
            std::string where = "object '";
            for (size_t i = object.body; i < nameEnd && i < object.body + 64; ++i)
                where += (data[i] >= 32 && data[i] < 127) ? static_cast<char>(data[i]) : '?';
            where += "'";
            ChunkWalker inObject(r, nameEnd + 1, object.end, where);
            Chunk c;
            while (inObject.Next(c)) {
                if (c.id != kTriMesh) continue;  // lights, cameras
                RawMesh raw;
                ReadTriMesh(r, c, where, raw);
                Merge(r, raw, where, mesh);
                ++objects;
            }
        }
    }
    if (mesh.indices.empty())
        r.Fail(objects == 0 ? "the file holds no triangle mesh" : "the file holds no triangles");

    mesh.boundsMin = mesh.boundsMax = mesh.positions[0];
    for (const Vec3& p : mesh.positions) {
        mesh.boundsMin = {std::min(mesh.boundsMin.x, p.x), std::min(mesh.boundsMin.y, p.y),
                          std::min(mesh.boundsMin.z, p.z)};
        mesh.boundsMax = {std::max(mesh.boundsMax.x, p.x), std::max(mesh.boundsMax.y, p.y),
                          std::max(mesh.boundsMax.z, p.z)};
    }
    return mesh;
}

}  // namespace engine
