// MD2 writer. Layout: 68-byte header ("IDP2", version 8), skin names (64 bytes
// each), skin coordinates (int16 s, t in pixels, t from the top row),
// triangles (int16 vertex[3], coordinate[3]), frames (float scale[3],
// translate[3], char name[16], then per vertex uint8 x, y, z, normal index),
// and GL commands (one three-vertex strip per triangle, ended by 0).
// Triangles are stored clockwise seen from outside, the format's own winding
// (the mesh toolkit builds them counter-clockwise, so two corners swap here).
#include "write_md2.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "output.h"

namespace assetgen::geo {

namespace {

// The format's fixed table of 162 vertex normals (unit vectors, file space).
const float kNormals[162][3] = {
    {-0.525731f, 0.000000f, 0.850651f}, {-0.442863f, 0.238856f, 0.864188f}, {-0.295242f, 0.000000f, 0.955423f},
    {-0.309017f, 0.500000f, 0.809017f}, {-0.162460f, 0.262866f, 0.951056f}, {0.000000f, 0.000000f, 1.000000f},
    {0.000000f, 0.850651f, 0.525731f}, {-0.147621f, 0.716567f, 0.681718f}, {0.147621f, 0.716567f, 0.681718f},
    {0.000000f, 0.525731f, 0.850651f}, {0.309017f, 0.500000f, 0.809017f}, {0.525731f, 0.000000f, 0.850651f},
    {0.295242f, 0.000000f, 0.955423f}, {0.442863f, 0.238856f, 0.864188f}, {0.162460f, 0.262866f, 0.951056f},
    {-0.681718f, 0.147621f, 0.716567f}, {-0.809017f, 0.309017f, 0.500000f}, {-0.587785f, 0.425325f, 0.688191f},
    {-0.850651f, 0.525731f, 0.000000f}, {-0.864188f, 0.442863f, 0.238856f}, {-0.716567f, 0.681718f, 0.147621f},
    {-0.688191f, 0.587785f, 0.425325f}, {-0.500000f, 0.809017f, 0.309017f}, {-0.238856f, 0.864188f, 0.442863f},
    {-0.425325f, 0.688191f, 0.587785f}, {-0.716567f, 0.681718f, -0.147621f}, {-0.500000f, 0.809017f, -0.309017f},
    {-0.525731f, 0.850651f, 0.000000f}, {0.000000f, 0.850651f, -0.525731f}, {-0.238856f, 0.864188f, -0.442863f},
    {0.000000f, 0.955423f, -0.295242f}, {-0.262866f, 0.951056f, -0.162460f}, {0.000000f, 1.000000f, 0.000000f},
    {0.000000f, 0.955423f, 0.295242f}, {-0.262866f, 0.951056f, 0.162460f}, {0.238856f, 0.864188f, 0.442863f},
    {0.262866f, 0.951056f, 0.162460f}, {0.500000f, 0.809017f, 0.309017f}, {0.238856f, 0.864188f, -0.442863f},
    {0.262866f, 0.951056f, -0.162460f}, {0.500000f, 0.809017f, -0.309017f}, {0.850651f, 0.525731f, 0.000000f},
    {0.716567f, 0.681718f, 0.147621f}, {0.716567f, 0.681718f, -0.147621f}, {0.525731f, 0.850651f, 0.000000f},
    {0.425325f, 0.688191f, 0.587785f}, {0.864188f, 0.442863f, 0.238856f}, {0.688191f, 0.587785f, 0.425325f},
    {0.809017f, 0.309017f, 0.500000f}, {0.681718f, 0.147621f, 0.716567f}, {0.587785f, 0.425325f, 0.688191f},
    {0.955423f, 0.295242f, 0.000000f}, {1.000000f, 0.000000f, 0.000000f}, {0.951056f, 0.162460f, 0.262866f},
    {0.850651f, -0.525731f, 0.000000f}, {0.955423f, -0.295242f, 0.000000f}, {0.864188f, -0.442863f, 0.238856f},
    {0.951056f, -0.162460f, 0.262866f}, {0.809017f, -0.309017f, 0.500000f}, {0.681718f, -0.147621f, 0.716567f},
    {0.850651f, 0.000000f, 0.525731f}, {0.864188f, 0.442863f, -0.238856f}, {0.809017f, 0.309017f, -0.500000f},
    {0.951056f, 0.162460f, -0.262866f}, {0.525731f, 0.000000f, -0.850651f}, {0.681718f, 0.147621f, -0.716567f},
    {0.681718f, -0.147621f, -0.716567f}, {0.850651f, 0.000000f, -0.525731f}, {0.809017f, -0.309017f, -0.500000f},
    {0.864188f, -0.442863f, -0.238856f}, {0.951056f, -0.162460f, -0.262866f}, {0.147621f, 0.716567f, -0.681718f},
    {0.309017f, 0.500000f, -0.809017f}, {0.425325f, 0.688191f, -0.587785f}, {0.442863f, 0.238856f, -0.864188f},
    {0.587785f, 0.425325f, -0.688191f}, {0.688191f, 0.587785f, -0.425325f}, {-0.147621f, 0.716567f, -0.681718f},
    {-0.309017f, 0.500000f, -0.809017f}, {0.000000f, 0.525731f, -0.850651f}, {-0.525731f, 0.000000f, -0.850651f},
    {-0.442863f, 0.238856f, -0.864188f}, {-0.295242f, 0.000000f, -0.955423f}, {-0.162460f, 0.262866f, -0.951056f},
    {0.000000f, 0.000000f, -1.000000f}, {0.295242f, 0.000000f, -0.955423f}, {0.162460f, 0.262866f, -0.951056f},
    {-0.442863f, -0.238856f, -0.864188f}, {-0.309017f, -0.500000f, -0.809017f}, {-0.162460f, -0.262866f, -0.951056f},
    {0.000000f, -0.850651f, -0.525731f}, {-0.147621f, -0.716567f, -0.681718f}, {0.147621f, -0.716567f, -0.681718f},
    {0.000000f, -0.525731f, -0.850651f}, {0.309017f, -0.500000f, -0.809017f}, {0.442863f, -0.238856f, -0.864188f},
    {0.162460f, -0.262866f, -0.951056f}, {0.238856f, -0.864188f, -0.442863f}, {0.500000f, -0.809017f, -0.309017f},
    {0.425325f, -0.688191f, -0.587785f}, {0.716567f, -0.681718f, -0.147621f}, {0.688191f, -0.587785f, -0.425325f},
    {0.587785f, -0.425325f, -0.688191f}, {0.000000f, -0.955423f, -0.295242f}, {0.000000f, -1.000000f, 0.000000f},
    {0.262866f, -0.951056f, -0.162460f}, {0.000000f, -0.850651f, 0.525731f}, {0.000000f, -0.955423f, 0.295242f},
    {0.238856f, -0.864188f, 0.442863f}, {0.262866f, -0.951056f, 0.162460f}, {0.500000f, -0.809017f, 0.309017f},
    {0.716567f, -0.681718f, 0.147621f}, {0.525731f, -0.850651f, 0.000000f}, {-0.238856f, -0.864188f, -0.442863f},
    {-0.500000f, -0.809017f, -0.309017f}, {-0.262866f, -0.951056f, -0.162460f}, {-0.850651f, -0.525731f, 0.000000f},
    {-0.716567f, -0.681718f, -0.147621f}, {-0.716567f, -0.681718f, 0.147621f}, {-0.525731f, -0.850651f, 0.000000f},
    {-0.500000f, -0.809017f, 0.309017f}, {-0.238856f, -0.864188f, 0.442863f}, {-0.262866f, -0.951056f, 0.162460f},
    {-0.864188f, -0.442863f, 0.238856f}, {-0.809017f, -0.309017f, 0.500000f}, {-0.688191f, -0.587785f, 0.425325f},
    {-0.681718f, -0.147621f, 0.716567f}, {-0.442863f, -0.238856f, 0.864188f}, {-0.587785f, -0.425325f, 0.688191f},
    {-0.309017f, -0.500000f, 0.809017f}, {-0.147621f, -0.716567f, 0.681718f}, {-0.425325f, -0.688191f, 0.587785f},
    {-0.162460f, -0.262866f, 0.951056f}, {0.442863f, -0.238856f, 0.864188f}, {0.162460f, -0.262866f, 0.951056f},
    {0.309017f, -0.500000f, 0.809017f}, {0.147621f, -0.716567f, 0.681718f}, {0.000000f, -0.525731f, 0.850651f},
    {0.425325f, -0.688191f, 0.587785f}, {0.587785f, -0.425325f, 0.688191f}, {0.688191f, -0.587785f, 0.425325f},
    {-0.955423f, 0.295242f, 0.000000f}, {-0.951056f, 0.162460f, 0.262866f}, {-1.000000f, 0.000000f, 0.000000f},
    {-0.850651f, 0.000000f, 0.525731f}, {-0.955423f, -0.295242f, 0.000000f}, {-0.951056f, -0.162460f, 0.262866f},
    {-0.864188f, 0.442863f, -0.238856f}, {-0.951056f, 0.162460f, -0.262866f}, {-0.809017f, 0.309017f, -0.500000f},
    {-0.864188f, -0.442863f, -0.238856f}, {-0.951056f, -0.162460f, -0.262866f}, {-0.809017f, -0.309017f, -0.500000f},
    {-0.681718f, 0.147621f, -0.716567f}, {-0.681718f, -0.147621f, -0.716567f}, {-0.850651f, 0.000000f, -0.525731f},
    {-0.688191f, 0.587785f, -0.425325f}, {-0.587785f, 0.425325f, -0.688191f}, {-0.425325f, 0.688191f, -0.587785f},
    {-0.425325f, -0.688191f, -0.587785f}, {-0.587785f, -0.425325f, -0.688191f}, {-0.688191f, -0.587785f, -0.425325f},
};

// Takes the table entry with the largest dot product, which for unit entries is the one at the
// smallest angle to n, whatever the length of n. The strict comparison keeps the lowest index on a
// tie, so a zero n, whose dot product is 0 with each entry, yields index 0. Indices end at 161, so
// the result fits the byte stored per vertex.
uint8_t NearestNormal(V3 n) {
    int best = 0;
    float bestDot = -2.0f;
    for (int i = 0; i < 162; ++i) {
        float d = n.x * kNormals[i][0] + n.y * kNormals[i][1] + n.z * kNormals[i][2];
        if (d > bestDot) bestDot = d, best = i;
    }
    return static_cast<uint8_t>(best);
}

uint8_t Quantise(float value, float lo, float scale) {
    float q = std::round((value - lo) / scale);
    return static_cast<uint8_t>(std::clamp(q, 0.0f, 255.0f));
}

}  // namespace

// Works in two passes: the section sizes and offsets are computed first, since the header at the
// front has to name them, then the sections are appended in exactly that order. A section that
// changes size must change in both places, or the check at the end throws.
std::vector<uint8_t> EncodeMd2(const Md2Model& model) {
    const Mesh& topo = model.topology;
    const size_t nv = topo.VertexCount(), nt = topo.TriangleCount(), nf = model.frames.size();
    if (nv == 0 || nt == 0 || nf == 0) throw std::logic_error("md2: empty model");
    // The largest model that passes has 2047 vertices, 4095 triangles and 512 frames. These bounds
    // also keep vertex and coordinate indices well inside the 16-bit fields and the offset sums
    // inside int32.
    if (nv >= 2048 || nt >= 4096 || nf > 512) throw std::logic_error("md2: beyond the format's limits");
    // The frame loops index f.points with the topology's vertex numbers and read f.points[0]
    // unasked, so each frame must have exactly nv points, and nv is already known not to be zero.
    for (const Md2Frame& f : model.frames)
        if (f.points.size() != nv) throw std::logic_error("md2: frame " + f.name + " has the wrong size");

    // Skin coordinates in pixels, shared between vertices that use the same one.
    std::vector<std::pair<int16_t, int16_t>> st;
    // Maps a pixel pair to its position in st, while vertexSt maps each mesh vertex to that
    // position. st grows by at most one entry per vertex, so uint16_t is wide enough.
    std::map<std::pair<int16_t, int16_t>, uint16_t> stIndex;
    std::vector<uint16_t> vertexSt(nv);
    for (size_t i = 0; i < nv; ++i) {
        // Rounds to the nearest pixel and pins values outside 0..1 to the skin's edge. The upper
        // bound is the width itself, so at 256 pixels u = 1 gives 256 and u = 0.3 gives 77. The
        // clamp runs on long, before the narrowing, so a large u can't wrap; skinWidth and
        // skinHeight must themselves lie in 0..32767.
        auto s = static_cast<int16_t>(std::clamp(std::lround(topo.uv[i].u * model.skinWidth), 0L,
                                                 static_cast<long>(model.skinWidth)));
        auto t = static_cast<int16_t>(std::clamp(std::lround(topo.uv[i].v * model.skinHeight), 0L,
                                                 static_cast<long>(model.skinHeight)));
        auto key = std::make_pair(s, t);
        auto it = stIndex.find(key);
        if (it == stIndex.end()) {
            // The new index is the size of st before the push, so the map entry has to be made
            // first. Vertices are merged by rounded pixel: u = 0.5 and u = 0.501 both land on 128
            // at width 256 and share an entry if their t agrees.
            it = stIndex.emplace(key, static_cast<uint16_t>(st.size())).first;
            st.push_back(key);
        }
        vertexSt[i] = it->second;
    }

    // An empty skin name leaves the skin table out altogether, and the coordinates then start
    // right after the header at 68.
    const int32_t numSkins = model.skinName.empty() ? 0 : 1;
    // 24 bytes of scale and translation, 16 of name, then 4 per vertex.
    const int32_t frameSize = 40 + 4 * static_cast<int32_t>(nv);
    // Counted in 4-byte words: a triangle takes one count plus three corners of u, v and vertex
    // index, which is 10, and the closing 0 adds one. Two triangles give 21 words.
    const int32_t glCommands = static_cast<int32_t>(nt) * 10 + 1;
    // Each offset is the previous one plus the size of the section before it. One triangle with a
    // skin, three distinct coordinates and one frame gives 132, 144, 156 and 208 for coordinates,
    // triangles, frames and GL commands, and an end of 252.
    const int32_t ofsSkins = 68;
    const int32_t ofsSt = ofsSkins + 64 * numSkins;
    const int32_t ofsTris = ofsSt + 4 * static_cast<int32_t>(st.size());
    const int32_t ofsFrames = ofsTris + 12 * static_cast<int32_t>(nt);
    const int32_t ofsGl = ofsFrames + frameSize * static_cast<int32_t>(nf);
    const int32_t ofsEnd = ofsGl + 4 * glCommands;

    Bytes b;
    b.U8('I'), b.U8('D'), b.U8('P'), b.U8('2');
    // Sixteen int32 fields after the four magic bytes make up the 68 bytes that ofsSkins assumes.
    // Readers find the fields by position, so their order is fixed.
    for (int32_t v : {8, model.skinWidth, model.skinHeight, frameSize, numSkins,
                      static_cast<int32_t>(nv), static_cast<int32_t>(st.size()),
                      static_cast<int32_t>(nt), glCommands, static_cast<int32_t>(nf), ofsSkins,
                      ofsSt, ofsTris, ofsFrames, ofsGl, ofsEnd})
        b.I32(v);
    if (numSkins) b.FixedString(model.skinName, 64);
    for (auto [s, t] : st) b.I16(s), b.I16(t);
    // Keeps the first corner and swaps the other two, so corners 5, 7, 9 are written 5, 9, 7. The
    // triangle list and the GL commands both use it; they must agree, or one of the two ways to
    // draw the model would show it inside out.
    const int clockwise[3] = {0, 2, 1};
    for (size_t i = 0; i < nt; ++i) {
        for (int k : clockwise) b.U16(static_cast<uint16_t>(topo.idx[i * 3 + k]));
        // Coordinate indices follow the same corner order as the vertex indices above, which keeps
        // each corner paired with its own skin position.
        for (int k : clockwise) b.U16(vertexSt[topo.idx[i * 3 + k]]);
    }

    std::vector<V3> normals(nv);
    for (const Md2Frame& f : model.frames) {
        // Each frame gets its own bounding box, so a frame with a small extent keeps finer steps
        // than one with a large extent.
        V3 lo = f.points[0], hi = f.points[0];
        for (const V3& p : f.points) {
            lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z)};
            hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z)};
        }
        // 255 steps span the box, so lo becomes byte 0 and hi byte 255. An extent of 51 gives
        // steps of 0.2 and an error of about 0.1 at most.
        V3 scale = (hi - lo) * (1.0f / 255.0f);
        // A frame that is flat along an axis would make Quantise divide by zero. With a small
        // positive step its points all become byte 0, which decodes to lo exactly.
        if (scale.x <= 0) scale.x = 1e-3f;
        if (scale.y <= 0) scale.y = 1e-3f;
        if (scale.z <= 0) scale.z = 1e-3f;
        // The buffer is reused between frames and the loop below only adds, so without this reset
        // the normals of earlier frames would leak into this one.
        std::fill(normals.begin(), normals.end(), V3{});
        for (size_t i = 0; i < nt; ++i) {
            uint32_t a = topo.idx[i * 3], c1 = topo.idx[i * 3 + 1], c2 = topo.idx[i * 3 + 2];
            // Uses the mesh's own corner order, not the swapped one, so that the normal points
            // outward. The cross product is left unnormalised: its length is twice the triangle's
            // area, which lets large faces weigh more in the sum.
            V3 n = Cross(f.points[c1] - f.points[a], f.points[c2] - f.points[a]);
            // Smoothing follows shared indices only. Vertices that are duplicated at the same
            // place, as along a texture seam, each sum just their own triangles and may get
            // different normals.
            normals[a] = normals[a] + n, normals[c1] = normals[c1] + n, normals[c2] = normals[c2] + n;
        }
        b.F32(scale.x), b.F32(scale.y), b.F32(scale.z);
        b.F32(lo.x), b.F32(lo.y), b.F32(lo.z);
        b.FixedString(f.name, 16);
        for (size_t i = 0; i < nv; ++i) {
            const V3& p = f.points[i];
            b.U8(Quantise(p.x, lo.x, scale.x));
            b.U8(Quantise(p.y, lo.y, scale.y));
            b.U8(Quantise(p.z, lo.z, scale.z));
            b.U8(NearestNormal(Normalize(normals[i])));
        }
    }

    // A positive count announces a strip, here always of three vertices. The coordinates are the
    // mesh's original fractions, neither rounded to pixels nor clamped as in the coordinate table.
    for (size_t i = 0; i < nt; ++i) {
        b.I32(3);
        for (int k : clockwise) {
            uint32_t v = topo.idx[i * 3 + k];
            b.F32(topo.uv[v].u), b.F32(topo.uv[v].v);
            b.I32(static_cast<int32_t>(v));
        }
    }
    // The zero count that ends the list, and the extra word counted in glCommands.
    b.I32(0);
    if (static_cast<int32_t>(b.Size()) != ofsEnd) throw std::logic_error("md2: size mismatch");
    return b.Data();
}

// The model is encoded before the file is written, so a model that EncodeMd2 rejects leaves an
// existing file as it was.
void WriteMd2(const std::string& dataDir, const std::string& file, const Md2Model& model) {
    WriteFileBytes(dataDir + "/media/" + file, EncodeMd2(model));
}

}  // namespace assetgen::geo
