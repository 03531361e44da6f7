// MD2 reader: header checks, texture coordinates, triangles and every frame,
// whose positions decode to engine coordinates ((x, y, z) of the file becomes
// (x, z, y)).
// MD2 triangles are clockwise seen from outside; the reader swaps two corners
// of each so they reach the renderer counter-clockwise, like 3DS meshes (see
// mesh.h). Texture coordinates are the file's texels divided by the skin size,
// (0, 0) at the skin's top-left corner, as in mesh.h. Models made for Quake-
// style engines face +X.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/types.h"

namespace engine {

struct Md2Triangle {
    uint16_t vertex[3];  // into each frame's positions
    uint16_t uv[3];      // into Md2Data::uvs
};

// A frame read from a file stays in the file's form: three bytes a vertex (x,
// y, z on the file's Z-up axes) and the frame's scale and offset, a quarter of
// the memory of decoded positions; Position() decodes one vertex. A frame made
// in code gives its positions in engine coordinates and leaves `packed` empty.
// A renderer that has a file's model on the GPU empties `packed` (the frame
// keeps its name; VertexCount() is 0 then) and reads the file again should it
// need the vertices once more (Md2Data::source).
struct Md2Frame {
    Md2Frame() = default;
    Md2Frame(std::string frameName, std::vector<Vec3> framePositions)
        : name(std::move(frameName)), positions(std::move(framePositions)) {}

    std::string name;
    std::vector<Vec3> positions;  // made in code
    mutable std::vector<uint8_t> packed;  // read from a file
    float scale[3] = {1, 1, 1}, move[3] = {0, 0, 0};

    size_t VertexCount() const { return packed.empty() ? positions.size() : packed.size() / 3; }
    // Vertex `v` (below VertexCount()) in engine coordinates.
    Vec3 Position(size_t v) const {
        if (packed.empty()) return positions[v];
        const uint8_t* p = &packed[3 * v];
        const float x = p[0] * scale[0] + move[0];
        const float y = p[1] * scale[1] + move[1];
        const float z = p[2] * scale[2] + move[2];
        return {x, z, y};  // Z-up file, Y-up engine
    }
    // Every vertex, as Position() gives it.
    void Positions(std::vector<Vec3>& out) const;
};

struct Md2Data {
    int skinWidth = 0, skinHeight = 0;
    std::vector<Vec2> uvs;  // texels / skin size: 0..1 across the skin
    std::vector<Md2Triangle> triangles;
    std::vector<Md2Frame> frames;
    std::string source;  // the file the file cache read it from
    int VertexCount() const { return frames.empty() ? 0 : static_cast<int>(frames[0].VertexCount()); }
};

// `name` is only used in error messages. Throws engine::Error naming the file
// and the fault for anything malformed (no vertices, triangles, texture
// coordinates or frames; a zero skin size; any count or offset outside the file).
Md2Data DecodeMd2(const uint8_t* data, size_t size, const std::string& name);

// Positions at a fractional frame: linear between floor(frame) and the next
// frame. Frames below 0 clamp to 0, frames at or past the last one clamp to it.
void InterpolateMd2(const Md2Data& md2, float frame, std::vector<Vec3>& out);

}  // namespace engine
