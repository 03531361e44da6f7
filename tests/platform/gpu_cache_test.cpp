// The GPU copies of models and textures, read back from the driver: an MD2
// model's index buffer, 10-bit positions and normals give back every
// frame's corners, equal frames share one copy, and the mipmap levels are the
// 2 x 2 averages of the level above; a picture or model read from a file
// leaves its pixels or frames to the GPU and is read again when wanted. Those
// need a display (ctest runs this binary under xvfb-run) and skip without.
// The corner normals against a plain sum over every corner's faces, the
// model's packing on one thread and on many, and which of its triangles go
// first as closed pieces, need none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/file_cache.h"
#include "engine/formats/bmp.h"
#include "engine/formats/md2.h"
#include "engine/gl/corner_normals.h"
#include "engine/gl/gl_window.h"
#include "engine/gl/gpu_cache.h"
#include "engine/gl/model_pack.h"
#include "engine/gl/position_weld.h"
#include "engine/gl/worker_pool.h"
#include "platform/display.h"
#include "platform/shared_gl.h"
#include "support/cube.h"
#include "support/fixture_files.h"

namespace {

using namespace engine;

// The macro below takes a null pointer from this as the sign that there is no display.
GlWindow* SharedWindow() { return SharedHiddenGl<GlWindow>(); }

// GTEST_SKIP and GTEST_FAIL return from the function they stand in, so this has to be in the test
// body itself and not in a helper, and ahead of the test's first GL call.
#define NEED_CONTEXT() SKIP_WITHOUT_DISPLAY(SharedWindow() != nullptr)

// Signed 10-bit field `shift` of a packed normal.
int Field(uint32_t packed, int shift) {
    // The field is two's complement: 511 stays 511, while 512 gives -512 and 1023 gives -1.
    // Without the subtraction, negative normals and steps would come back as large positive ones.
    const int v = static_cast<int>((packed >> shift) & 0x3FF);
    return v >= 512 ? v - 1024 : v;
}

// The buffers of one model as the driver holds them, with the indices widened to 32 bits. The
// frames lie slot after slot, so vertex v of slot s is at s * vertexCount + v; the uvs are two
// floats per vertex and shared by all slots.
struct ReadBack {
    std::vector<uint32_t> indices;
    std::vector<PackedFrameVertex> frames;
    std::vector<float> uvs;
};

ReadBack Read(const GpuModel& g) {
    ReadBack r;
    // The element buffer binding belongs to the vertex array object, so binding that is enough to
    // make GL_ELEMENT_ARRAY_BUFFER mean this model's indices.
    glBindVertexArray(g.vao);
    r.indices.resize(static_cast<size_t>(g.indexCount));
    if (g.indexType == GL_UNSIGNED_SHORT) {
        // Two-byte indices need a vector of their own first. Read straight into the 32-bit one,
        // two neighbours would end up in a single element.
        std::vector<uint16_t> shorts(r.indices.size());
        glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(shorts.size() * 2), shorts.data());
        r.indices.assign(shorts.begin(), shorts.end());
    } else {
        glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(r.indices.size() * 4), r.indices.data());
    }
    // Unbound before anything else is bound, so that no later element buffer is attached to this
    // model by accident. The GL_ARRAY_BUFFER binding is not part of the vertex array, so the reads
    // below do without it.
    glBindVertexArray(0);
    GLint bytes = 0;
    glBindBuffer(GL_ARRAY_BUFFER, g.frames);
    // The size is asked of the driver and not worked out from vertexCount, so that the tests can
    // hold the two against each other.
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
    r.frames.resize(static_cast<size_t>(bytes) / sizeof(PackedFrameVertex));
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, bytes, r.frames.data());
    glBindBuffer(GL_ARRAY_BUFFER, g.statics);
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
    r.uvs.resize(static_cast<size_t>(bytes) / sizeof(float));
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, bytes, r.uvs.data());
    return r;
}

// A bent strip of four triangles over five vertices, with a seam in the
// texture coordinates at vertex 2, in four frames: 0, a bend, 0 again and the
// bend again; plus a triangle that points past the vertices.
std::shared_ptr<Md2Data> Strip() {
    auto md2 = std::make_shared<Md2Data>();
    md2->skinWidth = md2->skinHeight = 64;
    // Entries 2 and 3 are the seam: the first triangle gives vertex 2 the coordinate (0.5, 0), the
    // other three give it (0.5, 1). That vertex therefore needs at least two copies on the GPU.
    md2->uvs = {{0, 0}, {0.25f, 0}, {0.5f, 0}, {0.5f, 1}, {0.75f, 1}, {1, 1}};
    md2->triangles = {{{0, 1, 2}, {0, 1, 2}},
                      {{1, 3, 2}, {1, 4, 3}},
                      {{2, 3, 4}, {3, 4, 5}},
                      {{0, 2, 4}, {0, 3, 5}},
                      {{0, 1, 9}, {0, 1, 2}}};
    const std::vector<Vec3> flat = {{-20, 0, 0}, {-10, 5, 0}, {0, 0, 0}, {10, 5, 0}, {20, 0, 0}};
    const std::vector<Vec3> bent = {{-20, 0, -7.25f}, {-10, 5, 0}, {0, 0.5f, 3}, {10, 5, 0}, {20, 1, 9.5f}};
    // Equal frames have different names here, so a shared slot can only come from their positions.
    md2->frames = {{"a", flat}, {"b", bent}, {"c", flat}, {"d", bent}};
    return md2;
}

TEST(GpuCache, ModelCornersComeBackFromTheirIndexedCompactCopy) {
    NEED_CONTEXT();
    GpuCache cache;
    const std::shared_ptr<Md2Data> md2 = Strip();
    const GpuModel& g = cache.Model(md2);
    EXPECT_EQ(g.frameCount, 4);
    EXPECT_EQ(g.frameSlot, (std::vector<int>{0, 1, 0, 1})) << "equal frames share one copy";
    EXPECT_EQ(g.indexCount, 12) << "four good triangles; the one past the vertices is dropped";
    EXPECT_LT(g.vertexCount, 12) << "corners of one vertex, texture coordinate and normal share a vertex";
    const ReadBack r = Read(g);
    // Two slots for four frames: the buffer must hold vertexCount entries twice, not four times.
    // The lookups below rely on these sizes.
    ASSERT_EQ(r.frames.size(), static_cast<size_t>(g.vertexCount) * 2);
    ASSERT_EQ(r.uvs.size(), static_cast<size_t>(g.vertexCount) * 2);

    // The corners as the file gives them, with their normals frame by frame.
    std::vector<uint32_t> corners, cornerUv;
    // Stops at 4 to leave out the triangle with vertex 9. The corners are gathered in the file's
    // order and compared index by index with the GPU's, which works because the open strip has no
    // closed piece to be moved to the front.
    for (size_t t = 0; t < 4; ++t)
        for (int k = 0; k < 3; ++k) {
            corners.push_back(md2->triangles[t].vertex[k]);
            cornerUv.push_back(md2->triangles[t].uv[k]);
        }
    // Welded once, from frame 0, and used for the normals of all four frames, so which vertices
    // count as one place does not change as the model moves.
    const std::vector<uint32_t> weld = WeldPositions(md2->frames[0].positions);
    for (size_t f = 0; f < md2->frames.size(); ++f) {
        std::vector<Vec3> normals;
        CornerNormals(md2->frames[f].positions, corners, weld, normals);
        // Frames 2 and 3 are looked up in slots 0 and 1, so each shared copy is checked against
        // both frames that use it.
        const size_t slot = static_cast<size_t>(g.frameSlot[f]);
        for (size_t i = 0; i < corners.size(); ++i) {
            const uint32_t v = r.indices[i];
            ASSERT_LT(v, static_cast<uint32_t>(g.vertexCount));
            const PackedFrameVertex& pv = r.frames[slot * g.vertexCount + v];
            const Vec3& want = md2->frames[f].positions[corners[i]];
            // A stored coordinate is a whole number of steps from the offset: the x, y and z
            // fields start at bits 0, 10 and 20, and each axis has its own step size.
            const float got[3] = {g.unpackOffset.x + g.unpackScale.x * Field(pv.position, 0),
                                  g.unpackOffset.y + g.unpackScale.y * Field(pv.position, 10),
                                  g.unpackOffset.z + g.unpackScale.z * Field(pv.position, 20)};
            // Rounding to the nearest step loses at most half a step; the extra 0.01 leaves room
            // for float error.
            EXPECT_NEAR(got[0], want.x, g.unpackScale.x * 0.51f) << "frame " << f << " corner " << i;
            EXPECT_NEAR(got[1], want.y, g.unpackScale.y * 0.51f) << "frame " << f << " corner " << i;
            EXPECT_NEAR(got[2], want.z, g.unpackScale.z * 0.51f) << "frame " << f << " corner " << i;
            const float n[3] = {static_cast<float>(Field(pv.normal, 0)), static_cast<float>(Field(pv.normal, 10)),
                                static_cast<float>(Field(pv.normal, 20))};
            const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            // A unit normal is stored about 511 steps long. The check also keeps a zero normal
            // from reaching the division by len below.
            ASSERT_GT(len, 500.0f);
            const float dot = (n[0] * normals[i].x + n[1] * normals[i].y + n[2] * normals[i].z) / len;
            // A cosine of 0.9999 allows a little under one degree, enough for the rounding to 10
            // bits but not for a normal taken from another frame.
            EXPECT_GT(dot, 0.9999f) << "frame " << f << " corner " << i;
            // Compared exactly: texture coordinates are kept as plain floats, so no rounding is
            // allowed for.
            EXPECT_EQ(r.uvs[2 * v], md2->uvs[cornerUv[i]].x) << "corner " << i;
            EXPECT_EQ(r.uvs[2 * v + 1], md2->uvs[cornerUv[i]].y) << "corner " << i;
        }
    }
    // The bounding sphere holds every frame.
    EXPECT_NEAR(g.center.z, (9.5f - 7.25f) / 2, 1e-4);
}

TEST(GpuCache, MeshesDrawTheTrianglesOfClosedPiecesFirst) {
    NEED_CONTEXT();
    // A sign (open), then a cube with its top wound inwards (closed), each
    // with a texture coordinate of its own.
    auto mesh = std::make_shared<MeshData>();
    cube::Quad(*mesh, {50, 0, 0}, {51, 0, 0}, {51, 1, 0}, {50, 1, 0}, {0, 0, -1});
    cube::Cube(*mesh, {0, 0, 0}, 10, {.inwardTop = true});
    // The quad's six corners come first, so the cube's start at 6. Their u of 0.25 against the
    // sign's 0.5 is what later tells whose triangle stands where in the index buffer.
    for (size_t i = 6; i < mesh->uvs.size(); ++i) mesh->uvs[i] = {0.25f, 0.75f};
    GpuCache cache;
    const GpuMesh& g = cache.Mesh(mesh);
    // Two triangles of the sign and twelve of the cube, three indices each: 6 + 36. The open sign
    // is still drawn, only after the closed part.
    EXPECT_EQ(g.indexCount, 42);
    EXPECT_EQ(g.closedIndexCount, 36) << "the cube's twelve triangles";
    glBindVertexArray(g.vao);
    std::vector<uint16_t> indices(42);
    // The read below assumes two bytes per index, so the test has to stop here if the type is
    // another.
    ASSERT_EQ(g.indexType, static_cast<GLenum>(GL_UNSIGNED_SHORT));
    glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, 42 * 2, indices.data());
    GLint bytes = 0;
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
    std::vector<float> vertices(static_cast<size_t>(bytes) / sizeof(float));  // position, normal, uv
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    glBindVertexArray(0);
    for (size_t t = 0; t < 14; ++t) {
        // Eight floats make a vertex: position at 0 to 2, normal at 3 to 5 and texture coordinate
        // at 6 and 7, hence a[3] and a[6] below.
        const float* a = &vertices[8 * indices[3 * t]];
        const float* b = &vertices[8 * indices[3 * t + 1]];
        const float* c = &vertices[8 * indices[3 * t + 2]];
        EXPECT_EQ(a[6], t < 12 ? 0.25f : 0.5f) << "triangle " << t << (t < 12 ? ": the cube's first" : ": then the sign's");
        // The sign is open and so has no outside to face; only the cube's triangles are checked
        // for their winding.
        if (t >= 12) continue;
        // Counter-clockwise seen from outside: the face normal (c - a) x (b - a)
        // points away from the cube's middle, and so does the corners' normal.
        const Vec3 face = cube::Cross(cube::Sub({c[0], c[1], c[2]}, {a[0], a[1], a[2]}),
                                      cube::Sub({b[0], b[1], b[2]}, {a[0], a[1], a[2]}));
        // The cube runs from 0 to 10 on each axis, so (5, 5, 5) is its middle. From there to a
        // corner of the face x = 10 is +5 along x, the same side as that face's outward normal.
        const Vec3 out{a[0] - 5, a[1] - 5, a[2] - 5};
        EXPECT_GT(cube::Dot(face, out), 0) << "triangle " << t << " faces outwards";
        // The face is known to point outwards by now. If only the indices of the top had been
        // turned, its stored normals would still point into the cube and the product would be
        // negative.
        EXPECT_GT(cube::Dot({a[3], a[4], a[5]}, face), 0) << "triangle " << t << ": its normal turned with it";
    }
}

TEST(GpuCache, MipmapLevelsAverageTwoByTwo) {
    NEED_CONTEXT();
    GpuCache cache;
    auto image = std::make_shared<Image>();
    image->width = 4;
    image->height = 2;
    image->hasAlpha = true;
    // Row 0: 0, 10, 200, 255 in red; row 1: 20, 30, 100, 0; green is 255 - red.
    const uint8_t reds[8] = {0, 10, 200, 255, 20, 30, 100, 0};
    // Blue and alpha are the same in every texel, so any average has to give back exactly 7 and
    // 128.
    for (uint8_t red : reds) image->rgba.insert(image->rgba.end(), {red, uint8_t(255 - red), 7, 128});
    const GLuint texture = cache.Texture(image, true);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Level 1 in red: (0 + 10 + 20 + 30) / 4 = 15 and (200 + 255 + 100 + 0) / 4 = 138.75, rounded
    // to 139. Level 2 averages those two: (15 + 139) / 2 = 77.
    const struct {
        int level, width;
        std::vector<uint8_t> red;
    } cases[] = {{1, 2, {15, 139}}, {2, 1, {77}}};
    for (const auto& c : cases) {
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, c.level, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, c.level, GL_TEXTURE_HEIGHT, &h);
        EXPECT_EQ(w, c.width) << "level " << c.level;
        // The height is already 1 at level 1 and stays there while the width still halves from 2
        // to 1.
        EXPECT_EQ(h, 1) << "level " << c.level;
        std::vector<uint8_t> texels(static_cast<size_t>(c.width) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, c.level, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        for (int x = 0; x < c.width; ++x) {
            EXPECT_EQ(texels[4 * x], c.red[x]) << "level " << c.level << " texel " << x;
            // Green is averaged and rounded by itself, so it may end up one away from 255 less the
            // rounded red.
            EXPECT_NEAR(texels[4 * x + 1], 255 - c.red[x], 1) << "level " << c.level << " texel " << x;
            EXPECT_EQ(texels[4 * x + 2], 7);
            EXPECT_EQ(texels[4 * x + 3], 128);
        }
    }
}

Md2Data ReadModel(const std::string& file) {
    // Decodes the file directly and not through a FileCache, so the test owns the model and no GPU
    // cache takes its frames away. A file that can't be opened gives DecodeMd2 zero bytes.
    std::ifstream in(std::string(VELMORA_TEST_DATA) + "/md2/" + file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeMd2(bytes.data(), bytes.size(), file);
}

// Each corner's normal as plainly as it can be said: the faces around its
// welded vertex that meet its own face at less than 60 degrees (its own
// always), summed in corner order, at unit length.
std::vector<Vec3> PlainCornerNormals(const std::vector<Vec3>& p, const std::vector<uint32_t>& indices,
                                     const std::vector<uint32_t>& weld) {
    // The cross product (c - a) x (b - a), left at its full length of twice the area so that
    // larger faces weigh more in the sum. For a = (0, 0, 0), b = (1, 0, 0), c = (0, 1, 0) it is
    // (0, 0, -1).
    auto face = [&](size_t t) {
        const Vec3 a = p[indices[3 * t]], b = p[indices[3 * t + 1]], c = p[indices[3 * t + 2]];
        const Vec3 u{c.x - a.x, c.y - a.y, c.z - a.z}, v{b.x - a.x, b.y - a.y, b.z - a.z};
        return Vec3{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    };
    // A vector with practically no length can't be divided by it, so the caller says what to use
    // in its place.
    auto unit = [](const Vec3& v, const Vec3& otherwise) {
        const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        return len > 1e-20f ? Vec3{v.x / len, v.y / len, v.z / len} : otherwise;
    };
    std::vector<Vec3> out(indices.size());
    for (size_t i = 0; i < indices.size(); ++i) {
        const Vec3 own = unit(face(i / 3), {0, 0, 0});
        Vec3 sum{0, 0, 0};
        // Goes over every corner for every corner, which is slow but needs no adjacency. The
        // ascending order matters: float sums depend on their order, and the results are compared
        // for exact equality.
        for (size_t j = 0; j < indices.size(); ++j) {
            if (weld[indices[j]] != weld[indices[i]]) continue;
            const Vec3 other = unit(face(j / 3), {0, 0, 0});
            // 0.5 is the cosine of 60 degrees. The corner's own face is let in by its number,
            // since a face with no area has a zero normal and would fail the comparison even with
            // itself.
            if (j / 3 == i / 3 || other.x * own.x + other.y * own.y + other.z * own.z > 0.5f) {
                const Vec3 f = face(j / 3);
                sum = {sum.x + f.x, sum.y + f.y, sum.z + f.z};
            }
        }
        // When the faces cancel out, the corner keeps its own face's normal; when that face has no
        // area either, the normal is straight up.
        out[i] = unit(sum, own.x == 0 && own.y == 0 && own.z == 0 ? Vec3{0, 1, 0} : own);
    }
    return out;
}

// A fan of 70 triangles round the origin, so the centre has more corners
// than the grouped test takes: flat for 50 spokes, then steeply up (72
// degrees); and a triangle with no area.
struct Fan {
    std::vector<Vec3> positions{{0, 0, 0}};
    std::vector<uint32_t> indices;
    // Vertex 0 is the centre, 1 to 70 are the rim and 71 stands alone, which makes 71 triangles
    // with 213 corners.
    Fan() {
        constexpr int kSpokes = 70;
        for (int k = 0; k < kSpokes; ++k) {
            const float a = 6.2831853f * k / kSpokes;
            // Spokes 0 to 50 lie at height 0, so triangles 0 to 49 are flat. From spoke 51 the rim
            // is 30 up at a radius of 10, steeper than the 60 degrees that still smooth into the
            // flat part.
            positions.push_back({std::cos(a) * 10, k > 50 ? 30.0f : 0.0f, std::sin(a) * 10});
        }
        // The remainder closes the fan: the last triangle is {0, 70, 1}.
        for (uint32_t k = 0; k < kSpokes; ++k) indices.insert(indices.end(), {0, 1 + k, 1 + (k + 1) % kSpokes});
        positions.push_back({5, 5, 5});
        indices.insert(indices.end(), {71, 71, 71});
    }
};

// Exact equality, so the fast code has to add the same faces in the same order as the plain one.
// An ASSERT here leaves only this helper; the calling test goes on.
void ExpectSameNormals(const std::vector<Vec3>& got, const std::vector<Vec3>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].x, want[i].x) << what << " corner " << i;
        ASSERT_EQ(got[i].y, want[i].y) << what << " corner " << i;
        ASSERT_EQ(got[i].z, want[i].z) << what << " corner " << i;
    }
}

TEST(CornerNormals, AreTheSumsOfTheFacesWithinSixtyDegreesOfEachCorner) {
    const Md2Data faerie = ReadModel("faerie.md2");
    std::vector<uint32_t> corners;
    for (const Md2Triangle& t : faerie.triangles)
        corners.insert(corners.end(), {t.vertex[0], t.vertex[1], t.vertex[2]});
    std::vector<Vec3> first, positions, got, face, unit;
    faerie.frames[0].Positions(first);
    // The weld and the adjacency are built from frame 0 and reused for the frames below: they say
    // which corners meet, while the positions change from frame to frame.
    const std::vector<uint32_t> weld = WeldPositions(first);
    const CornerAdjacency adjacency(first.size(), corners, weld);
    std::vector<uint32_t> packed(corners.size());
    for (size_t f : {size_t{0}, size_t{40}, size_t{197}}) {
        faerie.frames[f].Positions(positions);
        // This overload takes the adjacency and scratch vectors from outside, so they serve all
        // three frames, and writes the packed normals next to the float ones.
        CornerNormals(positions, corners, weld, adjacency, face, unit, got, packed.data());
        ExpectSameNormals(got, PlainCornerNormals(positions, corners, weld), "faerie frame " + std::to_string(f));
        for (size_t i = 0; i < corners.size(); ++i)
            ASSERT_NEAR(Field(packed[i], 10), got[i].y * 511, 0.5f) << "corner " << i << " packed as it is";
    }
    const Fan fan;
    // The shorter overload, into a vector still holding the normals of the larger model, so the
    // size check in ExpectSameNormals also covers its resizing.
    CornerNormals(fan.positions, fan.indices, WeldPositions(fan.positions), got);
    ExpectSameNormals(got, PlainCornerNormals(fan.positions, fan.indices, WeldPositions(fan.positions)), "fan");
    EXPECT_GT(std::fabs(got[0].y), 0.99f) << "the flat part is smooth at the centre";
    // Corner 180 is the centre corner of triangle 60, whose two rim vertices are both raised. It
    // shares its place with the flat triangles, yet must not take their normals.
    EXPECT_LT(std::fabs(got[3 * 60].y), 0.5f) << "the steep part keeps its crease";
    EXPECT_EQ(got.back().y, 1.0f) << "a triangle with no area faces up";
}

// Packs one model with two pools of different sizes and compares the results bit for bit, so a sum
// or an order that depended on how the work is divided would show.
bool SamePacking(const Md2Data& m, size_t threadsA, size_t threadsB) {
    struct Packed {
        GpuModel g;
        std::vector<float> uvs;
        std::vector<uint32_t> indices;
        std::vector<PackedFrameVertex> frames;
    } a, b;
    WorkerPool poolA(threadsA), poolB(threadsB);
    for (auto [pool, p] : {std::pair{&poolA, &a}, std::pair{&poolB, &b}})
        PackModel(m, *pool, p->g, p->uvs, p->indices, [p](size_t bytes) {
            // The packer says how many bytes it needs and fills the memory returned here, so the
            // vector must stay as it is until PackModel is done.
            p->frames.resize(bytes / sizeof(PackedFrameVertex));
            return p->frames.data();
        });
    // The sizes are compared before the memcmp, which would otherwise read past the end of a
    // shorter b.
    return a.g.frameSlot == b.g.frameSlot && a.g.vertexCount == b.g.vertexCount && a.uvs == b.uvs &&
           a.indices == b.indices && a.frames.size() == b.frames.size() &&
           std::memcmp(a.frames.data(), b.frames.data(), a.frames.size() * sizeof(PackedFrameVertex)) == 0 &&
           std::memcmp(&a.g.unpackScale, &b.g.unpackScale, sizeof(Vec3)) == 0 && a.g.bytes == b.g.bytes;
}

TEST(PackModel, GivesTheSameBytesOnOneThreadAsOnSeveral) {
    for (const char* file : {"faerie.md2", "sydney.md2"}) {
        const Md2Data m = ReadModel(file);
        EXPECT_TRUE(SamePacking(m, 1, 5)) << file;
        EXPECT_TRUE(SamePacking(m, 3, 8)) << file;
    }
}

// A sign (two triangles, texture coordinate 0) and then a cube (twelve,
// coordinate 1) in three frames: as made, the cube moved along x, then along
// y; `frames` may change them further.
Md2Data SignAndCube(cube::CubeOptions options, const std::function<void(size_t, std::vector<Vec3>&)>& frames) {
    MeshData shape;
    cube::Quad(shape, {50, 0, 0}, {51, 0, 0}, {51, 1, 0}, {50, 1, 0}, {0, 0, -1});
    cube::Cube(shape, {0, 0, 0}, 10, options);
    Md2Data m;
    m.skinWidth = m.skinHeight = 64;
    m.uvs = {{0, 0}, {0.5f, 0.5f}};
    for (size_t t = 0; t < shape.indices.size() / 3; ++t) {
        const uint16_t uv = t < 2 ? 0 : 1;
        // Each corner of the quad and the cube has a vertex of its own, 42 in all, which fits
        // 16-bit indices easily. The cube hangs together only through equal positions.
        m.triangles.push_back({{static_cast<uint16_t>(shape.indices[3 * t]), static_cast<uint16_t>(shape.indices[3 * t + 1]),
                                static_cast<uint16_t>(shape.indices[3 * t + 2])},
                               {uv, uv, uv}});
    }
    for (size_t f = 0; f < 3; ++f) {
        std::vector<Vec3> p = shape.positions;
        // Starts after the sign's six corners. The cube moves as a whole, so its corners still
        // meet and it stays closed in every frame.
        for (size_t i = 6; i < p.size(); ++i) {
            if (f == 1) p[i].x += 5;
            if (f == 2) p[i].y += 10;
        }
        // Called after the move, with the sign's corners still in front, so a change meant for the
        // cube alone has to start at index 6.
        frames(f, p);
        m.frames.push_back({"f" + std::to_string(f), p});
    }
    return m;
}

// A piece counts only if it is closed and faces outwards in all three frames; one bad frame takes
// all twelve triangles out. Unlike the mesh test above, where an inward top is turned, a model's
// triangles are left as wound.
TEST(PackModel, PutsTheTrianglesOfPiecesClosedInEveryFrameFirst) {
    const auto asMade = [](size_t, std::vector<Vec3>&) {};
    const struct {
        std::string what;
        Md2Data model;
        GLsizei closedTriangles;
    } cases[] = {
        {"a cube moving, after a sign", SignAndCube({}, asMade), 12},
        {"a cube with a corner that leaves the others in one frame",
         SignAndCube({}, [](size_t f, std::vector<Vec3>& p) { p[6].z -= f == 2 ? 1 : 0; }), 0},
        {"a cube mirrored in one frame, so inside out there",
         SignAndCube({}, [](size_t f, std::vector<Vec3>& p) {
             // Negating x swaps left and right, which reverses the winding of each triangle. The
             // cube is still closed in frame 1, but faces inwards there.
             for (size_t i = 6; i < p.size() && f == 1; ++i) p[i].x = -p[i].x;
         }),
         0},
        {"an inside-out cube", SignAndCube({.insideOut = true}, asMade), 0},
        {"a cube with its top wound inwards (turning it would change the normals)",
         SignAndCube({.inwardTop = true}, asMade), 0},
    };
    WorkerPool pool(3);
    for (const auto& c : cases) {
        GpuModel g;
        std::vector<float> uvs;
        std::vector<uint32_t> indices;
        std::vector<PackedFrameVertex> frames;
        PackModel(c.model, pool, g, uvs, indices, [&](size_t bytes) {
            frames.resize(bytes / sizeof(PackedFrameVertex));
            return frames.data();
        });
        // The field counts indices, not triangles: 36 for the whole cube, 0 when it does not
        // qualify.
        EXPECT_EQ(g.closedIndexCount, 3 * c.closedTriangles) << c.what;
        ASSERT_EQ(indices.size(), 42u) << c.what;
        // The cube's corners take texture coordinate (0.5, 0.5), the sign's (0, 0).
        const size_t cubeFirst = c.closedTriangles > 0 ? 0 : 6;
        // With the cube in front, corners 0 to 35 are its own and 36 to 41 the sign's; in the
        // file's order the sign has 0 to 5 and the cube 6 to 41. Either way all 42 must be there.
        for (size_t i = 0; i < indices.size(); ++i)
            EXPECT_EQ(uvs[2 * indices[i]], i >= cubeFirst && i < cubeFirst + 36 ? 0.5f : 0.0f)
                << c.what << ": corner " << i << (c.closedTriangles > 0 ? ", the cube first" : ", the file's order");
        // The box in steps holds every frame.
        for (const Md2Frame& f : c.model.frames)
            for (const Vec3& p : f.positions) {
                // boundsMin and boundsMax are in steps, not in model units, so each position is
                // taken back through the offset and scale before it is compared.
                const Vec3 s{(p.x - g.unpackOffset.x) / g.unpackScale.x, (p.y - g.unpackOffset.y) / g.unpackScale.y,
                             (p.z - g.unpackOffset.z) / g.unpackScale.z};
                EXPECT_TRUE(s.x >= g.boundsMin.x && s.y >= g.boundsMin.y && s.z >= g.boundsMin.z &&
                            s.x <= g.boundsMax.x && s.y <= g.boundsMax.y && s.z <= g.boundsMax.z)
                    << c.what;
            }
    }
}

// Level 0 of `texture`, w x h texels as RGBA.
std::vector<uint8_t> TexelsOf(GLuint texture, int w, int h) {
    // Widened before the multiplication, so the product is not worked out in int.
    std::vector<uint8_t> texels(static_cast<size_t>(w) * h * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

TEST(GpuCache, AFileImageLeavesItsPixelsToTheTextureAndIsReadAgainWhenNeeded) {
    NEED_CONTEXT();
    // Has to live to the end of the test, because the picture below is read from this file a
    // second time.
    fixture::TempFolder dir;
    const std::string path = dir.Path() + "/stripes.bmp";
    // Black and orange columns: see-through as a picture, opaque as a texture.
    fixture::WriteBmp(path, 8, 4, [](int x, int) { return x % 2 ? fixture::Rgb{250, 120, 0} : fixture::Rgb{0, 0, 0}; });
    FileCache files;
    const std::shared_ptr<const Image> image = files.Bmp(path);
    // Copied now, because the call to Texture empties the image's own pixels and nothing would be
    // left to compare with.
    const std::vector<uint8_t> decoded = image->rgba;
    GpuCache cache;
    const GLuint texture = cache.Texture(image, false);
    EXPECT_TRUE(image->rgba.empty()) << "the texture is the copy";
    EXPECT_EQ(TexelsOf(texture, 8, 4), decoded);
    // The pixels are gone by now, so this call can succeed only by reading the file again.
    const GpuPicture& picture = cache.Picture(image, true);
    const std::vector<uint8_t> texels = TexelsOf(picture.texture, 8, 4);
    // Colour and alpha are checked apart, since only alpha differs from the decoded file. With an
    // even width of 8, i % 2 is also the column's parity: even texels are black, odd ones orange.
    for (size_t i = 0; i < 32; ++i) {
        ASSERT_EQ(std::vector<uint8_t>(texels.begin() + 4 * i, texels.begin() + 4 * i + 3),
                  std::vector<uint8_t>(decoded.begin() + 4 * i, decoded.begin() + 4 * i + 3))
            << "texel " << i;
        EXPECT_EQ(texels[4 * i + 3], i % 2 ? 255 : 0) << "texel " << i << ": pure black is see-through";
    }
    EXPECT_EQ(files.ParseCount(), 1) << "read again by the renderer, not parsed again into the cache";

    // Two texels of four bytes: all eight must still be there after the upload.
    auto made = std::make_shared<Image>(Image{2, 1, false, {1, 2, 3, 255, 4, 5, 6, 255}, {}});
    cache.Texture(made, false);
    EXPECT_EQ(made->rgba.size(), 8u) << "an image made in code has no file to come back from";
}

TEST(GpuCache, AFileModelLeavesItsFramesToTheGpuAndIsReadAgainByAnotherCache) {
    NEED_CONTEXT();
    fixture::TempFolder dir;
    const std::string path = dir.Path() + "/box.md2";
    const fixture::Triangles box = fixture::Box({-10, 0, -10}, {10, 20, 10});
    // Doubling the height makes the middle frame differ from its equal neighbours, so the slots
    // come out as 0, 1, 0.
    std::vector<engine::Vec3> tall = box.positions;
    for (engine::Vec3& p : tall) p.y *= 2;
    fixture::WriteMd2(path, box, {box.positions, tall, box.positions});
    FileCache files;
    const std::shared_ptr<const Md2Data> model = files.Md2(path);
    GpuCache first;
    const ReadBack before = Read(first.Model(model));
    EXPECT_EQ(model->VertexCount(), 0) << "the GPU copy is the one";
    ASSERT_EQ(model->frames.size(), 3u) << "the frames stay, to be counted and named";
    // This cache has no copy of its own and the model's positions are already gone, so the frames
    // can come only from the file.
    GpuCache second;
    const GpuModel& again = second.Model(model);
    EXPECT_EQ(again.frameSlot, (std::vector<int>{0, 1, 0}));
    const ReadBack after = Read(again);
    EXPECT_EQ(after.indices, before.indices);
    EXPECT_EQ(after.uvs, before.uvs);
    ASSERT_EQ(after.frames.size(), before.frames.size());
    // Comparing bytes is fair because the same file has to give the same vertex order, the same
    // steps and the same packed normals each time.
    EXPECT_EQ(std::memcmp(after.frames.data(), before.frames.data(), after.frames.size() * sizeof(PackedFrameVertex)),
              0)
        << "read from the file again, the same vertices";
    EXPECT_EQ(files.ParseCount(), 1);
}

}  // namespace
