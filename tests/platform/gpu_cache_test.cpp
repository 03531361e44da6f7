// The GPU copies of models and textures, read back from the driver: an MD2
// model's index buffer, 16-bit positions and 10-bit normals give back every
// frame's corners, equal frames share one copy, and the mipmap levels are the
// 2 x 2 averages of the level above; a picture read from a file leaves its
// pixels to the texture and is read again for another kind of texture. Needs
// a display (ctest runs this binary under xvfb-run); skipped without.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/file_cache.h"
#include "engine/gl/gl_window.h"
#include "engine/gl/gpu_cache.h"
#include "platform/display.h"
#include "platform/shared_gl.h"
#include "support/fixture_files.h"

namespace {

using namespace engine;

GlWindow* SharedWindow() { return SharedHiddenGl<GlWindow>(); }

#define NEED_CONTEXT() SKIP_WITHOUT_DISPLAY(SharedWindow() != nullptr)

// Signed 10-bit field `shift` of a packed normal.
int Field(uint32_t packed, int shift) {
    const int v = static_cast<int>((packed >> shift) & 0x3FF);
    return v >= 512 ? v - 1024 : v;
}

struct ReadBack {
    std::vector<uint32_t> indices;
    std::vector<PackedFrameVertex> frames;
    std::vector<float> uvs;
};

ReadBack Read(const GpuModel& g) {
    ReadBack r;
    glBindVertexArray(g.vao);
    r.indices.resize(static_cast<size_t>(g.indexCount));
    if (g.indexType == GL_UNSIGNED_SHORT) {
        std::vector<uint16_t> shorts(r.indices.size());
        glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(shorts.size() * 2), shorts.data());
        r.indices.assign(shorts.begin(), shorts.end());
    } else {
        glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(r.indices.size() * 4), r.indices.data());
    }
    glBindVertexArray(0);
    GLint bytes = 0;
    glBindBuffer(GL_ARRAY_BUFFER, g.frames);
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
    md2->uvs = {{0, 0}, {0.25f, 0}, {0.5f, 0}, {0.5f, 1}, {0.75f, 1}, {1, 1}};
    md2->triangles = {{{0, 1, 2}, {0, 1, 2}},
                      {{1, 3, 2}, {1, 4, 3}},
                      {{2, 3, 4}, {3, 4, 5}},
                      {{0, 2, 4}, {0, 3, 5}},
                      {{0, 1, 9}, {0, 1, 2}}};
    const std::vector<Vec3> flat = {{-20, 0, 0}, {-10, 5, 0}, {0, 0, 0}, {10, 5, 0}, {20, 0, 0}};
    const std::vector<Vec3> bent = {{-20, 0, -7.25f}, {-10, 5, 0}, {0, 0.5f, 3}, {10, 5, 0}, {20, 1, 9.5f}};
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
    ASSERT_EQ(r.frames.size(), static_cast<size_t>(g.vertexCount) * 2);
    ASSERT_EQ(r.uvs.size(), static_cast<size_t>(g.vertexCount) * 2);

    // The corners as the file gives them, with their normals frame by frame.
    std::vector<uint32_t> corners, cornerUv;
    for (size_t t = 0; t < 4; ++t)
        for (int k = 0; k < 3; ++k) {
            corners.push_back(md2->triangles[t].vertex[k]);
            cornerUv.push_back(md2->triangles[t].uv[k]);
        }
    const std::vector<uint32_t> weld = WeldPositions(md2->frames[0].positions);
    for (size_t f = 0; f < md2->frames.size(); ++f) {
        std::vector<Vec3> normals;
        CornerNormals(md2->frames[f].positions, corners, weld, normals);
        const size_t slot = static_cast<size_t>(g.frameSlot[f]);
        for (size_t i = 0; i < corners.size(); ++i) {
            const uint32_t v = r.indices[i];
            ASSERT_LT(v, static_cast<uint32_t>(g.vertexCount));
            const PackedFrameVertex& pv = r.frames[slot * g.vertexCount + v];
            const Vec3& want = md2->frames[f].positions[corners[i]];
            const float got[3] = {g.unpackOffset.x + g.unpackScale.x * pv.position[0],
                                  g.unpackOffset.y + g.unpackScale.y * pv.position[1],
                                  g.unpackOffset.z + g.unpackScale.z * pv.position[2]};
            EXPECT_NEAR(got[0], want.x, g.unpackScale.x * 0.51f) << "frame " << f << " corner " << i;
            EXPECT_NEAR(got[1], want.y, g.unpackScale.y * 0.51f) << "frame " << f << " corner " << i;
            EXPECT_NEAR(got[2], want.z, g.unpackScale.z * 0.51f) << "frame " << f << " corner " << i;
            const float n[3] = {static_cast<float>(Field(pv.normal, 0)), static_cast<float>(Field(pv.normal, 10)),
                                static_cast<float>(Field(pv.normal, 20))};
            const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            ASSERT_GT(len, 500.0f);
            const float dot = (n[0] * normals[i].x + n[1] * normals[i].y + n[2] * normals[i].z) / len;
            EXPECT_GT(dot, 0.9999f) << "frame " << f << " corner " << i;
            EXPECT_EQ(r.uvs[2 * v], md2->uvs[cornerUv[i]].x) << "corner " << i;
            EXPECT_EQ(r.uvs[2 * v + 1], md2->uvs[cornerUv[i]].y) << "corner " << i;
        }
    }
    // The bounding sphere holds every frame.
    EXPECT_NEAR(g.center.z, (9.5f - 7.25f) / 2, 1e-4);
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
    for (uint8_t red : reds) image->rgba.insert(image->rgba.end(), {red, uint8_t(255 - red), 7, 128});
    const GLuint texture = cache.Texture(image, true);
    glBindTexture(GL_TEXTURE_2D, texture);
    const struct {
        int level, width;
        std::vector<uint8_t> red;
    } cases[] = {{1, 2, {15, 139}}, {2, 1, {77}}};
    for (const auto& c : cases) {
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, c.level, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, c.level, GL_TEXTURE_HEIGHT, &h);
        EXPECT_EQ(w, c.width) << "level " << c.level;
        EXPECT_EQ(h, 1) << "level " << c.level;
        std::vector<uint8_t> texels(static_cast<size_t>(c.width) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, c.level, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        for (int x = 0; x < c.width; ++x) {
            EXPECT_EQ(texels[4 * x], c.red[x]) << "level " << c.level << " texel " << x;
            EXPECT_NEAR(texels[4 * x + 1], 255 - c.red[x], 1) << "level " << c.level << " texel " << x;
            EXPECT_EQ(texels[4 * x + 2], 7);
            EXPECT_EQ(texels[4 * x + 3], 128);
        }
    }
}

// Texel (x, y) of level 0 of `texture`.
std::vector<uint8_t> TexelsOf(GLuint texture, int w, int h) {
    std::vector<uint8_t> texels(static_cast<size_t>(w) * h * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

TEST(GpuCache, AFileImageLeavesItsPixelsToTheTextureAndIsReadAgainWhenNeeded) {
    NEED_CONTEXT();
    fixture::TempFolder dir;
    const std::string path = dir.Path() + "/stripes.bmp";
    // Black and orange columns: see-through as a picture, opaque as a texture.
    fixture::WriteBmp(path, 8, 4, [](int x, int) { return x % 2 ? fixture::Rgb{250, 120, 0} : fixture::Rgb{0, 0, 0}; });
    FileCache files;
    const std::shared_ptr<const Image> image = files.Bmp(path);
    const std::vector<uint8_t> decoded = image->rgba;
    GpuCache cache;
    const GLuint texture = cache.Texture(image, false);
    EXPECT_TRUE(image->rgba.empty()) << "the texture is the copy";
    EXPECT_EQ(TexelsOf(texture, 8, 4), decoded);
    const GpuPicture& picture = cache.Picture(image, true);
    const std::vector<uint8_t> texels = TexelsOf(picture.texture, 8, 4);
    for (size_t i = 0; i < 32; ++i) {
        ASSERT_EQ(std::vector<uint8_t>(texels.begin() + 4 * i, texels.begin() + 4 * i + 3),
                  std::vector<uint8_t>(decoded.begin() + 4 * i, decoded.begin() + 4 * i + 3)) << "texel " << i;
        EXPECT_EQ(texels[4 * i + 3], i % 2 ? 255 : 0) << "texel " << i << ": pure black is see-through";
    }
    EXPECT_EQ(files.ParseCount(), 1) << "read again by the renderer, not parsed again into the cache";

    auto made = std::make_shared<Image>(Image{2, 1, false, {1, 2, 3, 255, 4, 5, 6, 255}, {}});
    cache.Texture(made, false);
    EXPECT_EQ(made->rgba.size(), 8u) << "an image made in code has no file to come back from";
}

}  // namespace
